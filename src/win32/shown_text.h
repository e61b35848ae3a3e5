#pragma once

#include <cstddef>
#include <string>

#include "win32/windows_api.h"

// Texts cross from the quiz logic (UTF-8, CR LF line breaks) into the controls here.
//
// A quiz line may be 64 KiB long, and a question's "\n" escapes may turn it into thousands of
// lines. No control can show that much: a message box would grow past the screen and hide its OK
// button. So a text beyond what its control could show is shortened for display. Only the
// display: answers are judged by the quiz logic on the whole text.

// The most of a text a control shows, in UTF-16 code units and in lines.
struct ShownLength {
    std::size_t characters;
    std::size_t lines;
};

// More than the question label shows even in a window that fills a large screen.
inline constexpr ShownLength kLabelShownLength{10'000, 200};
// More than any title bar, or a line of the answer list, shows.
inline constexpr ShownLength kTitleShownLength{1'000, 1};
// More than a message box as large as a large screen holds; a box shortens its text further to
// fit its own screen.
inline constexpr ShownLength kBoxShownLength{4'000, 100};
// More of a path than a message about it needs: its beginning and its end (the file's name).
inline constexpr ShownLength kPathShownLength{200, 4};

// The text itself when it is within `most`. Otherwise its beginning, "…" where it was cut, and
// the last few characters of its last line, which carry the points of a question and the close of
// a message; all within `most`, and no surrogate pair or CR LF split.
std::wstring Shortened(const std::wstring& text, ShownLength most);

// The text as the question label shows it.
std::wstring ShownLabelText(const std::string& utf8);
// A window title, or a line of the answer list.
std::wstring ShownTitle(const std::string& utf8);
// The text of a message box owned by `owner`: as much as a box fits on the owner's screen, its
// frame, icon and OK button included.
std::wstring ShownBoxText(const std::string& utf8, HWND owner);

// The message with the path, where it first stands in it, shortened to kPathShownLength and
// further until a box owned by `owner` shows the message whole: a path may be thousands of
// characters long, and a box shortening the whole message to fit the screen would then show only
// the path and cut what the message says about it.
std::string WithPathFitted(const std::string& message, const std::string& path, HWND owner);
