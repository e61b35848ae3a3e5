#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>

#include "quiz/quiz_file_bytes.h"
#include "quiz/text_encoding.h"

// The code units of a quiz file, front to back: its bytes, or the 16-bit units of a UTF-16 file.
// Every delimiter of the format is an ASCII character, which is one unit in every encoding and
// never part of another character, so the reader can split units before decoding them.
//
// The source also decides, once per file, how the file is encoded:
//  - A byte-order mark at the start names the encoding (UTF-8, UTF-16 LE or BE, UTF-32 LE or
//    BE) and is skipped. A UTF-32 file gives no units: the reader refuses it.
//  - Otherwise the decision waits for the first byte above 0x7F, since ASCII reads the same in
//    code page 932 and in UTF-8. From that byte on, up to kWindowBytes are read ahead: when they
//    are valid UTF-8 and plausible text (see plausible_text.h), the file is UTF-8, otherwise code
//    page 932. A character cut by the window's end counts as valid, but not one cut by the end of
//    the file. The window starts with a byte above 0x7F, so valid UTF-8 there holds at least one
//    multi-byte character. A window whose bytes above 0x7F all read as half-width katakana in
//    code page 932 is code page 932 whatever else it could be (IsHalfWidthKatakanaOnly).
//  - A file of nothing but ASCII counts as code page 932.
//  - A file without a mark whose first bytes look like UTF-16 is still read as above; once the
//    reading has ended, the source can look back at them (LookBackForUnmarkedUtf16), so that a
//    refusal can name the cause.
// The look-ahead is bounded and kept in memory, so it costs the same for a file of any size and
// needs no seeking.
//
// A read that the system fails throws ReadFailed, wherever it happens: a file of QuizFileBytes
// says so through ReadError, and any other stream buffer by throwing itself.
class TextUnitSource {
public:
    static constexpr int kEnd = -1;
    static constexpr std::size_t kWindowBytes = 64 * 1024;

    struct ReadFailed {
        std::string reason;  // the system's own words
    };

    explicit TextUnitSource(std::streambuf& in);
    explicit TextUnitSource(QuizFileBytes& in);

    // The next unit, or kEnd, left for the next call.
    int Peek() {
        if (unreadable_) return kEnd;
        if (wide_) return PeekWide();
        const int byte = NextByte();
        return (byte >= 0x80 && !encoding_) ? DecideHere() : byte;
    }
    // The next unit, or kEnd, taken.
    int Get() {
        const int unit = Peek();
        Advance();
        return unit;
    }
    // Takes the unit the last Peek gave, which was not kEnd, without looking at it again.
    void Advance() {
        if (wide_) {
            hasPeeked_ = false;
        } else if (aheadPos_ < ahead_.size()) {
            ++aheadPos_;
        } else {
            in_.sbumpc();
        }
    }
    static constexpr std::size_t kMaxUnitBytes = 2;
    // Writes the bytes of a unit that Get gave to `out`, in the form the decoder of Encoding()
    // takes: as they are, or for UTF-16 as UTF-16 LE. Returns how many it wrote.
    std::size_t Put(int unit, char* out) const {
        out[0] = static_cast<char>(unit & 0xFF);
        if (!wide_ || (unit & kHalfUnit) != 0) return 1;
        out[1] = static_cast<char>(unit >> 8);
        return 2;
    }
    TextEncoding Encoding() const { return encoding_.value_or(TextEncoding::Cp932); }
    // UTF-16 LE or BE when the file has no byte-order mark but its first bytes look like UTF-16
    // (see UnmarkedUtf16 in text_encoding.h). It reads the start of the file again, so it is for a
    // reading that has ended and reads no further; nothing when the stream cannot go back.
    std::optional<TextEncoding> LookBackForUnmarkedUtf16();

    // Where the next unit starts, when the stream can tell.
    std::optional<std::streampos> Tell();
    // Goes back to a place that Tell gave; false when the stream cannot.
    bool Seek(std::streampos position);

private:
    // A UTF-16 file that ends in half a unit gives that byte with this mark, so that it is no
    // delimiter and decodes to U+FFFD.
    static constexpr int kHalfUnit = 0x10000;

    int NextByte() const {
        if (aheadPos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[aheadPos_]);
        const int byte = in_.sgetc();
        if (byte == kEnd) ThrowIfReadFailed();
        return byte;
    }
    // Every end the stream gives passes here: it may be a read that failed rather than the end
    // of the file.
    void ThrowIfReadFailed() const;
    int TakeByte();
    int PeekWide();
    int DecideHere();

    std::streambuf& in_;
    const QuizFileBytes* file_ = nullptr;  // when in_ is one
    bool unreadable_ = false;              // UTF-32, which gives no units
    std::string ahead_;  // bytes read from in_ and not yet given out, from aheadPos_ on
    std::size_t aheadPos_ = 0;
    std::optional<TextEncoding> encoding_;
    bool marked_ = false;  // a byte-order mark named the encoding
    bool wide_ = false;    // UTF-16
    // UTF-16 only: the unit Peek put together, and how many bytes it took.
    bool hasPeeked_ = false;
    int peeked_ = kEnd;
    std::size_t peekedBytes_ = 0;
};
