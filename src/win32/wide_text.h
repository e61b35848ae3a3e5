#pragma once

#include <string>
#include <string_view>

// The program's texts are UTF-8; the window's are UTF-16. They cross here. Bytes that are not
// UTF-8 become U+FFFD on the way in; a lone surrogate becomes U+FFFD on the way out.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
