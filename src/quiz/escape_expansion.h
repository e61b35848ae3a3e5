#pragma once

#include <string>
#include <string_view>

// Stands in for a backslash while the escapes are worked out, so that a backslash produced by
// one replacement is never taken for the start of another escape. It is U+F8F3 (UTF-8 bytes
// below), a private-use character that byte 255 decodes to in code page 932; ordinary question
// text never holds it, and one that does has it read as a backslash.
inline constexpr std::string_view EscapeMarker = "\xEF\xA3\xB3";

struct ExpandedText {
    std::string text;
    // Set when the text asked for a beep; however many times it asked, one beep is due.
    bool beep = false;
};

// A question text as it is shown: backslash-backslash gives a backslash, backslash-n a line
// break (CR LF), backslash-[ an opening bracket, backslash-a nothing but a beep; any other
// backslash stays as it is.
ExpandedText ExpandEscapes(std::string_view questionText);
