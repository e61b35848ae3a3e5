#pragma once

#include <cstddef>
#include <string>

#include "play/shortened_text.h"
#include "win32/windows_api.h"

// Texts cross from the quiz logic (UTF-8, CR LF line breaks) into the controls here, shortened
// first by the logic's rule (play/shortened_text.h) to what their control could show.

// The text as the question label shows it.
std::wstring ShownLabelText(const std::string& utf8);
// A window title, or a line of the answer list.
std::wstring ShownTitle(const std::string& utf8);
// The text of a message box owned by `owner` (nullptr: by no window): as much as a box fits on
// the owner's screen, its frame, icon and OK button included.
std::wstring ShownBoxText(const std::string& utf8, HWND owner);

// The message with the path, where it first stands in it, shortened to kPathShownLength and
// further until a box owned by `owner` shows the message whole: a path may be thousands of
// characters long, and a box shortening the whole message to fit the screen would then show only
// the path and cut what the message says about it.
std::string WithPathFitted(const std::string& message, const std::string& path, HWND owner);
