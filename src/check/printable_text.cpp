#include "check/printable_text.h"

#include "quiz/utf8.h"

namespace {

bool IsHidden(char32_t point) {
    if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return true;  // C0, DEL, C1
    switch (point) {
        case 0x061C:  // Arabic letter mark
        case 0x200B:  // zero-width space
        case 0x200E:  // left-to-right mark
        case 0x200F:  // right-to-left mark
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
        case 0xFEFF:  // byte-order mark, zero-width no-break space
            return true;
        default:
            break;
    }
    // Embeddings, overrides and their end (U+202A to U+202E); isolates and their end (U+2066 to
    // U+2069).
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

void AppendEscaped(char32_t point, std::string& out) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(point >> shift) & 0x0F];
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character character = FirstUtf8Character(text);
        if (character.length == 0) {
            // Valid UTF-8 has no such byte; a stray one (0x9B is a C1 control to some
            // terminals) goes out as U+FFFD.
            shown += kReplacementCharacter;
            text.remove_prefix(1);
            continue;
        }
        if (IsHidden(character.codePoint)) {
            AppendEscaped(character.codePoint, shown);
        } else {
            shown.append(text.substr(0, character.length));
        }
        text.remove_prefix(character.length);
    }
    return shown;
}
