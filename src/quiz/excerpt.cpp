#include "quiz/excerpt.h"

namespace {

constexpr std::string_view kSymbolForNull = "\u2400";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::string_view kept = text;
    if (text.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && IsContinuationByte(text[cut])) --cut;
        kept = text.substr(0, cut);
    }
    std::string shown;
    shown.reserve(kept.size());
    for (const char c : kept) {
        if (c == '\0') {
            shown += kSymbolForNull;
        } else {
            shown += c;
        }
    }
    if (kept.size() < text.size()) shown += "…";
    return shown;
}
