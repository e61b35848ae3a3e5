#pragma once

#include <string>
#include <string_view>

// The letter lowered when it is one of A to Z; every other byte as it is. Lowering only these
// leaves the bytes of multi-byte characters alone in UTF-8, and in code page 932 keeps every name
// the same length, so the end markers and the file names compare alike on every system.
constexpr char LowerAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string LoweredAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerAsciiLetter(c);
    return lowered;
}
