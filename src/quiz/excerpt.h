#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text as a window shows it: each NUL as "␀" (U+2400), everything else as it is. A label, a
// list or a message box takes a NUL for the end of its text and would hide the rest of the line;
// both windows pass quiz texts through this where they hand them to the screen. Answers are
// judged on the text as read, never on this.
std::string VisibleText(std::string_view text);

// A piece of a quiz file quoted in a message: cut to `maxBytes` of UTF-8 at a character's
// boundary, with "…" where it was cut, and its NULs made visible as VisibleText does.
std::string Excerpt(std::string_view text, std::size_t maxBytes);
