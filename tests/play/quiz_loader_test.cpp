/*
 * Drives QuizLoader::LoadQuiz against a fake window, a fixed random source and files in a
 * temporary folder. A test puts a file name into window.selectedFile and calls the loader, which
 * reads that file from state->QuizFolder, fills the shared state and changes the window as it
 * goes. The window's log then gives the order of those changes. Refused files, a lack of memory
 * and a window closed halfway are covered too, with what each must leave behind.
 */
#include "play/quiz_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/quiz_files.h"

namespace {

class QuizLoaderTest : public testing::Test {
protected:
    QuizLoaderTest() { state->QuizFolder = folder.WithSeparator(); }

    // Empties the log last, so that it holds the load alone. Boxes are not cleared here: a test
    // that expects a box from more than one load has to clear them itself.
    bool Load(const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        window.selectedFile = name;
        window.log.clear();
        return loader.LoadQuiz();
    }

    TempFolder folder;
    FakeWindow window;
    FixedRandom random{{0.0, 0.0, 0.5}};
    std::unique_ptr<QuizState> state = std::make_unique<QuizState>();
    // Declared last because its initializer dereferences state and uses window and random, which
    // must be constructed by then.
    QuizLoader loader{*state, window, random};
};

TEST_F(QuizLoaderTest, ShowsTheLoadingLookAndDealsTheOrder) {
    ASSERT_TRUE(Load("capitals.tst", QuizLines({"Capitals", "1,1", "Q1", "A", "1,2", "Q2", "A",
                                                "1,3", "Q3", "A", "[end]"})));
    // ProcessPendingEvents comes once per question; the closing record adds none.
    const std::vector<std::string> expected = {"Hide FileList",
                                               "DisableOK",
                                               "SetLabelText ファイルを読み込んでいます・・・・",
                                               "BusyPointer",
                                               "ProcessPendingEvents",
                                               "ProcessPendingEvents",
                                               "ProcessPendingEvents",
                                               "EnableOK",
                                               "NormalPointer"};
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.draws, 3);  // one per question, the step for position 1 included

    EXPECT_EQ(state->QuizTitle, "Capitals");
    EXPECT_EQ(state->RecordCount, 4);
    // Draws 0.0, 0.0, 0.5 give j = 1, 1, 2: [1,2,3] -> [1,2,3] -> [2,1,3] -> [2,3,1].
    EXPECT_EQ(state->QuestionOrder[1], 2);
    EXPECT_EQ(state->QuestionOrder[2], 3);
    EXPECT_EQ(state->QuestionOrder[3], 1);
    EXPECT_EQ(state->QuestionOrder[4], 4);
}

TEST_F(QuizLoaderTest, OrderIsAPermutationWithTheClosingRecordLast) {
    std::string bytes = "Many\r\n";
    // No [end] line is written, yet 51 records are expected: the end of the file closes the quiz
    // as well.
    for (int i = 1; i <= 50; ++i) bytes += "1,1\r\nQ\r\nA\r\n";
    FixedRandom spread{{0.13, 0.71, 0.42, 0.99, 0.0, 0.58}};
    QuizLoader spreadLoader{*state, window, spread};
    folder.Write("many.tst", bytes);
    window.selectedFile = "many.tst";
    ASSERT_TRUE(spreadLoader.LoadQuiz());
    ASSERT_EQ(state->RecordCount, 51);
    // Sorted, the first fifty entries must be exactly 1 to 50, so a question dealt twice or lost
    // shows up whatever the draws gave.
    std::vector<int> seen;
    for (int p = 1; p <= 50; ++p) seen.push_back(state->QuestionOrder[p]);
    std::sort(seen.begin(), seen.end());
    for (int p = 1; p <= 50; ++p) EXPECT_EQ(seen[static_cast<std::size_t>(p - 1)], p);
    EXPECT_EQ(state->QuestionOrder[51], 51);
}

