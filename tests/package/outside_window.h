#pragma once

#include <windows.h>

#include <string>

// What the package check's helper programs share in reaching a window of another program from
// outside, through window messages only.

// The window's text, asked with a time limit: the window may belong to a program that hangs.
std::wstring WindowText(HWND window);

// The ブリモラ window once it is shown; nullptr when none shows within a minute, so that a missing
// window does not hold the check.
HWND WaitForQuizWindow();
