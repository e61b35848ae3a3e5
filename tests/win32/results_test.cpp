// A folder whose settings file asks for results, played in the real window from outside: the name
// asked in the window's own label and answer box, the record file read back, and a record that
// cannot be written.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "control_texts.h"
#include "driven_window.h"
#include "play/form_design.h"
#include "play/main_form.h"

namespace {

// Plays a one-question quiz with a settings file beside it, and compares the boxes shown and the
// record files left behind with what the settings ask for. The quiz and the settings are written
// before Start(). TypeAndOk then sends a line through the answer box, and AnswerNextBox takes the
// message boxes in the order they open, so a box too many or too few shows as a mismatch. Results
// are read once the caption is back at kChoosingCaption, so the files are not looked at halfway
// through a round.
const Quiz kCapital{"首都", {{"日本の首都は？", 10, {"東京"}}}};

// Binary mode keeps CR LF as it is on disk; text mode would hand back LF alone and the line-end
// checks would fail. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ResultsTest : public DrivenWindowTest {
protected:
    void TypeAndOk(const std::string& text) {
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
        program_->Type(AnswerBox(), text);
        program_->Click(OkButton());
    }

    // The settings give the folder as a bare name; the tests expect it inside the quiz folder.
    std::filesystem::path Results() const { return folder_.Path() / L"結果"; }
};

TEST_F(ResultsTest, TheNameIsAskedAndTheRecordWritten) {
    folder_.Write("capital.tst", kCapital);
    folder_.WriteLines("burimora.ini", {"[results]", "folder = 結果", "ask_name = yes"});
    Start();
    StartQuiz("capital.tst");
    ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == "名前を入力してください"; }))
        << "label: " << WindowText(Label());
    EXPECT_FALSE(IsWindowVisible(FileList()));
    EXPECT_TRUE(IsWindowVisible(AnswerBox()));
    // An empty name is refused with a box, and the name is asked for again.
    ASSERT_NO_FATAL_FAILURE(TypeAndOk(""));
    EXPECT_EQ(AnswerNextBox(),
              (SeenBox{kApplicationTitle, "名前が入っていません。名前を入力してください。"}));
    ASSERT_NO_FATAL_FAILURE(TypeAndOk("山田 花子"));
    ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == "日本の首都は？(10点)"; }))
        << "label: " << WindowText(Label());
    ASSERT_NO_FATAL_FAILURE(TypeAndOk("東京"));
    EXPECT_EQ(AnswerNextBox(), (SeenBox{kCapital.title, "正解です！"}));
    // 10 of 10 points make 100 out of 100.
    EXPECT_EQ(
        AnswerNextBox(),
        (SeenBox{kApplicationTitle, "あなたの得点は、\r\nトータル：10点\r\n100点満点中：100点"}));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }));

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Results())) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    const std::string name = Narrow(files[0].filename().wstring());
    // rfind with position 0 tries the start alone, so 0 means "begins with".
    EXPECT_EQ(name.rfind("山田花子@", 0), 0u) << name << ": named by the name without its blank";
    EXPECT_EQ(name.substr(name.size() - 4), ".csv") << name;
    const std::string bytes = FileBytes(files[0]);
    // The file begins with the three bytes of the UTF-8 byte order mark, then the header line.
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF日時,名前,コンピューター,問題ファイル,題名,得点,", 0), 0u)
        << bytes;
    // Two lines, each ended by CR LF; the record's columns as written.
    const std::size_t headerEnd = bytes.find("\r\n");
    ASSERT_NE(headerEnd, std::string::npos);
    const std::string record = bytes.substr(headerEnd + 2);
    // With fewer than two characters, size() - 2 below would wrap round and substr would throw.
    ASSERT_GE(record.size(), 2u);
    // The first LF is also the last character, so exactly one record follows the header.
    EXPECT_EQ(record.find('\n'), record.size() - 1) << record;
    EXPECT_EQ(record.substr(record.size() - 2), "\r\n");
    EXPECT_NE(record.find(",山田 花子,"), std::string::npos) << record;
    EXPECT_NE(record.find(",capital.tst,首都,10,10,100,"), std::string::npos) << record;
    const std::string end = ",1,,,東京,○,,\r\n";
    EXPECT_EQ(record.substr(record.size() - end.size()), end)
        << "one question, none missed, answered 東京";
}

