#include "quiz/unicode_decoder.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "quiz/lenient_conversion.h"

namespace {

constexpr auto kFailed = static_cast<std::size_t>(-1);

iconv_t Open(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("the C library cannot convert Unicode text");
    }
    return converter;
}

// glibc reads UTF-8 loosely when it writes UTF-8 again (5-byte forms and code points above
// U+10FFFF pass), but strictly when it writes UTF-32. So UTF-8 is checked by converting it to
// UTF-32 and throwing that away; valid UTF-8 is kept as it is.
iconv_t OpenStrictUtf8Reader() { return Open("UTF-32LE", "UTF-8"); }

}  // namespace

UnicodeDecoder::UnicodeDecoder(Form form)
    : form_(form),
      converter_(form == Form::Utf8 ? OpenStrictUtf8Reader() : Open("UTF-8", "UTF-16LE")) {}

UnicodeDecoder::~UnicodeDecoder() { iconv_close(converter_); }

std::string UnicodeDecoder::Decode(std::string_view bytes) {
    if (form_ == Form::Utf8) return CheckUtf8(bytes);
    return ConvertUtf16(bytes);
}

std::string UnicodeDecoder::CheckUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);

    std::string out;
    out.reserve(bytes.size());
    char scratch[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    const char* goodFrom = in;  // start of the valid bytes not yet copied
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);

    while (inLeft > 0) {
        char* outPtr = scratch;
        std::size_t outLeft = sizeof scratch;
        if (iconv(converter_, &in, &inLeft, &outPtr, &outLeft) != kFailed) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: the byte at `in` starts no character.
        out.append(goodFrom, static_cast<std::size_t>(in - goodFrom));
        out.append(kReplacementCharacter);
        ++replacements_;
        ++in;
        --inLeft;
        goodFrom = in;
    }
    out.append(goodFrom, static_cast<std::size_t>(bytes.data() + bytes.size() - goodFrom));
    return out;
}

std::string UnicodeDecoder::ConvertUtf16(std::string_view bytes) {
    return ConvertLeniently(converter_, bytes, [this](std::string_view rest, std::string& out) {
        // A lone surrogate, or a last byte without its pair: one U+FFFD for the unit.
        out.append(kReplacementCharacter);
        ++replacements_;
        return std::min<std::size_t>(rest.size(), 2);
    });
}

std::string ValidUtf8(std::string_view bytes) {
    return UnicodeDecoder(UnicodeDecoder::Form::Utf8).Decode(bytes);
}

bool IsUtf8(std::string_view bytes, bool mayBeCut) {
    const iconv_t converter = OpenStrictUtf8Reader();
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char scratch[4096];
    int error = 0;
    while (inLeft > 0) {
        char* out = scratch;
        std::size_t outLeft = sizeof scratch;
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != kFailed) break;
        error = errno;
        if (error != E2BIG) break;
        error = 0;
    }
    iconv_close(converter);
    // EINVAL: the bytes end inside a character.
    return error == 0 || (error == EINVAL && mayBeCut);
}
