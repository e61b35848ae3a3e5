#include "check/base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Up to three bytes as four characters, "=" standing for the bytes that are not there.
void AppendGroup(std::string_view group, std::string& text) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        bits <<= 8;
        if (i < group.size()) bits |= static_cast<unsigned char>(group[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const bool present = i <= group.size();
        text += present ? kAlphabet[(bits >> (18 - 6 * i)) & 0x3F] : '=';
    }
}

}  // namespace

std::string Base64Of(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) AppendGroup(bytes.substr(at, 3), text);
    return text;
}
