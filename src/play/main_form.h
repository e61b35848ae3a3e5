#pragma once

#include <string>

#include "play/quiz_loader.h"
#include "play/quiz_player.h"
#include "play/quiz_state.h"
#include "play/random_source.h"
#include "play/window_operations.h"

// The logic behind the quiz window: it holds the quiz state and answers the window's events,
// reaching the window only through WindowOperations. The window forwards its events here, one at
// a time. In the window's design they are Form_Load (OnLoad), File1_Click (OnFileSelected),
// File1_DblClick (OnFileDoubleClicked) and OKButton_Click (OnOk); the window lays itself out on
// resize (LayOutForm) and ends the program when it is closed, which needs nothing from here.
// OnOpenFolder is the window's own addition: Ctrl+O and the file list's menu.
class MainForm {
public:
    // `programFolder` is the folder whose quiz files are listed.
    MainForm(WindowOperations& window, RandomSource& random, std::string programFolder);

    void OnLoad();
    void OnFileSelected();
    void OnFileDoubleClicked();
    // Run by the OK button and by Enter: loads and starts the selected quiz while choosing,
    // judges the answer during a quiz.
    void OnOk();
    // While a quiz file is chosen: asks for another folder and lists it as the folder given at
    // start would be, with no file picked. Nothing at any other time.
    void OnOpenFolder();

    const QuizState& State() const { return state_; }

private:
    // Makes `folder` the quiz folder and lists its quiz files.
    void ListFolder(const std::string& folder);

    WindowOperations& window_;
    std::string programFolder_;
    QuizState state_;
    QuizLoader loader_;
    QuizPlayer player_;
};
