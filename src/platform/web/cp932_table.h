#pragma once

#include <cstdint>
#include <string_view>

// Code page 932 as the Linux program's iconv reads and writes it, made into tables at build time
// (cmake/cp932_table.py): the browser has no such conversion of its own.
struct Cp932Pair {
    std::uint16_t code;  // lead byte << 8 | trail byte
    std::string_view text;
};

struct Cp932Encoding {
    char32_t codePoint;
    std::string_view bytes;
};

// What a single byte reads as; empty where iconv reads no character from it alone.
std::string_view Cp932Single(unsigned char byte);
// What a two-byte sequence reads as; empty where iconv reads no character from it.
std::string_view Cp932PairText(unsigned char lead, unsigned char trail);
// The bytes iconv writes for a character; empty where the code page has none.
std::string_view Cp932BytesOf(char32_t codePoint);
