#pragma once

#include <string>
#include <string_view>

// Unicode's forms of a UTF-8 text, made by the system's own tables (ICU on Linux, Windows' own
// functions), never by tables of the program's: unicode_forms.cpp in src/platform/posix and
// src/platform/windows. Bytes that are no UTF-8 become U+FFFD; a text the system cannot convert
// comes back as it was.

// Normalization Form KC: full-width letters and digits as ASCII, half-width katakana as the
// usual katakana, U+3000 as a space, and so on.
std::string NfkcForm(std::string_view utf8);

// Letter case folded away, so that texts differing only in case compare equal.
std::string CaseFolded(std::string_view utf8);

// Katakana as hiragana (モミジ as もみじ), so that the two kana compare equal; every other
// character, half-width katakana among them, stays as it is.
std::string HiraganaForm(std::string_view utf8);
