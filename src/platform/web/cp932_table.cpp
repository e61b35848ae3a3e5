/*
 * Looks up code page 932 conversions in the included tables: single bytes by direct index, pairs
 * and code points by binary search. Both searched tables must be sorted ascending by their key, or
 * entries are missed.
 */
#include "platform/web/cp932_table.h"

#include <algorithm>
#include <iterator>

namespace {

#include "cp932_table.inc"

}  // namespace

std::string_view Cp932Single(unsigned char byte) { return kCp932Singles[byte]; }

std::string_view Cp932PairText(unsigned char lead, unsigned char trail) {
    // Lead 0x82 and trail 0xA0 make the key 0x82A0.
    const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
    const auto found = std::lower_bound(
        std::begin(kCp932Pairs), std::end(kCp932Pairs), code,
        [](const Cp932Pair& pair, std::uint16_t wanted) { return pair.code < wanted; });
    // lower_bound stops at the first key not below the wanted one, which may be a different key.
    if (found == std::end(kCp932Pairs) || found->code != code) return {};
    return found->text;
}

std::string_view Cp932BytesOf(char32_t codePoint) {
    const auto found = std::lower_bound(
        std::begin(kCp932Encodings), std::end(kCp932Encodings), codePoint,
        [](const Cp932Encoding& entry, char32_t wanted) { return entry.codePoint < wanted; });
    if (found == std::end(kCp932Encodings) || found->codePoint != codePoint) return {};
    return found->bytes;
}
