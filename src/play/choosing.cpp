#include "play/choosing.h"

void ReturnToChoosing(QuizState& state, WindowOperations& window) {
    state.InQuiz = 0;
    window.Hide(Control::Text1);
    window.Hide(Control::Combo1);
    window.Show(Control::File1);
    window.SetFocus(Control::File1);
    window.SetCaption(kChoosingCaption);
}
