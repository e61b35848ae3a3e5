#pragma once

// The Win32 API as the window uses it. The build defines for every Windows file the macros that
// choose the UTF-16 functions and Windows 10's API; the window still calls the UTF-16 functions
// by their full names (MessageBoxW), so that what it calls is plain where it is called.
#include <windows.h>
