#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A quiz line may be 64 KiB long, and a question's "\n" escapes may turn it into thousands of
// lines. No control can show that much: laying it all out stalls a window for seconds, and a
// message box would grow past the screen and hide its OK button. So a text beyond what its
// control could show is shortened for display, here, the same for both windows. Only the
// display: answers are judged on the whole text.

// The most of a text a control shows, in characters and in lines. A character here is a code
// point: for the Japanese and Latin text of quizzes that is what both windows count as one (a
// UTF-16 code unit), and an emoji counts once, not as its surrogate pair. A line break counts as
// the characters it is written with (CR LF as two).
struct ShownLength {
    std::size_t characters;
    std::size_t lines;
};

// More than the question label shows even in a window that fills a large screen.
inline constexpr ShownLength kLabelShownLength{10'000, 200};
// More than a message box as large as a large screen holds; a box shortens its text further to
// fit its own screen.
inline constexpr ShownLength kBoxShownLength{4'000, 100};
// More than any title bar, or a line of the answer list, shows. Both are a single line: a title
// bar shows no line break and a list line draws one as nothing or a box, so a text of several
// lines shows its first and the end of its last, joined by "…".
inline constexpr ShownLength kTitleShownLength{1'000, 1};
// More of a path than a message about it needs: its beginning and its end (the file's name).
inline constexpr ShownLength kPathShownLength{200, 4};

// The text itself when it is within `most`. Otherwise its beginning, "…" where it was cut, and
// the last few characters of its last line, which carry the points of a question and the close of
// a message; all within `most`. Every cut falls between characters as the reader sees them
// (character_boundaries.h): no letter parted from its marks, no CR LF, emoji sequence or flag
// split.
std::string Shortened(std::string_view text, ShownLength most);

// How many characters (code points) the UTF-8 text has; a byte that begins no valid character
// counts as one.
std::size_t CharacterCount(std::string_view text);

// The message with the path, where it first stands in it, shortened to `characters` and
// kPathShownLength's lines: a path may be thousands of characters long, and a box shortening the
// whole message to fit the screen would then show only the path and cut what the message says
// about it. A window whose boxes measure their text may try shorter paths until the box fits.
std::string WithPathShortened(std::string_view message, std::string_view path,
                              std::size_t characters = kPathShownLength.characters);
