// A folder whose settings file asks for results, played in the real window: the name asked in the
// window's own controls, the record file read back, and a record that cannot be written.
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "play/main_form.h"
#include "results/csv_records.h"
#include "results/result_file_name.h"
#include "results/who_and_when.h"
#include "support/box_answerer.h"
#include "support/cp932_text.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

class ResultsWindowTest : public WindowTest {
protected:
    void WriteGeography() {
        WriteQuiz("地理.tst", {"日本の地理", "1,10", "首都は？", "東京", "3,5",
                               "日本でいちばん長い川は？", "信濃川", "利根川", "石狩川", "[END]"});
    }

    // Answers the capital right and picks a wrong river, by the keyboard only.
    void PlayOneMissed() {
        ASSERT_TRUE(AnswerBox()->isVisible());
        Type(AnswerBox(), "東京");
        PressReturn(AnswerBox());
        ASSERT_TRUE(AnswerList()->isVisible());
        QTest::keyClick(AnswerList(), Qt::Key_Down);
        QTest::keyClick(AnswerList(), Qt::Key_Down);
        PressReturn(AnswerList());
    }

    std::filesystem::path Results() const { return folder.Path() / PathFromUtf8("結果"); }
};

TEST_F(ResultsWindowTest, TheNameIsAskedAndTheRecordWritten) {
    folder.Write("burimora.ini", "[results]\r\nfolder = 結果\r\nask_name = yes\r\n");
    WriteGeography();
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("地理.tst");
    PressReturn(FileList());

    // The window's own label and answer box ask for the name; the list is out of the way.
    EXPECT_FALSE(FileList()->isVisible());
    EXPECT_TRUE(QuestionLabel()->isVisible());
    EXPECT_EQ(QuestionLabel()->text(), "名前を入力してください");
    EXPECT_EQ(AnswerBox()->accessibleName(), "名前を入力してください");
    EXPECT_EQ(window->focusWidget(), AnswerBox());
    EXPECT_EQ(window->windowTitle(), "ブリモラ");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, "名前が入っていません。名前を入力してください。");
    EXPECT_EQ(window->focusWidget(), AnswerBox());
    Type(AnswerBox(), "山田 花子");
    PressReturn(AnswerBox());
    EXPECT_EQ(window->windowTitle(), "日本の地理");
    PlayOneMissed();
    ASSERT_EQ(answerer.boxes.size(), 4u);
    EXPECT_EQ(answerer.boxes[3].text, "あなたの得点は、\nトータル：10点\n100点満点中：66点");
    EXPECT_TRUE(FileList()->isVisible());

    const std::string bytes =
        TempFolder::ReadFile(Results() / PathFromUtf8(ResultFileName("山田花子", ComputerName())));
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark first";
    const std::vector<CsvRecord> records = ReadCsvRecords(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.size(), 16u);
    EXPECT_EQ(records[0].fields[0], "日時");
    EXPECT_EQ(records[0].fields[1], "名前");
    const std::vector<std::string>& record = records[1].fields;
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(record.begin() + 1, record.begin() + 7),
              (std::vector<std::string>{"山田 花子", ComputerName(), "地理.tst", "日本の地理", "10",
                                        "15"}));
    EXPECT_EQ(record[7], "66");
    EXPECT_EQ(record[9], "2");
    EXPECT_EQ(record[10], "2");
    EXPECT_EQ(record[11], "日本でいちばん長い川は？");
    // The answers as given: the text typed, then the river picked, which was wrong.
    const std::string picked = record[12].substr(record[12].find('\n') + 1);
    EXPECT_EQ(record[12], "東京\n" + picked);
    EXPECT_TRUE(picked == "利根川" || picked == "石狩川") << record[12];
    EXPECT_EQ(record[13], "○×");
    // Every line ends with CR LF; the answers within the record are parted by LF alone.
    std::size_t lineEnds = 0;
    std::size_t loneLineFeeds = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') ++(bytes[i - 1] == '\r' ? lineEnds : loneLineFeeds);
    }
    EXPECT_EQ(lineEnds, 2u);
    EXPECT_EQ(loneLineFeeds, 1u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // The second quiz asks no name again and adds a line.
    ClickFile("地理.tst");
    ClickOk();
    PlayOneMissed();
    EXPECT_EQ(ReadCsvRecords(TempFolder::ReadFile(Results() / PathFromUtf8(ResultFileName(
                                                                  "山田花子", ComputerName()))))
                  .size(),
              3u);
}

