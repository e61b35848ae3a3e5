#include <windows.h>

#include <algorithm>

#include "platform/windows/wide_text.h"
#include "quiz/cp932_decoder.h"
#include "quiz/utf8.h"

namespace {

constexpr UINT kCodePage932 = 932;
// Text is handed to the system in pieces of at most this many bytes.
constexpr std::size_t kPieceBytes = 16 * 1024;

// How many bytes the character at `at` takes, as the code page's structure says: two for a lead
// byte with a byte after it (whether the pair is a character is the system's to say), else one.
std::size_t UnitBytes(std::string_view bytes, std::size_t at) {
    return IsCp932LeadByte(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size() ? 2 : 1;
}

// True for bytes the system is asked about: all but a lead byte without its pair and the single
// bytes the program reads itself.
bool SystemDecodes(std::string_view bytes, std::size_t at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (IsCp932LeadByte(byte)) return at + 1 < bytes.size();
    return Cp932FixedSingleByte(byte).empty();
}

// Appends the bytes in UTF-8 when every character in them is one of the code page's; false, with
// nothing appended, when one is not.
bool AppendDecoded(std::string_view bytes, std::string& out) {
    wchar_t wide[kPieceBytes];
    const int wideLength =
        MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(),
                            static_cast<int>(bytes.size()), wide, static_cast<int>(kPieceBytes));
    if (wideLength <= 0) return false;
    out += Narrow(std::wstring_view(wide, static_cast<std::size_t>(wideLength)));
    return true;
}

}  // namespace

// Windows' conversion keeps no state between calls.
class Cp932Decoder::SystemConversion {};

Cp932Decoder::Cp932Decoder() = default;

Cp932Decoder::~Cp932Decoder() = default;

std::string Cp932Decoder::Decode(std::string_view bytes) {
    // Code page 932 keeps ASCII as it is, and most of a quiz file's structure is ASCII.
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 3 / 2 + 4);
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The longest piece the system can take at once. A piece holds whole characters only, so
        // decoding it whole or character by character gives the same text.
        std::size_t end = at;
        while (end < bytes.size() && SystemDecodes(bytes, end) &&
               end + UnitBytes(bytes, end) - at <= kPieceBytes) {
            end += UnitBytes(bytes, end);
        }
        if (end > at && AppendDecoded(bytes.substr(at, end - at), out)) {
            at = end;
            continue;
        }
        // A broken character in the piece, or a byte the system is not asked about: one character
        // at a time up to the piece's end. A broken pair is its lead byte alone, so the walk can
        // end a byte beyond the piece.
        do {
            const auto byte = static_cast<unsigned char>(bytes[at]);
            const std::string_view fixed = Cp932FixedSingleByte(byte);
            if (!fixed.empty()) {
                out.append(fixed);
                ++at;
            } else if (SystemDecodes(bytes, at) &&
                       AppendDecoded(bytes.substr(at, UnitBytes(bytes, at)), out)) {
                at += UnitBytes(bytes, at);
            } else {
                out.append(kReplacementCharacter);
                ++replacements_;
                ++at;
            }
        } while (at < end);
    }
    return out;
}
