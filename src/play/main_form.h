#pragma once

#include "play/quiz_loader.h"
#include "play/quiz_player.h"
#include "play/window_operations.h"
#include "quiz/quiz_state.h"
#include "quiz/random_source.h"

// The program's one window object: it holds the quiz state and answers the window's events.
// The window itself is reached only through WindowOperations; the real one forwards its events
// here, one at a time.
class MainForm {
public:
    MainForm(WindowOperations& window, RandomSource& random);

    // Window events.
    void Form_Load();
    void Form_Resize();
    void File1_Click();
    void File1_DblClick();
    void OKButton_Click();
    void Form_Unload();

    const QuizState& State() const { return state_; }
    QuizState& State() { return state_; }
    // True once the window has been closed: nothing more may touch it.
    bool Unloaded() const { return unloaded_; }

private:
    // Run by the OK button, by Enter, and by a double-click on a file.
    void PressOk();
    void SetQuizFolder();

    WindowOperations& window_;
    QuizState state_;
    bool unloaded_ = false;
    QuizLoader loader_;
    QuizPlayer player_;
};
