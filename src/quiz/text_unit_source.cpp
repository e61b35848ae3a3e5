#include "quiz/text_unit_source.h"

#include <ios>

#include "quiz/unicode_decoder.h"

TextUnitSource::TextUnitSource(std::streambuf& in) : in_(in) {
    ahead_.resize(3);
    ahead_.resize(static_cast<std::size_t>(in_.sgetn(ahead_.data(), 3)));
    if (const std::optional<ByteOrderMark> mark = FindByteOrderMark(ahead_)) {
        encoding_ = mark->encoding;
        aheadPos_ = mark->length;
        wide_ = mark->encoding != TextEncoding::Utf8;
    }
}

int TextUnitSource::TakeByte() {
    if (aheadPos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[aheadPos_++]);
    return in_.sbumpc();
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
        return peeked_ = kHalfUnit | first;
    }
    peekedBytes_ = 2;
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
    // A window that came back short ended with the file, and a character cut there is broken.
    const bool mayBeCut = got == wanted;
    encoding_ = IsUtf8(window, mayBeCut) ? TextEncoding::Utf8 : TextEncoding::Cp932;
    ahead_ = std::move(window);
    aheadPos_ = 0;
    return static_cast<unsigned char>(ahead_[0]);
}

std::optional<std::streampos> TextUnitSource::Tell() {
    const std::streampos position = in_.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (position == std::streampos(std::streamoff(-1))) return std::nullopt;
    const std::size_t peeked = hasPeeked_ ? peekedBytes_ : 0;
    const auto unread = static_cast<std::streamoff>(ahead_.size() - aheadPos_ + peeked);
    return position - unread;
}

bool TextUnitSource::Seek(std::streampos position) {
    if (in_.pubseekpos(position, std::ios_base::in) != position) return false;
    ahead_.clear();
    aheadPos_ = 0;
    hasPeeked_ = false;
    return true;
}
