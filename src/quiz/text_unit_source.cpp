#include "quiz/text_unit_source.h"

#include <ios>

#include "quiz/plausible_text.h"

// The cast picks the other constructor; without it this one would delegate to itself.
TextUnitSource::TextUnitSource(QuizFileBytes& in)
    : TextUnitSource(static_cast<std::streambuf&>(in)) {
    file_ = &in;
    // file_ was still null during the first read, so a failure there could not be noticed until
    // now. Fewer than four bytes is the sign of an end.
    if (ahead_.size() < 4) ThrowIfReadFailed();
}

TextUnitSource::TextUnitSource(std::streambuf& in) : in_(in) {
    constexpr std::size_t kLongestMark = 4;
    ahead_.resize(kLongestMark);
    ahead_.resize(static_cast<std::size_t>(in_.sgetn(ahead_.data(), kLongestMark)));
    // A file shorter than the longest mark has met its end (or a failed read) already; the
    // delegating constructor checks for the latter once it knows the file.
    if (const std::optional<ByteOrderMark> mark = FindByteOrderMark(ahead_)) {
        encoding_ = mark->encoding;
        marked_ = true;
        aheadPos_ = mark->length;
        wide_ = mark->encoding == TextEncoding::Utf16Le || mark->encoding == TextEncoding::Utf16Be;
        unreadable_ =
            mark->encoding == TextEncoding::Utf32Le || mark->encoding == TextEncoding::Utf32Be;
    }
}

void TextUnitSource::ThrowIfReadFailed() const {
    if (file_ && file_->ReadError()) throw ReadFailed{*file_->ReadError()};
}

int TextUnitSource::TakeByte() {
    if (aheadPos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[aheadPos_++]);
    const int byte = in_.sbumpc();
    if (byte == kEnd) ThrowIfReadFailed();
    return byte;
}

int TextUnitSource::PeekWide() {
    if (hasPeeked_) return peeked_;
    hasPeeked_ = true;
    peekedBytes_ = 0;
    const int first = TakeByte();
    if (first == kEnd) return peeked_ = kEnd;
    const int second = TakeByte();
    if (second == kEnd) {
        peekedBytes_ = 1;
        // The mark lifts the value above 0xFFFF: a last byte 0x0A becomes 0x1000A and cannot pass
        // for a line feed.
        return peeked_ = kHalfUnit | first;
    }
    peekedBytes_ = 2;
    // The bytes 42 30 in little-endian order and 30 42 in big-endian order both give 0x3042.
    peeked_ = encoding_ == TextEncoding::Utf16Le ? first | (second << 8) : (first << 8) | second;
    return peeked_;
}

int TextUnitSource::DecideHere() {
    std::string window(ahead_, aheadPos_);
    const std::size_t wanted = kWindowBytes - window.size();
    window.resize(kWindowBytes);
    const auto got = static_cast<std::size_t>(
        in_.sgetn(window.data() + kWindowBytes - wanted, static_cast<std::streamsize>(wanted)));
    window.resize(kWindowBytes - wanted + got);
    // A character cut by the end of the file is broken; only one cut by the window's end, with
    // more of the file behind it, may go on.
    const bool mayBeCut = got == wanted && in_.sgetc() != kEnd;
    if (!mayBeCut) ThrowIfReadFailed();
    encoding_ = !IsHalfWidthKatakanaOnly(window) && IsPlausibleUtf8(window, mayBeCut)
                    ? TextEncoding::Utf8
                    : TextEncoding::Cp932;
    ahead_ = std::move(window);
    aheadPos_ = 0;
    return static_cast<unsigned char>(ahead_[0]);
}

std::optional<std::streampos> TextUnitSource::Tell() {
    const std::streampos position = in_.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (position == std::streampos(std::streamoff(-1))) return std::nullopt;
    const std::size_t peeked = hasPeeked_ ? peekedBytes_ : 0;
    // After the mark of a UTF-16 file the stream stands at 4 with two bytes unread, which gives 2.
    // Peeking moves those two into peekedBytes_, and the answer stays 2.
    const auto unread = static_cast<std::streamoff>(ahead_.size() - aheadPos_ + peeked);
    return position - unread;
}

bool TextUnitSource::Seek(std::streampos position) {
    if (in_.pubseekpos(position, std::ios_base::in) != position) return false;
    // Only the look-ahead is dropped. An encoding already decided stays, so the text reads the
    // same the second time.
    ahead_.clear();
    aheadPos_ = 0;
    hasPeeked_ = false;
    return true;
}

std::optional<TextEncoding> TextUnitSource::LookBackForUnmarkedUtf16() {
    if (marked_) return std::nullopt;
    try {
        if (in_.pubseekpos(0, std::ios_base::in) != std::streampos(0)) return std::nullopt;
        std::string start(kUtf16SampleBytes, '\0');
        start.resize(static_cast<std::size_t>(
            in_.sgetn(start.data(), static_cast<std::streamsize>(kUtf16SampleBytes))));
        return UnmarkedUtf16(start);
    } catch (const std::ios_base::failure&) {
        // The reading has ended already; a stream that cannot give its start again gets no
        // second look.
        return std::nullopt;
    }
}
