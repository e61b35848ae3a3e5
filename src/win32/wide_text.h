#pragma once

#include <string>
#include <string_view>

// The program's texts and names are UTF-8 (names WTF-8, see quiz/wtf8.h); the window's are
// UTF-16. They cross here, so that every file name Windows gives comes back the same.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
