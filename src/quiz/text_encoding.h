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
