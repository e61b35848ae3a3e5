#include <iconv.h>

#include <stdexcept>

#include "platform/posix/lenient_conversion.h"
#include "quiz/cp932_decoder.h"

class Cp932Decoder::SystemConversion {
public:
    SystemConversion() : converter_(iconv_open("UTF-8", "CP932")) {
        if (converter_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("the C library cannot convert from code page 932");
        }
    }
    ~SystemConversion() { iconv_close(converter_); }
    SystemConversion(const SystemConversion&) = delete;
    SystemConversion& operator=(const SystemConversion&) = delete;

    iconv_t Converter() const { return converter_; }

private:
    iconv_t converter_;
};

Cp932Decoder::Cp932Decoder() : conversion_(std::make_unique<SystemConversion>()) {}

Cp932Decoder::~Cp932Decoder() = default;

std::string Cp932Decoder::Decode(std::string_view bytes) {
    // Code page 932 keeps ASCII as it is, and most of a quiz file's structure is ASCII.
    if (IsAscii(bytes)) return std::string(bytes);
    return ConvertLeniently(conversion_->Converter(), bytes,
                            [this](std::string_view rest, std::string& out) {
                                // The byte starts no character that iconv knows: one of the few the
                                // program reads itself, or a broken one.
                                const std::string_view fixed =
                                    Cp932FixedSingleByte(static_cast<unsigned char>(rest[0]));
                                if (fixed.empty()) {
                                    out.append(kReplacementCharacter);
                                    ++replacements_;
                                } else {
                                    out.append(fixed);
                                }
                                return std::size_t{1};
                            });
}
