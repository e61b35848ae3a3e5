#pragma once

#include "play/window_geometry.h"

// Keeps the window at least at its smallest size and lays the controls out for its current size:
// OK in the bottom-left corner, the question above the answer entry on the right, the file list
// over the whole right-hand column. Run on every resize, on minimizing and restoring, and once the
// window's outer size becomes known.
void LayOutForm(WindowGeometry& window);
