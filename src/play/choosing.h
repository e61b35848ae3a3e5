#pragma once

#include "play/quiz_state.h"
#include "play/window_operations.h"

// Puts the window back to choosing a quiz file: the answer entry hidden, the file list shown with
// its selection and focused, the choosing caption.
void ReturnToChoosing(QuizState& state, WindowOperations& window);
