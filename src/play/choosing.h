#pragma once

#include "play/window_operations.h"
#include "quiz/quiz_state.h"

inline const std::string kChoosingCaption = "問題を選んでください";

// Puts the window back to choosing a quiz file: the answer entry hidden, the file list shown with
// its selection and focused, the choosing caption.
void ReturnToChoosing(QuizState& state, WindowOperations& window);
