#include "quiz/character_boundaries.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "quiz/utf8.h"

namespace {

// The grapheme break property of a code point, Extended_Pictographic counted as one more (it is
// only ever read where the property would be Other). The order is the generator's.
enum class GraphemeBreak : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
    ExtendedPictographic,
};

// kGraphemeBreakRanges, generated at build time from the Unicode data files installed.
#include "grapheme_break_ranges.inc"

GraphemeBreak BreakOf(char32_t codePoint) {
    // The last range that starts at or before the code point; the first starts at U+0000.
    const std::uint32_t key = (static_cast<std::uint32_t>(codePoint) << 8) | 0xFF;
    const auto after =
        std::upper_bound(std::begin(kGraphemeBreakRanges), std::end(kGraphemeBreakRanges), key);
    return static_cast<GraphemeBreak>(*std::prev(after) & 0xFF);
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The character that begins at `position`: its code point, U+FFFD for a byte that begins none.
struct CodePointAt {
    char32_t codePoint;
    std::size_t length;
};

CodePointAt DecodeAt(std::string_view text, std::size_t position) {
    const Utf8Character character = FirstUtf8Character(text.substr(position));
    if (character.length == 0) return {U'\uFFFD', 1};
    return {character.codePoint, character.length};
}

// Where the valid character holding the byte at `position` begins, if one holds it; otherwise
// the byte stands alone (a lead byte, or a continuation byte that belongs to no character).
std::size_t CodePointStart(std::string_view text, std::size_t position) {
    const std::size_t earliest = position >= 3 ? position - 3 : 0;
    for (std::size_t lead = position; lead >= earliest && lead < text.size(); --lead) {
        if (!IsContinuation(text[lead])) {
            const Utf8Character character = FirstUtf8Character(text.substr(lead));
            return lead + character.length > position ? lead : position;
        }
        if (lead == 0) break;
    }
    return position;
}

bool IsCodePointStart(std::string_view text, std::size_t position) {
    return position >= text.size() || CodePointStart(text, position) == position;
}

// The property of the character that ends at `position` (after the first), and where it begins.
struct PreviousCharacter {
    GraphemeBreak property;
    std::size_t start;
};

PreviousCharacter Before(std::string_view text, std::size_t position) {
    const std::size_t start = CodePointStart(text, position - 1);
    return {BreakOf(DecodeAt(text, start).codePoint), start};
}

// Whether the ZWJ ending at `position` follows an Extended_Pictographic and its Extends only
// (GB11: an emoji ZWJ sequence goes on).
bool JoinsAnEmoji(std::string_view text, std::size_t position) {
    std::size_t at = Before(text, position).start;  // the ZWJ
    while (at > 0) {
        const PreviousCharacter previous = Before(text, at);
        if (previous.property != GraphemeBreak::Extend)
            return previous.property == GraphemeBreak::ExtendedPictographic;
        at = previous.start;
    }
    return false;
}

// Whether an odd number of regional indicators ends at `position` (GB12, GB13: a flag is a pair,
// counted from the run's start).
bool EndsHalfAFlag(std::string_view text, std::size_t position) {
    bool odd = false;
    for (std::size_t at = position; at > 0;) {
        const PreviousCharacter previous = Before(text, at);
        if (previous.property != GraphemeBreak::RegionalIndicator) break;
        odd = !odd;
        at = previous.start;
    }
    return odd;
}

bool IsControlOrBreak(GraphemeBreak property) {
    return property == GraphemeBreak::Control || property == GraphemeBreak::CR ||
           property == GraphemeBreak::LF;
}

// Whether a character may end between two code points of these properties, the rules that need
// more than the two (GB11, GB12, GB13) asked of the text before.
bool BreaksBetween(GraphemeBreak before, GraphemeBreak after, std::string_view text,
                   std::size_t position) {
    using enum GraphemeBreak;
    if (before == CR && after == LF) return false;                                 // GB3
    if (IsControlOrBreak(before) || IsControlOrBreak(after)) return true;          // GB4, GB5
    if (before == L && (after == L || after == V || after == LV || after == LVT))  // GB6
        return false;
    if ((before == LV || before == V) && (after == V || after == T)) return false;  // GB7
    if ((before == LVT || before == T) && after == T) return false;                 // GB8
    if (after == Extend || after == ZWJ || after == SpacingMark) return false;      // GB9, GB9a
    if (before == Prepend) return false;                                            // GB9b
    if (before == ZWJ && after == ExtendedPictographic) return !JoinsAnEmoji(text, position);
    if (before == RegionalIndicator && after == RegionalIndicator)
        return !EndsHalfAFlag(text, position);
    return true;  // GB999
}

}  // namespace

bool IsCharacterBoundary(std::string_view text, std::size_t position) {
    if (position == 0 || position >= text.size()) return true;
    if (!IsCodePointStart(text, position)) return false;
    return BreaksBetween(Before(text, position).property,
                         BreakOf(DecodeAt(text, position).codePoint), text, position);
}

std::size_t CharacterBoundaryBefore(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    while (!IsCharacterBoundary(text, position)) --position;
    return position;
}

std::size_t CharacterBoundaryAfter(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    while (!IsCharacterBoundary(text, position)) ++position;
    return position;
}
