#pragma once

#include <string>

#include "quiz/open_failure.h"

// Windows' own errors (GetLastError) for the Windows files of the seams.

// The failure behind a Windows error, as OpenFailureOf gives it for a POSIX one.
OpenFailure OpenFailureOfWindowsError(unsigned long error);

// The system's words for the error, in UTF-8, without the line break Windows ends them with.
std::string WindowsErrorText(unsigned long error);
