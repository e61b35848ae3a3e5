#include "play/shortened_text.h"

#include <algorithm>

#include "quiz/character_boundaries.h"
#include "quiz/utf8.h"

namespace {

constexpr std::string_view kEllipsis = "…";
// How many characters of the last line a shortened text keeps: enough for "(32767点)" and for
// "\"でした。".
constexpr std::size_t kKeptEnd = 16;

// The length in bytes of the character (code point) that the text begins with.
std::size_t FirstCharacterLength(std::string_view text) {
    return std::max<std::size_t>(FirstUtf8Character(text).length, 1);
}

// Where the text's first `characters` code points end; its size if it has no more.
std::size_t ByteAfter(std::string_view text, std::size_t characters) {
    std::size_t position = 0;
    for (; characters > 0 && position < text.size(); --characters)
        position += FirstCharacterLength(text.substr(position));
    return position;
}

// Where the text is to be cut so that at most `most` of it remains; its size if it is within.
std::size_t CutPosition(std::string_view text, ShownLength most) {
    const std::size_t cut = ByteAfter(text, most.characters);
    std::size_t lineBreak = std::string_view::npos;
    for (std::size_t breaks = 0; breaks < most.lines; ++breaks) {
        lineBreak = text.find('\n', lineBreak + 1);
        if (lineBreak == std::string_view::npos || lineBreak >= cut) return cut;
    }
    return lineBreak;  // the line break that would begin one line too many
}

// The last few characters of the text's last line, from where a character begins.
std::string_view KeptEnd(std::string_view text) {
    const std::size_t lastBreak = text.rfind('\n');
    std::string_view line = text.substr(lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    const std::size_t characters = CharacterCount(line);
    if (characters > kKeptEnd) line.remove_prefix(ByteAfter(line, characters - kKeptEnd));
    const std::size_t offset = static_cast<std::size_t>(line.data() - text.data());
    return text.substr(CharacterBoundaryAfter(text, offset));
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        position += FirstCharacterLength(text.substr(position));
    return count;
}

std::string Shortened(std::string_view text, ShownLength most) {
    if (CutPosition(text, most) >= text.size()) return std::string(text);
    const std::string_view end = KeptEnd(text);
    const std::size_t endCharacters = CharacterCount(end) + 1;  // with the "…"
    const std::size_t room = most.characters > endCharacters ? most.characters - endCharacters : 0;
    const std::size_t cut = CharacterBoundaryBefore(text, CutPosition(text, {room, most.lines}));
    std::string shortened(text.substr(0, cut));
    shortened += kEllipsis;
    shortened += end;
    return shortened;
}

std::string WithPathShortened(std::string_view message, std::string_view path,
                              std::size_t characters) {
    std::string text(message);
    const std::size_t at = path.empty() ? std::string::npos : message.find(path);
    if (at == std::string::npos) return text;
    return text.replace(at, path.size(), Shortened(path, {characters, kPathShownLength.lines}));
}
