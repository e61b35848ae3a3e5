#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 text in code page 932, with iconv on Linux and Windows' own conversion on Windows
// (cp932_encoder.cpp in src/platform/posix and src/platform/windows). Empty when a character has
// no place in the code page; no character is ever replaced by a look-alike.
std::optional<std::string> EncodeCp932(std::string_view utf8);
