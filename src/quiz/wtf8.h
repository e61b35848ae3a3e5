#pragma once

#include <string>
#include <string_view>

// WTF-8 is UTF-8 extended to every sequence of 16-bit units: a surrogate without its partner is
// written as the three bytes UTF-8 would give its code point. Windows file names are such
// sequences, not always valid UTF-16, and the program keeps them as WTF-8 strings, so that every
// name Windows allows comes back to the very same units when it is opened. For valid UTF-16, WTF-8
// is plain UTF-8.

// The units as WTF-8; a surrogate pair becomes the one four-byte character it stands for.
std::string Wtf8FromUtf16(std::u16string_view units);

// The units WTF-8 stands for. Bytes that are no WTF-8 (no name from the system holds them) become
// U+FFFD, one per byte.
std::u16string Utf16FromWtf8(std::string_view bytes);