TEST_F(QuizLoaderTest, BrokenFileIsReportedAndTheWindowGoesBackToChoosing) {
    ASSERT_TRUE(Load("good.tst", QuizLines({"Good", "1,1", "Q1", "A1", "[end]"})));
    state->InQuiz = true;
    EXPECT_FALSE(Load("bad.tst", QuizLines({"Bad", "1,1", "R1", "B1", "9,1", "R2"})));

    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(window.boxes[0].title, "ブリモラ");
    EXPECT_EQ(window.boxes[0].text,
              "問題ファイル「bad.tst」を読み込めません。\r\n\r\n"
              "5 行目：解答の行数が「9」になっています。解答は 5 行までです。");
    EXPECT_FALSE(state->InQuiz);
    EXPECT_TRUE(window.okEnabled);
    EXPECT_FALSE(window.busy);
    EXPECT_TRUE(window.IsVisible(Control::FileList));
    EXPECT_EQ(window.focus, Control::FileList);
    EXPECT_EQ(window.caption, "問題を選んでください");
    // The pointer is normal before the box opens.
    const auto normal = std::find(window.log.begin(), window.log.end(), "NormalPointer");
    const auto box = std::find_if(window.log.begin(), window.log.end(),
                                  [](const std::string& l) { return l.starts_with("MessageBox"); });
    EXPECT_LT(normal, box);
    // Nothing of the broken file reached the table.
    EXPECT_EQ(state->Questions[1].QuestionText, "Q1");
}

// The refusal quotes the file, and a window takes a NUL for the end of its text: the message
// must carry none, and a file in UTF-16 without a byte-order mark is named for what it is.
TEST_F(QuizLoaderTest, RefusalsCarryNoNulFromTheFile) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // The length 22 is needed because a string built from a bare pointer would stop at the NUL.
    // The literal is split before the 5, as \05 would be read as one octal escape. In the message
    // the NUL appears as the visible sign U+2400.
    const Case cases[] = {
        {"nul_character.tst",
         std::string("T\r\n1,\0"
                     "5\r\nQ\r\nA\r\n[end]\r\n",
                     22),
         "問題ファイル「nul_character.tst」を読み込めません。\r\n\r\n"
         "2 行目：配点「\u2400"
         "5」が整数（-32768～32767）ではありません。"},
        {"utf16.tst",
         Encoded("地理\r\n2,10\r\n日本の首都は？\r\n東京\r\n京都\r\n[END]\r\n", "UTF-16BE"),
         "問題ファイル「utf16.tst」を読み込めません。\r\n\r\n"
         "このファイルは、先頭に BOM（バイト順マーク）のない UTF-16（ビッグエンディアン）で書かれて"
         "いるようです。BOM のない UTF-16 は読めません。UTF-8 か Shift_JIS で保存し直すか、BOM 付き"
         "の UTF-16 で保存してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.boxes.clear();
        EXPECT_FALSE(Load(c.name, c.bytes));
        ASSERT_EQ(window.boxes.size(), 1u);
        EXPECT_EQ(window.boxes[0].text, c.text);
    }
}

TEST_F(QuizLoaderTest, UnopenableFilesAreReportedToo) {
    std::filesystem::create_directory(folder.Path() / "folder.qz");
    // gone.tst was never written, folder.qz is a directory with a quiz file's ending, and the
    // empty name means that nothing is selected. Load is not used, as it would create the file.
    for (const char* name : {"gone.tst", "folder.qz", ""}) {
        window.boxes.clear();
        window.selectedFile = name;
        state->InQuiz = true;
        EXPECT_FALSE(loader.LoadQuiz());
        ASSERT_EQ(window.boxes.size(), 1u) << name;
        EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
        EXPECT_FALSE(state->InQuiz);
        EXPECT_TRUE(window.IsVisible(Control::FileList));
    }
    // Boxes are cleared in each round, so this one belongs to the empty name.
    EXPECT_NE(window.boxes[0].text.find("選ばれていません"), std::string::npos);
}

TEST_F(QuizLoaderTest, RunningOutOfMemoryIsReportedAndTheWindowGoesBackToChoosing) {
    // Thrown from the event pump, which the loader runs once per question, so the failure strikes
    // in mid-load. LoadQuiz must catch it itself and return false.
    window.onProcessEvents = [] { throw std::bad_alloc(); };
    state->InQuiz = true;
    EXPECT_FALSE(Load("q.tst", QuizLines({"T", "1,1", "Q1", "A", "[end]"})));
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
    EXPECT_NE(window.boxes[0].text.find("メモリが足りない"), std::string::npos);
    EXPECT_FALSE(state->InQuiz);
    EXPECT_TRUE(window.IsVisible(Control::FileList));
    EXPECT_FALSE(window.busy);
}

TEST_F(QuizLoaderTest, ClosingTheWindowDuringTheLoadStopsEverything) {
    window.onProcessEvents = [this] { window.Close(); };
    // Two questions, so that a load going on after the close would pump a second time. Nothing may
    // follow Closed in the log, not even EnableOK or NormalPointer.
    EXPECT_FALSE(Load("q.tst", QuizLines({"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[end]"})));
    EXPECT_EQ(window.log.back(), "Closed");
    EXPECT_EQ(window.pumps, 1);
    EXPECT_TRUE(window.boxes.empty());
}

}  // namespace
