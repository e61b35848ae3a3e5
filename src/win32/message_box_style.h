#pragma once

#include "play/window_operations.h"
#include "win32/windows_api.h"

// The system's icon for a message box of the logic's kind (MB_ICON...).
UINT MessageBoxIconStyle(MessageIcon icon);
