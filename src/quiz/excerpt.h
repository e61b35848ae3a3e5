#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A piece of a quiz file quoted in a message: cut to `maxBytes` of UTF-8 at a character's
// boundary, with "…" where it was cut. A NUL becomes "␀" (U+2400): a window or a message box takes
// a NUL for the end of its text and would cut the message there.
std::string Excerpt(std::string_view text, std::size_t maxBytes);
