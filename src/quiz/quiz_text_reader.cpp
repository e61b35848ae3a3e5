#include "quiz/quiz_text_reader.h"

namespace {

constexpr int kEnd = TextUnitSource::kEnd;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

void TrimTrailingBlanks(std::string& bytes) {
    while (!bytes.empty() && IsBlank(bytes.back())) bytes.pop_back();
}

template <typename Decoder>
void DecodeWith(Decoder& decoder, const std::string& bytes, QuizTextReader::Item& item) {
    const std::size_t before = decoder.Replacements();
    item.text = decoder.Decode(bytes);
    item.invalidBytes = decoder.Replacements() != before;
}

}  // namespace

QuizTextReader::QuizTextReader(std::istream& in, const ReadLimits& limits)
    : limits_(limits), source_(*in.rdbuf()) {}

QuizTextReader::QuizTextReader(QuizFileBytes& in, const ReadLimits& limits)
    : limits_(limits), source_(in) {}

int QuizTextReader::Peek() { return source_.Peek(); }

int QuizTextReader::Get() { return source_.Get(); }

int QuizTextReader::GetCounted(std::size_t& units) {
    CountUnit(units);
    return Get();
}

void QuizTextReader::CountUnit(std::size_t& units) {
    // Every unit becomes at least one byte of UTF-8, so a read of more units than the limit
    // allows bytes is too long whatever they decode to.
    if (units == limits_.lineBytes) [[unlikely]]
        ThrowItemTooLong();
    ++units;
}

void QuizTextReader::ThrowItemTooLong() const { throw ItemTooLong{line_}; }

// Blanks and stray text are not kept, but reading them takes time, so they count too.
void QuizTextReader::Skip(std::size_t& units) {
    GetCounted(units);
    CountRead(1, line_);
}

void QuizTextReader::CountRead(std::size_t bytes, int line) {
    textRead_ += bytes;
    if (textRead_ > limits_.totalBytes) throw TextTooLong{line};
}

// A line ends at CR LF, at a lone CR, or at a lone LF (files that passed through other systems).
void QuizTextReader::ConsumeLineEnd() {
    const int c = Peek();
    if (c == '\r') {
        Get();
        if (Peek() == '\n') Get();
        ++line_;
    } else if (c == '\n') {
        Get();
        ++line_;
    }
}

template <typename StopAt>
std::string QuizTextReader::Take(StopAt stopAt, std::size_t& units) {
    // Gathered in a small buffer first: adding to the string byte by byte costs more than the
    // rest of the reading.
    std::string bytes;
    char chunk[256];
    std::size_t used = 0;
    // Each unit is looked at once: Peek gives it, Advance takes it.
    for (int c = Peek(); c != kEnd && !stopAt(c); c = Peek()) {
        CountUnit(units);
        source_.Advance();
        used += source_.Put(c, chunk + used);
        if (used + TextUnitSource::kMaxUnitBytes > sizeof chunk) {
            bytes.append(chunk, used);
            used = 0;
        }
    }
    bytes.append(chunk, used);
    return bytes;
}

void QuizTextReader::Decode(const std::string& bytes, Item& item) {
    DecodeIn(source_.Encoding(), bytes, item);
    if (item.text.size() > limits_.lineBytes) throw ItemTooLong{item.line};
    CountRead(item.text.size(), item.line);
}

void QuizTextReader::DecodeIn(TextEncoding encoding, const std::string& bytes, Item& item) {
    switch (encoding) {
        case TextEncoding::Cp932:
            DecodeWith(cp932_, bytes, item);
            return;
        case TextEncoding::Utf8:
            if (!utf8_) utf8_.emplace(UnicodeDecoder::Form::Utf8);
            DecodeWith(*utf8_, bytes, item);
            return;
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be:
            // The source gives UTF-16 as little-endian whichever way the file has it.
            if (!utf16_) utf16_.emplace(UnicodeDecoder::Form::Utf16Le);
            DecodeWith(*utf16_, bytes, item);
            return;
        case TextEncoding::Utf32Le:
        case TextEncoding::Utf32Be:
            return;  // the source gives no units of a UTF-32 file
    }
}

QuizTextReader::Item QuizTextReader::ReadField() {
    std::size_t units = 0;
    while (IsBlank(Peek())) Skip(units);
    Item item;
    item.line = line_;
    if (Peek() == kEnd) {
        item.atEnd = true;
        return item;
    }

    std::string bytes;
    const bool quoted = Peek() == '"';
    if (quoted) {
        Get();
        // A quoted field ends at the next double quote. One left open ends with its line, so a
        // missing quote spoils that line only and not the rest of the file.
        bytes = Take([](int c) { return c == '"' || IsLineEnd(c); }, units);
        if (Peek() == '"') Get();
        // Whatever stands between the closing quote and the delimiter is not part of the value.
        for (int c = Peek(); c != kEnd && c != ',' && !IsLineEnd(c); c = Peek()) {
            Skip(units);
        }
    } else {
        bytes = Take([](int c) { return c == ',' || IsLineEnd(c); }, units);
    }
    if (Peek() == ',') {
        Get();
    } else {
        ConsumeLineEnd();
    }
    Decode(bytes, item);
    // "[END]  " and "10 " mean what they say. Trimming the decoded text is trimming the units,
    // since a blank is never part of another character.
    if (!quoted) TrimTrailingBlanks(item.text);
    return item;
}

QuizTextReader::Item QuizTextReader::ReadLine() {
    Item item;
    item.line = line_;
    if (Peek() == kEnd) {
        item.atEnd = true;
        return item;
    }
    std::size_t units = 0;
    Decode(Take(IsLineEnd, units), item);
    ConsumeLineEnd();
    return item;
}

bool QuizTextReader::SkipLine() {
    if (Peek() == kEnd) return false;
    for (int c = Peek(); c != kEnd && !IsLineEnd(c); c = Peek()) source_.Advance();
    ConsumeLineEnd();
    return true;
}

bool QuizTextReader::OnlyBlanksLeft() {
    // Blank lines, spaces and the old end-of-file mark Ctrl-Z after the last question.
    auto isFiller = [](int c) { return IsBlank(c) || IsLineEnd(c) || c == 0x1A; };
    const int first = Peek();
    if (first == kEnd) return true;
    if (!isFiller(first)) return false;

    const std::optional<std::streampos> start = source_.Tell();
    if (!start) return false;
    const std::size_t readBefore = textRead_;
    while (isFiller(Peek())) {
        Get();
        CountRead(1, line_);
    }
    if (Peek() == kEnd) return true;
    // The blanks will be read again, and counted then.
    source_.Seek(*start);
    textRead_ = readBefore;
    return false;
}
