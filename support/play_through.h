#pragma once

#include "play/main_form.h"

// Presses OK without answering until the quiz is over and the window is back to choosing, as a
// student who only clicks would. One press per record is enough for any quiz; the bound keeps a
// fault from looping for ever.
void PressOkUntilChoosing(MainForm& form);