TEST_F(ResultsWindowTest, ARecordThatCannotBeWrittenIsToldAfterTheScore) {
    folder.Write("burimora.ini", "[results]\r\nfolder = 結果\r\n");
    folder.Write("結果", "a file where the folder should be");
    WriteGeography();
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("地理.tst");
    ClickOk();
    PlayOneMissed();
    ASSERT_EQ(answerer.boxes.size(), 4u);
    EXPECT_TRUE(answerer.boxes[2].text.startsWith("あなたの得点は"));
    EXPECT_EQ(answerer.boxes[3].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.boxes[3].title, "ブリモラ");
    EXPECT_TRUE(answerer.boxes[3].text.startsWith(
        "結果を保存できませんでした。次の問題を終えたときに、もう一度保存します"))
        << answerer.boxes[3].text.toStdString();
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_FALSE(window->Form().State().InQuiz);
    EXPECT_EQ(TempFolder::ReadFile(folder.Path() / PathFromUtf8("結果")),
              "a file where the folder should be");
}

// A shared computer with a class list: every quiz asks who is there, by number in the answer box
// or by name from the answer list, and refuses a number not on the list.
TEST_F(ResultsWindowTest, AClassListOnASharedComputerAsksEveryStudent) {
    folder.Write("burimora.ini",
                 "[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\nask_name = every_quiz\r\n");
    folder.Write("名簿.csv",
                 Cp932("出席番号,名前,クラス\r\n1,青木 一郎,3年1組\r\n2,井上 花子,3年1組\r\n"));
    WriteGeography();
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("地理.tst");
    PressReturn(FileList());

    EXPECT_EQ(QuestionLabel()->text().toStdString(), kNumberPrompt);
    EXPECT_TRUE(AnswerBox()->isVisible());
    EXPECT_FALSE(AnswerList()->isVisible());
    EXPECT_EQ(window->focusWidget(), AnswerBox());
    Type(AnswerBox(), "9");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text.toStdString(), NotOnRosterNotice("9"));
    EXPECT_EQ(AnswerBox()->text(), "");
    EXPECT_EQ(window->focusWidget(), AnswerBox());

    PressReturn(AnswerBox());  // nothing typed: the list of names
    EXPECT_EQ(QuestionLabel()->text().toStdString(), kPickNamePrompt);
    EXPECT_FALSE(AnswerBox()->isVisible());
    ASSERT_TRUE(AnswerList()->isVisible());
    ASSERT_EQ(AnswerList()->count(), 2);
    EXPECT_EQ(AnswerList()->itemText(1), "2 井上 花子（3年1組）");
    QTest::keyClick(AnswerList(), Qt::Key_Down);
    QTest::keyClick(AnswerList(), Qt::Key_Down);
    PressReturn(AnswerList());
    EXPECT_EQ(window->windowTitle(), "日本の地理");
    PlayOneMissed();

    // The next student: asked again, in an empty box, by a number typed in full width.
    ClickFile("地理.tst");
    ClickOk();
    EXPECT_EQ(QuestionLabel()->text().toStdString(), kNumberPrompt);
    EXPECT_EQ(AnswerBox()->text(), "");
    Type(AnswerBox(), "０１");
    PressReturn(AnswerBox());
    EXPECT_EQ(window->windowTitle(), "日本の地理");
    PlayOneMissed();

    for (const auto& [file, name, number] : {std::tuple{"3年1組_2_井上花子", "井上 花子", "2"},
                                             {"3年1組_1_青木一郎", "青木 一郎", "1"}}) {
        SCOPED_TRACE(file);
        const std::vector<CsvRecord> records = ReadCsvRecords(
            TempFolder::ReadFile(Results() / PathFromUtf8(ResultFileName(file, ComputerName()))));
        ASSERT_EQ(records.size(), 2u);
        ASSERT_EQ(records[1].fields.size(), 16u);
        EXPECT_EQ(records[1].fields[1], name);
        EXPECT_EQ(records[1].fields[14], number);
        EXPECT_EQ(records[1].fields[15], "3年1組");
        EXPECT_EQ(records[1].fields[13], "○×");
    }
}

}  // namespace
