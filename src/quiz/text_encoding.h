#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The encodings a quiz file may be written in, and UTF-32, which is recognised by its byte-order
// mark only to be refused.
enum class TextEncoding { Cp932, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// The encoding's short name for tools: "cp932", "utf-8", "utf-16le", "utf-16be", "utf-32le" or
// "utf-32be".
std::string_view EncodingName(TextEncoding encoding);

// The encoding as quiz authors know it, for messages and reports.
std::string_view EncodingWords(TextEncoding encoding);

struct ByteOrderMark {
    TextEncoding encoding;
    std::size_t length;
};

// The byte-order mark the bytes of a file begin with, if any.
std::optional<ByteOrderMark> FindByteOrderMark(std::string_view start);

// How many bytes at the start of a file UnmarkedUtf16 looks at.
inline constexpr std::size_t kUtf16SampleBytes = 512;

// UTF-16 LE or BE when the first bytes of a file without a byte-order mark look like UTF-16: a
// NUL in one byte of many 16-bit units and in the other byte of next to none. The program never
// reads a file so (the encoding is decided as for any file without a mark); this only names the
// cause when such a file is refused. `start` is the file's first bytes, up to kUtf16SampleBytes.
std::optional<TextEncoding> UnmarkedUtf16(std::string_view start);
