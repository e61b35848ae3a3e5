#pragma once

#include <string>
#include <string_view>

// UTF-8 text in code page 932, as quiz files are written. Tests and benchmarks write their quiz
// files with it so that their texts stay readable.
std::string Cp932(std::string_view utf8);

// UTF-8 text in any encoding iconv knows ("UTF-16LE", "CP932" ...), without a byte-order mark.
std::string Encoded(std::string_view utf8, const char* encoding);
