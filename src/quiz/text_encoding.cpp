#include "quiz/text_encoding.h"

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "utf-8";
        case TextEncoding::Utf16Le:
            return "utf-16le";
        case TextEncoding::Utf16Be:
            return "utf-16be";
        case TextEncoding::Utf32Le:
            return "utf-32le";
        case TextEncoding::Utf32Be:
            return "utf-32be";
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
        case TextEncoding::Utf32Le:
            return "UTF-32（リトルエンディアン）";
        case TextEncoding::Utf32Be:
            return "UTF-32（ビッグエンディアン）";
        case TextEncoding::Cp932:
            break;
    }
    return "Shift_JIS（コードページ 932）";
}

std::optional<ByteOrderMark> FindByteOrderMark(std::string_view start) {
    using namespace std::string_view_literals;
    if (start.starts_with("\xEF\xBB\xBF")) return ByteOrderMark{TextEncoding::Utf8, 3};
    // Before UTF-16 LE, whose mark is the start of this one. A UTF-16 file that began with U+0000
    // would look the same, but a quiz never begins with that.
    if (start.starts_with("\xFF\xFE\0\0"sv)) return ByteOrderMark{TextEncoding::Utf32Le, 4};
    // The sv suffix keeps the zero bytes. Read as a C string, this literal would be empty, and an
    // empty prefix matches every file.
    if (start.starts_with("\0\0\xFE\xFF"sv)) return ByteOrderMark{TextEncoding::Utf32Be, 4};
    // FF FE 41 00 gets this far, since no two zero bytes follow the mark; its text starts at
    // offset 2.
    if (start.starts_with("\xFF\xFE")) return ByteOrderMark{TextEncoding::Utf16Le, 2};
    if (start.starts_with("\xFE\xFF")) return ByteOrderMark{TextEncoding::Utf16Be, 2};
    // Input shorter than a mark, even empty, matches none and ends here.
    return std::nullopt;
}

std::optional<TextEncoding> UnmarkedUtf16(std::string_view start) {
    start = start.substr(0, kUtf16SampleBytes);
    // Units whose high byte alone is NUL (ASCII, and line ends, in UTF-16 LE) and units whose low
    // byte alone is: a UTF-16 text has many of the one and few of the other, while code page 932
    // and UTF-8 text has no NUL at all. Kana and kanji have no NUL byte, and a few kanji (一,
    // U+4E00) have a NUL low byte, so Japanese text lowers the count of the one and may raise the
    // other a little; a line end per line still gives every eighth unit or more.
    std::size_t nulSecond = 0;
    std::size_t nulFirst = 0;
    const std::size_t units = start.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const bool firstNul = start[2 * i] == '\0';
        const bool secondNul = start[2 * i + 1] == '\0';
        if (secondNul && !firstNul) ++nulSecond;
        if (firstNul && !secondNul) ++nulFirst;
    }
    auto lopsided = [units](std::size_t many, std::size_t few) {
        return many >= 2 && many * 8 >= units && few * 4 <= many;
    };
    if (lopsided(nulSecond, nulFirst)) return TextEncoding::Utf16Le;
    if (lopsided(nulFirst, nulSecond)) return TextEncoding::Utf16Be;
    return std::nullopt;
}
