#pragma once

#include <string>
#include <string_view>

// The program's texts and names are UTF-8 (names WTF-8, see quiz/wtf8.h); Windows' are UTF-16.
// Every Windows file crosses between the two here, so that every file name Windows gives comes
// back the same, and a text that is no UTF-8 shows U+FFFD for each broken byte wherever it goes.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
