/*
 * Drives a real MainWindow on the test's own thread. Open must come first, since StartQuiz and
 * AnswerTyped reach the controls through the window it makes. Their messages are sent, not posted,
 * so a click has been handled when the call returns.
 */
#include "window_in_process.h"

#include "platform/windows/wide_text.h"
#include "support/quiz_files.h"
#include "win32/control_ids.h"

WindowInProcessTest::WindowInProcessTest() {
    // Registered once per process; later tests find the class there.
    MainWindow::RegisterWindowClass(GetModuleHandleW(nullptr));
}

WindowInProcessTest::~WindowInProcessTest() {
    // Destroyed before the queue is emptied, so that messages posted during its destruction are
    // discarded too.
    window_.reset();
    // Nothing of this test's window may reach the next test.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

void WindowInProcessTest::WriteQuiz(const std::string& name,
                                    std::initializer_list<std::string_view> lines) {
    folder_.Write(name, QuizLines(lines));
}

void WindowInProcessTest::Open() {
    window_ =
        std::make_unique<MainWindow>(GetModuleHandleW(nullptr), folder_.WithSeparator(), random_);
    ShowWindow(Window(), SW_SHOW);
    UpdateWindow(Window());
}

void WindowInProcessTest::StartQuiz(const std::string& name) {
    window_->PickFile(name);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(IsWindowEnabled(Control(kOkButtonId))) << name << " is not listed";
    SendMessageW(Control(kOkButtonId), BM_CLICK, 0, 0);
}

void WindowInProcessTest::AnswerTyped(const std::string& answer) {
    SetWindowTextW(Control(kAnswerBoxId), Widen(answer).c_str());
    SendMessageW(Control(kOkButtonId), BM_CLICK, 0, 0);
}
