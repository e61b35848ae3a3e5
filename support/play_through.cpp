/*
 * Plays by OK presses alone, at most kMaxRecords + 1 of them.
 */
#include "support/play_through.h"

void PressOkUntilChoosing(MainForm& form) {
    for (int presses = 0; form.State().InQuiz && presses <= kMaxRecords; ++presses) form.OnOk();
}
