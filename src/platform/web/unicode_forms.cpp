#include "quiz/unicode_forms.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "quiz/utf8.h"

namespace {

// The browser's own Unicode tables: String.prototype.normalize for NFKC, and for the case, each
// character on its own made lower, upper and lower case again (JavaScript has no case folding of
// its own). That is Unicode's full case folding ("ß" and "ẞ" as "ss", every sigma as "σ") for all
// but the dotless "ı", which folding keeps, and Cherokee, which folds to its capitals: both are
// taken apart. So every character folds as ICU folds it on Linux. The text comes back in memory
// the page allocates, freed here.
// The script is JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(char*, BrowserForm, (const char* text, std::size_t length, int form), {
    const source = UTF8ArrayToString(HEAPU8.subarray(text, text + length), 0, length);
    const cherokee = /[\u13A0-\u13FF\uAB70-\uABBF]/;
    const fold = (c) => c === "\u0131" ? c : cherokee.test(c) ? c.toUpperCase()
                                                                : c.toLowerCase().toUpperCase().toLowerCase();
    const converted = form == 0 ? source.normalize("NFKC") : Array.from(source, fold).join("");
    const size = lengthBytesUTF8(converted) + 1;
    const out = _malloc(size);
    stringToUTF8(converted, out, size);
    return out;
});
// clang-format on

struct Freeing {
    void operator()(char* text) const { std::free(text); }
};

std::string InTheBrowser(std::string_view utf8, int form) {
    // Bytes that are no UTF-8 become U+FFFD first, as the other systems have them; a NUL the text
    // holds would end the browser's answer early, so such a text comes back as it was.
    std::string valid;
    for (const char32_t point : Utf8CodePoints(utf8)) {
        if (point == 0) return std::string(utf8);
        AppendUtf8(point, valid);
    }
    const std::unique_ptr<char, Freeing> converted(BrowserForm(valid.data(), valid.size(), form));
    return converted ? std::string(converted.get()) : std::string(utf8);
}

}  // namespace

std::string NfkcForm(std::string_view utf8) { return InTheBrowser(utf8, 0); }

std::string CaseFolded(std::string_view utf8) { return InTheBrowser(utf8, 1); }

// The full-width katakana that have a hiragana, ァ to ヶ and the two iteration marks, as the
// other systems turn them: each is its hiragana's code point plus 0x60, but for the small ヵ and
// ヶ, which they turn into the usual か and け.
std::string HiraganaForm(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t point : Utf8CodePoints(utf8)) {
        if (point == 0x30F5) {
            point = 0x304B;
        } else if (point == 0x30F6) {
            point = 0x3051;
        } else if ((point >= 0x30A1 && point <= 0x30F4) || point == 0x30FD || point == 0x30FE) {
            point -= 0x60;
        }
        AppendUtf8(point, out);
    }
    return out;
}
