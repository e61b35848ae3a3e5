#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "quiz/cp932_decoder.h"

// The two reads a quiz file is made of, front to back over a code page 932 byte stream. Every
// delimiter (space, tab, comma, double quote, CR, LF) is an ASCII byte that never occurs inside a
// two-byte character, so the bytes are split first and each piece is decoded afterwards.
class QuizTextReader {
public:
    struct Item {
        std::string text;    // UTF-8
        int line = 0;        // 1-based line where the item starts
        bool atEnd = false;  // the file had nothing left to read
    };

    // Thrown by a read whose value would pass kMaxItemBytes.
    struct ItemTooLong {
        int line;
    };
    static constexpr std::size_t kMaxItemBytes = 16 * 1024 * 1024;

    explicit QuizTextReader(std::istream& in);

    // One field: leading blanks skipped; "quoted" or up to the next comma or line end; the comma
    // or line end that ends it is consumed.
    Item ReadField();
    // The rest of the current line, unchanged; the line end is consumed.
    Item ReadLine();
    // True when nothing but blanks and line ends is left in the file.
    bool OnlyBlanksLeft();
    // The line the next read starts on.
    int Line() const { return line_; }

private:
    int Peek();
    int Get();
    void ConsumeLineEnd();
    // The bytes up to the first one stopAt accepts, or to the end of the file.
    template <typename StopAt>
    std::string Take(StopAt stopAt);

    std::streambuf& in_;
    Cp932Decoder decoder_;
    int line_ = 1;
};
