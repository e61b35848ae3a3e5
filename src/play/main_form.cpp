#include "play/main_form.h"

#include "play/form_layout.h"
#include "play/quiz_folder.h"

MainForm::MainForm(WindowOperations& window, RandomSource& random)
    : window_(window),
      loader_(state_, window, random, unloaded_),
      player_(state_, window, random) {}

void MainForm::Form_Load() {
    state_.InQuiz = 0;
    SetQuizFolder();
    window_.SetFileFolder(state_.QuizFolder);
}

void MainForm::Form_Resize() {
    if (unloaded_) return;
    LayOutForm(window_);
}

void MainForm::File1_Click() {
    if (unloaded_) return;
    window_.SetOkEnabled(true);
}

void MainForm::File1_DblClick() { OKButton_Click(); }

void MainForm::OKButton_Click() {
    if (unloaded_) return;
    PressOk();
}

void MainForm::Form_Unload() { unloaded_ = true; }

void MainForm::PressOk() {
    if (state_.InQuiz != 0) {
        player_.CheckAnswer();
        return;
    }
    state_.InQuiz = 1;
    // A file that cannot be read has already been reported and the window is back to choosing;
    // a window closed during the load wants nothing more done.
    if (!loader_.LoadQuiz()) return;
    player_.StartQuiz();
}

void MainForm::SetQuizFolder() { state_.QuizFolder = AddBackslash(window_.ProgramFolder()); }
