/*
 * Changes the window first and enters the Choosing phase last; whether OK is enabled is left
 * alone.
 */
#include "play/choosing.h"

#include "play/form_design.h"

void ReturnToChoosing(QuizState& state, WindowOperations& window) {
    window.Hide(Control::AnswerBox);
    window.Hide(Control::AnswerList);
    window.Show(Control::FileList);
    window.SetFocus(Control::FileList);
    window.SetCaption(kChoosingCaption);
    state.EnterPhase(FormPhase::Choosing);
}
