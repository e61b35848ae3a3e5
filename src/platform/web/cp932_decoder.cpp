#include "quiz/cp932_decoder.h"

#include "platform/web/cp932_table.h"
#include "quiz/utf8.h"

// The browser build reads with the table of the Linux program's iconv, byte for byte as
// ConvertLeniently does there: a character where iconv reads one, and where it reads none, one of
// the bytes the program reads itself or a U+FFFD for the one byte, going on with the next.
class Cp932Decoder::SystemConversion {};

Cp932Decoder::Cp932Decoder() = default;

Cp932Decoder::~Cp932Decoder() = default;

std::string Cp932Decoder::Decode(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 4);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (const std::string_view single = Cp932Single(byte); !single.empty()) {
            out.append(single);
            ++i;
            continue;
        }
        if (i + 1 < bytes.size()) {
            const std::string_view pair =
                Cp932PairText(byte, static_cast<unsigned char>(bytes[i + 1]));
            if (!pair.empty()) {
                out.append(pair);
                i += 2;
                continue;
            }
        }
        const std::string_view fixed = Cp932FixedSingleByte(byte);
        if (fixed.empty()) {
            out.append(kReplacementCharacter);
            ++replacements_;
        } else {
            out.append(fixed);
        }
        ++i;
    }
    return out;
}
