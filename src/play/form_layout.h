#pragma once

#include "play/window_operations.h"

// The smallest outer size of the window, in twips.
inline constexpr int kMinOuterWidth = 4575;
inline constexpr int kMinOuterHeight = 1875;

// Keeps the window at least at its smallest size and lays the controls out for its current size:
// OK in the bottom-left corner, the question above the answer entry on the right, the file list
// over the whole right-hand column.
void LayOutForm(WindowOperations& window);
