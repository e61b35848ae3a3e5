#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "quiz/cp932_decoder.h"
#include "quiz/read_limits.h"
#include "quiz/text_encoding.h"
#include "quiz/text_unit_source.h"
#include "quiz/unicode_decoder.h"

// The two reads a quiz file is made of, front to back. Every delimiter (space, tab, comma, double
// quote, CR, LF) is an ASCII character, one code unit that never occurs inside another character
// in any of the encodings, so the units are split first and each piece is decoded afterwards.
class QuizTextReader {
public:
    struct Item {
        std::string text;    // UTF-8
        int line = 0;        // 1-based line where the item starts
        bool atEnd = false;  // the file had nothing left to read
        // Some bytes formed no character in the file's encoding and became U+FFFD.
        bool invalidBytes = false;
    };

    // Thrown by a read that goes past the line limit.
    struct ItemTooLong {
        int line;
    };
    // Thrown by the read that takes the text read from the file past the total limit.
    struct TextTooLong {
        int line;
    };

    explicit QuizTextReader(std::istream& in, const ReadLimits& limits = {});
    // Reads the bytes of an opened file, telling a failed read from the end of the file (a read
    // that fails throws TextUnitSource::ReadFailed).
    explicit QuizTextReader(QuizFileBytes& in, const ReadLimits& limits = {});

    // One field: leading blanks skipped; "quoted" or up to the next comma or line end; the comma
    // or line end that ends it is consumed.
    Item ReadField();
    // The rest of the current line, unchanged; the line end is consumed.
    Item ReadLine();
    // Passes over the rest of the current line and its end without decoding it, for a reading
    // that wants only some lines; false when nothing was left to read.
    bool SkipLine();
    // True when nothing but blanks and line ends is left in the file.
    bool OnlyBlanksLeft();
    // The line the next read starts on.
    int Line() const { return line_; }
    // How the file is encoded, as far as reading has decided it (see TextUnitSource).
    TextEncoding Encoding() const { return source_.Encoding(); }
    // UTF-16 LE or BE when the file has no byte-order mark but looks like UTF-16; it is read as
    // any other file without a mark all the same. For a reading that has ended: see
    // TextUnitSource::LookBackForUnmarkedUtf16.
    std::optional<TextEncoding> LookBackForUnmarkedUtf16() {
        return source_.LookBackForUnmarkedUtf16();
    }

private:
    int Peek();
    int Get();
    // Get for a read that has taken `units` so far, within the line limit.
    int GetCounted(std::size_t& units);
    // Counts one more unit of a read that has taken `units` so far, within the line limit.
    void CountUnit(std::size_t& units);
    [[noreturn]] void ThrowItemTooLong() const;
    // Passes over a unit that is not part of the value, within both limits.
    void Skip(std::size_t& units);
    // Adds bytes of text to what the file has given, within the total limit.
    void CountRead(std::size_t bytes, int line);
    void ConsumeLineEnd();
    // The bytes of the units up to the first one stopAt accepts, or to the end of the file.
    template <typename StopAt>
    std::string Take(StopAt stopAt, std::size_t& units);
    // Decodes a read's bytes into its text, within the limits.
    void Decode(const std::string& bytes, Item& item);
    void DecodeIn(TextEncoding encoding, const std::string& bytes, Item& item);

    ReadLimits limits_;
    std::size_t textRead_ = 0;  // bytes of text, as UTF-8
    TextUnitSource source_;
    Cp932Decoder cp932_;
    // Made when a file needs them.
    std::optional<UnicodeDecoder> utf8_;
    std::optional<UnicodeDecoder> utf16_;
    int line_ = 1;
};
