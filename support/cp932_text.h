#pragma once

#include <string>
#include <string_view>

// UTF-8 text in code page 932, as quiz files are written; with iconv on Linux
// (cp932_text_iconv.cpp), with Windows' own conversion on Windows (cp932_text_windows.cpp).
// Tests and benchmarks write their quiz files with it so that their texts stay readable. Text
// with a character the code page lacks throws.
std::string Cp932(std::string_view utf8);

// UTF-8 text in "CP932", "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE", without a byte-order
// mark.
std::string Encoded(std::string_view utf8, const char* encoding);
