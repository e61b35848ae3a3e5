#pragma once

// What the quiz window is doing, which alone decides what each of its events does. The form rests
// in one of the first six between events; the last three last only while an event is handled,
// and every event that comes meanwhile (through a box, the folder chooser, or the event pump of a
// load) is dropped.
enum class FormPhase {
    Choosing,      // the file list is shown: OK starts the picked file, the list's menu works
    TypingName,    // the answer box takes the student's name
    TypingNumber,  // the answer box takes a number of the class list
    PickingName,   // the answer list offers the class list's names
    Asking,        // a question of the quiz is on show
    Retrying,      // a question missed is asked again, in a round that scores nothing
    Loading,       // from the OK press that starts a load to the first question
    Closing,       // the score box and what follows it, until the file list is back
    Handling,      // an event is being handled in one of the resting phases above
};

// Whether the phase lasts only while an event is handled, so that any other event is dropped.
constexpr bool IsWithinAnEvent(FormPhase phase) {
    return phase == FormPhase::Loading || phase == FormPhase::Closing ||
           phase == FormPhase::Handling;
}
