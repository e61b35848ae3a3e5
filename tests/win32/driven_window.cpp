/*
 * Drives the quiz window from outside: finds its controls by id, gives them keys and clicks, and
 * polls until the window shows the effect. Start must come first, since the other methods go
 * through program_. A quiz is picked by name in the file list, its questions are recognised by the
 * label's text, and message boxes are either awaited one at a time or collected from the windows
 * of the program's process.
 */
#include "driven_window.h"

#include "win32/control_ids.h"

void PrintTo(const SeenBox& box, std::ostream* out) {
    *out << "{title \"" << box.title << "\", text \"" << box.text << "\"}";
}

namespace {

struct BoxSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // #32770 is the window class of system dialogs, message boxes among them.
    if (processId == search->processId && IsWindowVisible(window) && ClassName(window) == "#32770")
        search->found.push_back(window);
    return TRUE;
}

// The label as the program shows a question: its text and its points.
std::string LabelOf(const QuizQuestion& question) {
    // A question 何？ worth 10 points gives 何？(10点).
    return question.text + "(" + std::to_string(question.points) + "点)";
}

}  // namespace

void DrivenWindowTest::Start(std::optional<std::vector<std::wstring>> args) {
    program_ = std::make_unique<ProgramUnderTest>(
        DriverSettings().program, args ? *args : std::vector<std::wstring>{folder_.Path()},
        folder_.Path());
    ASSERT_NE(Window(), nullptr) << "the quiz window did not show";
}

HWND DrivenWindowTest::OkButton() { return program_->Control(kOkButtonId); }
HWND DrivenWindowTest::Label() { return program_->Control(kQuestionLabelId); }
HWND DrivenWindowTest::AnswerBox() { return program_->Control(kAnswerBoxId); }
HWND DrivenWindowTest::AnswerList() { return program_->Control(kAnswerListId); }
HWND DrivenWindowTest::FileList() { return program_->Control(kFileListId); }

const QuizQuestion* DrivenWindowTest::NextQuestion(const Quiz& quiz, const std::string& previous) {
    const QuizQuestion* shown = nullptr;
    WaitUntil([&] {
        const std::string label = WindowText(Label());
        // Until the label changes, its old text would match the question already seen.
        if (label == previous) return false;
        for (const QuizQuestion& question : quiz.questions)
            if (LabelOf(question) == label) shown = &question;
        return shown != nullptr;
    });
    return shown;
}

void DrivenWindowTest::PickFile(const std::string& name) {
    // -1 starts the search at the first row; a name not listed gives LB_ERR, which is negative.
    const auto row = SendMessageW(FileList(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(Widen(name).c_str()));
    ASSERT_GE(row, 0) << name << " is not listed";
    program_->PressKey(FileList(), VK_HOME);
    // Home picks row 0, so row 2 takes two Downs.
    for (LRESULT i = 0; i < row; ++i) program_->PressKey(FileList(), VK_DOWN);
    // Home can already enable OK, so the row is checked as well.
    ASSERT_TRUE(WaitUntil([&] {
        return SendMessageW(FileList(), LB_GETCURSEL, 0, 0) == row && IsWindowEnabled(OkButton());
    })) << "picking "
        << name << " did not enable OK";
}

void DrivenWindowTest::StartQuiz(const std::string& name) {
    // A failed ASSERT leaves PickFile alone; this check keeps OK from being clicked after it.
    ASSERT_NO_FATAL_FAILURE(PickFile(name));
    program_->Click(OkButton());
}

std::vector<HWND> DrivenWindowTest::OpenBoxes() {
    DWORD processId = 0;
    GetWindowThreadProcessId(Window(), &processId);
    BoxSearch search{processId, {}};
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<SeenBox> DrivenWindowTest::AnswerOpenBoxes() {
    std::vector<SeenBox> seen;
    // Topmost first: a box opened from within another's loop closes before it.
    for (HWND window : OpenBoxes()) {
        OpenBox box{window, WindowText(window), WindowText(GetDlgItem(window, 0xFFFF))};
        seen.push_back({box.title, box.text});
        EXPECT_TRUE(program_->AnswerBox(box)) << "the box did not close on OK";
    }
    return seen;
}

SeenBox DrivenWindowTest::AnswerNextBox() {
    const OpenBox open = program_->WaitForBox();
    EXPECT_NE(open.window, nullptr) << "no message box opened";
    // EXPECT_NE carries on after a failure, so a missing box has to be turned away before it is
    // answered.
    if (!open.window) return {};
    EXPECT_TRUE(program_->AnswerBox(open)) << "the box did not close on OK";
    return {open.title, open.text};
}

void DrivenWindowTest::WaitForPostedMessages() {
    // A change of the answer box's text limit, which the program never sets, posted behind the
    // rest and then read back; the limit is put back.
    const auto limit = SendMessageW(AnswerBox(), EM_GETLIMITTEXT, 0, 0);
    // Sent messages are handled ahead of posted ones, so this one must be posted to wait its turn.
    // With a limit of 100, reading back 101 shows that the queue has been worked through up to
    // here.
    PostMessageW(AnswerBox(), EM_SETLIMITTEXT, static_cast<WPARAM>(limit + 1), 0);
    EXPECT_TRUE(WaitUntil([&] {
        return SendMessageW(AnswerBox(), EM_GETLIMITTEXT, 0, 0) == limit + 1;
    })) << "the program handles no messages";
    SendMessageW(AnswerBox(), EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
}
