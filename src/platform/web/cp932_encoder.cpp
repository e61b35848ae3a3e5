#include "check/cp932_encoder.h"

#include "platform/web/cp932_table.h"
#include "quiz/utf8.h"

// The bytes the Linux program's iconv writes, from the table made of it at build time; a
// character the code page lacks stops the writing, as it stops iconv there.
std::optional<std::string> EncodeCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Character character = FirstUtf8Character(utf8);
        if (character.length == 0) return std::nullopt;
        const std::string_view bytes = Cp932BytesOf(character.codePoint);
        if (bytes.empty()) return std::nullopt;
        out.append(bytes);
        utf8.remove_prefix(character.length);
    }
    return out;
}
