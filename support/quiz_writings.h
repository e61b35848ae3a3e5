#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "quiz/text_encoding.h"
#include "support/cp932_text.h"

// The ways a teacher's editor may save a text file, for the tests that read the same text in each:
// Notepad's ANSI (code page 932), UTF-8 without and with a byte-order mark, and UTF-16 with one.
struct Written {
    const char* name;
    TextEncoding encoding;
    std::string (*write)(std::string_view utf8);
};

inline const Written kWritings[] = {
    {"Cp932", TextEncoding::Cp932, [](std::string_view t) { return Cp932(t); }},
    {"Utf8", TextEncoding::Utf8, [](std::string_view t) { return std::string(t); }},
    {"Utf8WithMark", TextEncoding::Utf8,
     [](std::string_view t) { return "\xEF\xBB\xBF" + std::string(t); }},
    {"Utf16LeWithMark", TextEncoding::Utf16Le,
     [](std::string_view t) { return "\xFF\xFE" + Encoded(t, "UTF-16LE"); }},
    {"Utf16BeWithMark", TextEncoding::Utf16Be,
     [](std::string_view t) { return "\xFE\xFF" + Encoded(t, "UTF-16BE"); }},
};

inline void PrintTo(const Written& w, std::ostream* os) { *os << w.name; }