TEST_F(ResultsTest, ARecordThatCannotBeWrittenIsToldAfterTheScore) {
    folder_.Write("capital.tst", kCapital);
    folder_.WriteLines("burimora.ini", {"[results]", "folder = 結果"});
    // A plain file takes the folder's name, so no record can be put under it. The temporary stream
    // closes at the end of this statement, before the program starts.
    std::ofstream(Results(), std::ios::binary) << "a file where the folder should be";
    Start();
    StartQuiz("capital.tst");
    ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == "日本の首都は？(10点)"; }));
    ASSERT_NO_FATAL_FAILURE(TypeAndOk("東京"));
    EXPECT_EQ(AnswerNextBox(), (SeenBox{kCapital.title, "正解です！"}));
    // The score is told first; the failed save comes in a box of its own after it.
    EXPECT_EQ(AnswerNextBox().title, kApplicationTitle);
    const SeenBox warning = AnswerNextBox();
    EXPECT_EQ(warning.title, kApplicationTitle);
    EXPECT_EQ(warning.text.rfind(
                  "結果を保存できませんでした。次の問題を終えたときに、もう一度保存します", 0),
              0u)
        << warning.text;
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }));
    EXPECT_EQ(FileBytes(Results()), "a file where the folder should be");
}

// A shared computer with a class list: every quiz asks who is there, a number not on the list is
// refused, and a student is found by number or picked by name from the answer list.
TEST_F(ResultsTest, AClassListOnASharedComputerAsksEveryStudent) {
    folder_.Write("capital.tst", kCapital);
    folder_.WriteLines("burimora.ini", {"[results]", "folder = 結果", "roster = 名簿.csv",
                                        "ask_name = every_quiz"});
    folder_.WriteLines("名簿.csv",
                       {"出席番号,名前,クラス", "1,青木 一郎,3年1組", "2,井上 花子,3年1組"});
    Start();
    // Both rounds run in one program, so the second also shows that the first student is not
    // carried over.
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "picked by name" : "found by number");
        StartQuiz("capital.tst");
        ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == kNumberPrompt; }))
            << "label: " << WindowText(Label());
        EXPECT_EQ(WindowText(AnswerBox()), "") << "an empty box for every student";
        EXPECT_FALSE(IsWindowVisible(AnswerList()));
        if (byName) {
            ASSERT_NO_FATAL_FAILURE(TypeAndOk("9"));
            const SeenBox refused = AnswerNextBox();
            EXPECT_EQ(refused.title, kApplicationTitle);
            EXPECT_EQ(refused.text.rfind("出席番号「9」は名簿にありません。", 0), 0u)
                << refused.text;
            // An empty number leads to the list of names instead of a refusal.
            ASSERT_NO_FATAL_FAILURE(TypeAndOk(""));
            ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == kPickNamePrompt; }));
            ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerList(); }));
            EXPECT_FALSE(IsWindowVisible(AnswerBox()));
            // Starting at -1 searches from the first row. The match is on the whole text, and
            // CB_ERR, which is negative, means no such row.
            const auto row =
                SendMessageW(AnswerList(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(Widen("2 井上 花子（3年1組）").c_str()));
            ASSERT_GE(row, 0);
            SendMessageW(AnswerList(), CB_SETCURSEL, row, 0);
            program_->Click(OkButton());
        } else {
            // A full-width digit has to find number 1 too.
            ASSERT_NO_FATAL_FAILURE(TypeAndOk("１"));
        }
        ASSERT_TRUE(WaitUntil([&] { return WindowText(Label()) == "日本の首都は？(10点)"; }))
            << "label: " << WindowText(Label());
        ASSERT_NO_FATAL_FAILURE(TypeAndOk("東京"));
        EXPECT_EQ(AnswerNextBox().text, "正解です！");
        EXPECT_EQ(AnswerNextBox().title, kApplicationTitle);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }));
    }

    std::vector<std::string> records;
    for (const auto& entry : std::filesystem::directory_iterator(Results())) {
        const std::string name = Narrow(entry.path().filename().wstring());
        const std::string bytes = FileBytes(entry.path());
        // Keeps the file name up to "@" and the record from its answer columns on, leaving out the
        // columns before them, such as the time, which differ from run to run.
        records.push_back(name.substr(0, name.find('@')) + ": " +
                          bytes.substr(bytes.find(",1,,,東京,")));
    }
    // The order of a directory listing is not specified, and number 2 was played before number 1.
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::string>{"3年1組_1_青木一郎: ,1,,,東京,○,1,3年1組\r\n",
                                                 "3年1組_2_井上花子: ,1,,,東京,○,2,3年1組\r\n"}));
}

}  // namespace
