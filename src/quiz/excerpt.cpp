/*
 * Cuts the text first and makes NULs visible after, so the limit counts source bytes and the
 * result can be longer.
 */
#include "quiz/excerpt.h"

namespace {

constexpr std::string_view kSymbolForNull = "\u2400";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') {
            shown += kSymbolForNull;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string_view kept = text;
    if (text.size() > maxBytes) {
        // Backs up while the first dropped byte continues a character: "aあ" (four bytes) with a
        // limit of 3 is cut at 1.
        std::size_t cut = maxBytes;
        while (cut > 0 && IsContinuationByte(text[cut])) --cut;
        kept = text.substr(0, cut);
    }
    std::string shown = VisibleText(kept);
    if (kept.size() < text.size()) shown += "…";
    return shown;
}
