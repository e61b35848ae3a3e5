#pragma once

// The UTF-16 texts a window gives, as UTF-8 for the programs' output. A header of its own: each
// program that reads a window from outside is compiled alone, from its one source file.
#include <windows.h>

#include <string>

inline std::string Narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}
