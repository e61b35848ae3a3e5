#include "quiz/text_encoding.h"

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "utf-8";
        case TextEncoding::Utf16Le:
            return "utf-16le";
        case TextEncoding::Utf16Be:
            return "utf-16be";
        case TextEncoding::Cp932:
            break;
    }
    return "cp932";
}

std::string_view EncodingWords(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf16Le:
            return "UTF-16（リトルエンディアン）";
        case TextEncoding::Utf16Be:
            return "UTF-16（ビッグエンディアン）";
        case TextEncoding::Cp932:
            break;
    }
    return "Shift_JIS（コードページ 932）";
}

std::optional<ByteOrderMark> FindByteOrderMark(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) return ByteOrderMark{TextEncoding::Utf8, 3};
    if (start.starts_with("\xFF\xFE")) return ByteOrderMark{TextEncoding::Utf16Le, 2};
    if (start.starts_with("\xFE\xFF")) return ByteOrderMark{TextEncoding::Utf16Be, 2};
    return std::nullopt;
}
