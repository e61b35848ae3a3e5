#include "quiz/plausible_text.h"

#include <algorithm>
#include <iterator>

#include "quiz/utf8.h"

namespace {

struct Block {
    char32_t first;
    char32_t last;
};

// The characters that real Japanese or European quiz text holds, in order. Code page 932 bytes
// read as UTF-8 give two-byte characters from U+0080 to U+07FF (a half-width katakana and the
// byte after it), three-byte ones from the lead bytes E0 to EF of the rarer kanji, and four-byte
// ones only from user-defined characters (F0 to F4). So the list is generous where code page 932
// cannot reach and tight below U+0800, where every pair of half-width katakana lands.
constexpr Block kPlausible[] = {
    // Latin-1 letters and signs (é ü ß ° ± × ½ ²); not the C1 controls U+0080 to U+009F,
    // which no text holds (ﾂ before a full-width character lands there).
    {0x00A0, 0x00FF},
    // Latin Extended-A: the letters of Central and Eastern European languages (ż ł č ő).
    {0x0100, 0x017F},
    // Greek as modern Greek and mathematics write it (α μ π Ω ά ϑ ϕ), without the archaic and
    // Coptic letters above U+03D6 (ﾏ and a katakana, as in ﾏｽ, land there).
    {0x0384, 0x03D6},
    // Cyrillic as European languages write it (Russian, Ukrainian, Bulgarian, Serbian), and
    // Ukrainian ґ; not the historic and Asian letters (ﾑ ﾒ ﾓ and a katakana land there).
    {0x0400, 0x045F},
    {0x0490, 0x0491},
    // General punctuation (— ‘ ’ “ ” … ※ ‰, the zero-width joiner of emoji), superscripts and
    // subscripts (H₂O), currency (€), combining marks for symbols (the keycap of 1️⃣),
    // letterlike symbols (℃ №), number forms (Ⅲ ⅰ ½), arrows, mathematical operators (≒ ∞ √),
    // technical symbols (⌘ ⌚).
    {0x2000, 0x23FF},
    // Enclosed alphanumerics (①), box drawing, block elements, geometric shapes (○ ■ △),
    // miscellaneous symbols (★ ♪ ☀), dingbats (✓ ❤), arrows and mathematical symbols, without
    // braille (U+2800 to U+28FF).
    {0x2460, 0x27FF},
    {0x2900, 0x2BFF},
    // CJK and Kangxi radicals, which text copied out of documents holds in place of kanji.
    {0x2E80, 0x2FDF},
    // CJK symbols and punctuation (、。「」〜), hiragana, katakana.
    {0x3000, 0x30FF},
    // Katakana phonetic extensions (small ㇰ), enclosed CJK letters (㈱ ㊤), CJK compatibility
    // (㍻ ㎝ ㌔): code page 932 has many of them among its NEC special characters.
    {0x31F0, 0x33FF},
    // CJK Unified Ideographs; not Extension A (U+3400 to U+4DBF), where code page 932 kanji
    // with the lead bytes E3 and E4 land (羞恥 reads as 㵒p).
    {0x4E00, 0x9FFF},
    // CJK compatibility ideographs (﨑 and the other IBM extension kanji).
    {0xF900, 0xFAFF},
    // Variation selectors (the ️ of ❤️ asking for the emoji form).
    {0xFE00, 0xFE0F},
    // A byte-order mark inside the text, left where two files were joined.
    {0xFEFF, 0xFEFF},
    // Half-width and full-width forms (ｶﾀｶﾅ ＡＢＣ ～).
    {0xFF00, 0xFFEF},
    // The replacement character of text that has been through a faulty conversion already.
    {0xFFFD, 0xFFFD},
    // Emoji: mahjong and playing cards to symbols and pictographs (🇯🇵 😀 🍣 🧑).
    {0x1F000, 0x1FAFF},
    // Kanji beyond the basic block, which names and JIS X 0213 use (𠮷 𩸽), and their
    // compatibility forms.
    {0x20000, 0x2FA1F},
    {0x30000, 0x323AF},
    // Tags (flags of regions) and ideographic variation selectors (kanji variants in names).
    {0xE0020, 0xE007F},
    {0xE0100, 0xE01EF},
};

// The search below needs the blocks in order and apart.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kPlausible); ++i) {
        if (kPlausible[i].first > kPlausible[i].last) return false;
        if (i > 0 && kPlausible[i - 1].last >= kPlausible[i].first) return false;
    }
    return true;
}
static_assert(InOrder());

}  // namespace

bool IsPlausibleCharacter(char32_t codePoint) {
    if (codePoint < 0x80) return true;
    // The last block that starts at or before the code point is the only one that may hold it.
    const auto after =
        std::upper_bound(std::begin(kPlausible), std::end(kPlausible), codePoint,
                         [](char32_t point, const Block& block) { return point < block.first; });
    return after != std::begin(kPlausible) && codePoint <= std::prev(after)->last;
}

bool IsPlausibleUtf8(std::string_view bytes, bool mayBeCut) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Utf8Character character = FirstUtf8Character(bytes.substr(at));
        if (character.length == 0) return character.cut && mayBeCut;
        if (!IsPlausibleCharacter(character.codePoint)) return false;
        at += character.length;
    }
    return true;
}

bool IsHalfWidthKatakanaOnly(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
    });
}
