// One event at a time: whatever the window hands the logic while a box is open or a file loads
// (an OK pressed through a screen reader or UI automation, a double-click, Ctrl+O) is dropped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "play/quiz_player.h"
#include "support/fixed_random.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

// A quiz of three typed questions worth 10, 20 and 30 points, asked in file order.
const std::string kQuiz =
    QuizLines({"題", "1,10", "Q1", "A1", "1,20", "Q2", "A2", "1,30", "Q3", "A3", "[end]"});

struct StrayEvent {
    const char* name;
    std::function<void(MainForm&)> send;
};

const StrayEvent kStrayEvents[] = {
    {"Ok", [](MainForm& form) { form.OnOk(); }},
    {"DoubleClick", [](MainForm& form) { form.OnFileDoubleClicked(); }},
    {"FileClick", [](MainForm& form) { form.OnFileSelected(); }},
    {"OpenFolder", [](MainForm& form) { form.OnOpenFolder(); }},
    {"MakeQuizFile", [](MainForm& form) { form.OnMakeQuizFile(); }},
    {"CheckQuizFile", [](MainForm& form) { form.OnCheckQuizFile(); }},
    {"ResultsSummary", [](MainForm& form) { form.OnShowResultsSummary(); }},
    {"StartProblem", [](MainForm& form) { form.OnStartProblem("stray"); }},
    {"About", [](MainForm& form) { form.OnShowAbout(); }},
};

void PrintTo(const StrayEvent& e, std::ostream* os) { *os << e.name; }

class OneEventAtATimeTest : public FormFixtureWithParam<StrayEvent> {
protected:
    OneEventAtATimeTest() {
        folder.Write("q.tst", kQuiz);
        window.selectedFile = "q.tst";
        window.folderToChoose = other.Path().string();
        form->OnLoad();
        form->OnFileSelected();
    }

    // Sends the stray event and checks that the window saw nothing of it.
    void SendStrayEvent() {
        const std::size_t before = window.log.size();
        GetParam().send(*form);
        ++strayEvents;
        EXPECT_EQ(window.log.size(), before)
            << "the stray event reached the window: " << window.log.back();
    }

    // Plays the quiz: the first answer wrong, the others right.
    void PlayQuiz() {
        form->OnOk();
        for (const char* answer : {"wrong", "A2", "A3"}) {
            window.answerText = answer;
            form->OnOk();
        }
    }

    void ExpectTheDesignedQuiz() {
        ASSERT_EQ(window.boxes.size(), 4u);
        EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(window.boxes[1].text, "正解です！");
        EXPECT_EQ(window.boxes[2].text, "正解です！");
        EXPECT_EQ(window.boxes[3].text, "あなたの得点は、\r\nトータル：50点\r\n100点満点中：83点");
        EXPECT_FALSE(form->State().InQuiz);
        EXPECT_TRUE(window.IsVisible(Control::FileList));
        EXPECT_EQ(window.focus, Control::FileList);
        EXPECT_TRUE(window.okEnabled);
    }

    TempFolder other;
    int strayEvents = 0;
};

TEST_P(OneEventAtATimeTest, IsDroppedInEveryBoxOfAQuiz) {
    window.onMessageBox = [this](const FakeWindow::Box&) { SendStrayEvent(); };
    PlayQuiz();
    EXPECT_EQ(strayEvents, 4);
    ExpectTheDesignedQuiz();
}

TEST_P(OneEventAtATimeTest, IsDroppedWhileTheFileLoads) {
    window.onProcessEvents = [this] { SendStrayEvent(); };
    PlayQuiz();
    EXPECT_EQ(strayEvents, 3);
    ExpectTheDesignedQuiz();
}

TEST_P(OneEventAtATimeTest, IsDroppedInTheRefusalAndStartBoxes) {
    window.onMessageBox = [this](const FakeWindow::Box&) { SendStrayEvent(); };
    form->OnStartProblem("「x」が見つかりません。");
    window.selectedFile = "missing.tst";
    form->OnOk();
    EXPECT_EQ(strayEvents, 2);
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_FALSE(form->State().InQuiz);
    EXPECT_TRUE(window.IsVisible(Control::FileList));
}

// The boxes a teacher's settings file adds: its warning, the empty name, a record that cannot be
// written, the missed questions again and the end of those rounds.
TEST_P(OneEventAtATimeTest, IsDroppedInEveryBoxTheSettingsAdd) {
    folder.Write("burimora.ini",
                 "[practice]\r\nretry_missed = yes\r\nshuffle = yes\r\n"
                 "[results]\r\nfolder = r\r\nask_name = yes\r\n");
    folder.Write("r", "a file where the results folder should be");
    form->OnLoad();
    form->OnFileSelected();
    window.onMessageBox = [this](const FakeWindow::Box&) { SendStrayEvent(); };
    form->OnTellSettings();
    form->OnOk();  // the name is asked
    window.answerText = "";
    form->OnOk();
    window.answerText = "生徒";
    PlayQuiz();
    window.answerText = "A1";
    form->OnOk();

    std::vector<std::string> starts;  // four characters of each
    for (const FakeWindow::Box& box : window.boxes) starts.push_back(box.text.substr(0, 12));
    EXPECT_EQ(starts, (std::vector<std::string>{"設定ファ", "名前が入", "残念！　", "正解です",
                                                "正解です", "あなたの", "結果を保", "間違えた",
                                                "正解です", "間違えた"}));
    ASSERT_EQ(window.boxes.size(), 10u);
    EXPECT_EQ(window.boxes[7].text, RetryNotice(1));
    EXPECT_EQ(window.boxes[9].text, kAllRetriedRightNotice);
    EXPECT_EQ(strayEvents, 10);
    EXPECT_FALSE(form->State().InQuiz);
    EXPECT_TRUE(window.IsVisible(Control::FileList));
    EXPECT_TRUE(window.okEnabled);
}

TEST_P(OneEventAtATimeTest, IsDroppedWhileTheFolderChooserIsOpen) {
    window.onChooseFolder = [this] { SendStrayEvent(); };
    form->OnOpenFolder();
    EXPECT_EQ(strayEvents, 1);
    EXPECT_EQ(window.LogLines("ChooseFolder").size(), 1u);
    EXPECT_TRUE(window.boxes.empty());
    EXPECT_EQ(form->State().QuizFolder, other.WithSeparator());
}

INSTANTIATE_TEST_SUITE_P(Events, OneEventAtATimeTest, testing::ValuesIn(kStrayEvents),
                         [](const testing::TestParamInfo<StrayEvent>& info) {
                             return info.param.name;
                         });

}  // namespace
