#pragma once

// The Win32 API as the window uses it. Windows names its functions for the character set, and
// would rename WindowOperations::MessageBox to MessageBoxW in some files and not in others; the
// window calls the UTF-16 functions by their full names instead.
#include <windows.h>

#undef MessageBox
