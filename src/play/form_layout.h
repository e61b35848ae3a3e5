#pragma once

#include "play/window_geometry.h"

// Keeps the window at least at its smallest size and lays the controls out for its current size:
// OK in the bottom-left corner, the question above the answer entry on the right, the file list
// over the whole right-hand column. Run on every resize and on minimizing and restoring.
void LayOutForm(WindowGeometry& window);
