// Closing the window ends the program at once, in any phase. The logic learns it when a message
// box or the event pump returns, and from then on nothing more may reach the window.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "support/fixed_random.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

struct ClosingCase {
    const char* name;
    // Answers typed, one per OK press after the one that starts the quiz.
    std::vector<std::string> answers;
    // The box in which the user closes the window, counted from 1.
    std::size_t closingBox;
};

// A quiz of two typed questions, asked in file order.
const std::string kQuiz = QuizLines({"題", "1,1", "Q1", "A1", "1,1", "Q2", "A2", "[end]"});

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ClosingTest : public FormFixtureWithParam<ClosingCase> {
protected:
    ClosingTest() {
        folder.Write("q.tst", kQuiz);
        form->OnLoad();
        Choose("q.tst");
    }
};

TEST_P(ClosingTest, NothingReachesTheWindowAfterItIsClosedInABox) {
    const ClosingCase& c = GetParam();
    window.onMessageBox = [&](const FakeWindow::Box&) {
        if (window.boxes.size() == c.closingBox) window.Close();
    };
    form->OnOk();
    for (const std::string& answer : c.answers) {
        if (window.closed) break;
        window.answerText = answer;
        form->OnOk();
    }
    ASSERT_TRUE(window.closed) << "the box was never opened";
    EXPECT_EQ(window.boxes.size(), c.closingBox);
    EXPECT_EQ(window.LinesAfterClosing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClosingTest,
                         testing::Values(ClosingCase{"InTheCorrectAnswerBox", {"A1", "A2"}, 1},
                                         ClosingCase{"InTheWrongAnswerBox", {"x", "A2"}, 1},
                                         ClosingCase{"InTheLastAnswerBox", {"A1", "A2"}, 2},
                                         ClosingCase{"InTheReport", {"A1", "A2"}, 3}),
                         [](const testing::TestParamInfo<ClosingCase>& info) {
                             return info.param.name;
                         });

TEST(ClosingOnARefusalTest, NothingReachesTheWindowAfterTheRefusalBox) {
    TempFolder folder;
    FakeWindow window;
    FixedRandom random;
    MainForm form(window, random, folder.WithSeparator());
    form.OnLoad();
    window.selectedFile = "missing.tst";
    window.onMessageBox = [&](const FakeWindow::Box&) { window.Close(); };
    form.OnFileSelected();
    form.OnOk();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(window.LinesAfterClosing(), std::vector<std::string>{});
}

TEST(ClosingDuringALoadTest, NothingReachesTheWindowAfterTheEventPump) {
    TempFolder folder;
    folder.Write("q.tst", kQuiz);
    FakeWindow window;
    FixedRandom random;
    MainForm form(window, random, folder.WithSeparator());
    form.OnLoad();
    window.selectedFile = "q.tst";
    window.onProcessEvents = [&] { window.Close(); };
    form.OnFileSelected();
    form.OnOk();
    EXPECT_EQ(window.pumps, 1);
    EXPECT_TRUE(window.boxes.empty());
    EXPECT_EQ(window.LinesAfterClosing(), std::vector<std::string>{});
}

}  // namespace
