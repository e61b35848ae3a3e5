#pragma once

#include "play/window_operations.h"

// Keeps the window at least at its smallest size and lays the controls out for its current size.
void LayOutForm(WindowOperations& window);
