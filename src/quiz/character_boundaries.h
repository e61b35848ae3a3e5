#pragma once

#include <cstddef>
#include <string_view>

// Where the characters a reader sees begin and end in UTF-8 text: Unicode's extended grapheme
// clusters (UAX #29). A letter with its marks, a CR LF, a Hangul syllable written as jamo, an
// emoji with its modifiers and variation selectors or joined to others by ZWJ, a flag's two
// regional indicators: each is one character, and a text cut for display must not part it, or
// the screen shows a stray mark, a lone CR's extra line, a broken family or half a flag.
//
// Positions are byte offsets. A byte that begins no valid UTF-8 character counts as a character
// of its own, as the U+FFFD the screen shows for it. The rules look back only as far as a
// character reaches, so a search near one position is cheap even in a 64 KiB line.

// Whether a character ends (and the next begins) at `position`; the text's start and end do.
bool IsCharacterBoundary(std::string_view text, std::size_t position);

// The nearest place at or before `position` where a character ends.
std::size_t CharacterBoundaryBefore(std::string_view text, std::size_t position);

// The nearest place at or after `position` where a character ends.
std::size_t CharacterBoundaryAfter(std::string_view text, std::size_t position);
