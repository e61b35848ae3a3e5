#pragma once

#include <string>
#include <string_view>

#include "quiz/text_encoding.h"

// A text file to import, decoded as the program decodes quiz files: the same byte-order marks,
// the same choice between code page 932 and UTF-8 (code page 932 where bytes read both ways).
struct SourceText {
    std::string text;  // UTF-8, every line break as "\n"
    TextEncoding encoding = TextEncoding::Cp932;
    std::string fault;  // Japanese, when the file cannot be read as text
};

SourceText DecodeSourceText(std::string_view bytes);
