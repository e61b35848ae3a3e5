#pragma once

#include <string>
#include <string_view>

// Text from a quiz file or a file name made safe for a terminal: every character that could
// steer the terminal or hide what the text says is written as JSON writes an escaped character
// ("\u001B"), and the rest is left as it is. Those are the C0 and C1 controls and DEL, which
// can send escape sequences (some terminals obey C1 controls too), and the invisible and
// direction characters: the marks and embeddings that reorder text (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), so that a title cannot show reversed, the zero-width
// space U+200B, the line and paragraph separators U+2028 and U+2029 and the byte-order mark
// U+FEFF. The text must be valid UTF-8.
std::string PrintableText(std::string_view text);
