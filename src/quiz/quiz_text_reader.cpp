#include "quiz/quiz_text_reader.h"

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

void TrimTrailingBlanks(std::string& bytes) {
    while (!bytes.empty() && IsBlank(bytes.back())) bytes.pop_back();
}

}  // namespace

QuizTextReader::QuizTextReader(std::istream& in) : in_(*in.rdbuf()) {}

int QuizTextReader::Peek() { return in_.sgetc(); }

int QuizTextReader::Get() { return in_.sbumpc(); }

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
std::string QuizTextReader::Take(StopAt stopAt) {
    std::string bytes;
    for (int c = Peek(); c != kEnd && !stopAt(c); c = Peek()) {
        // Nothing a quiz needs comes near this; a file that does would only exhaust memory.
        if (bytes.size() == kMaxItemBytes) throw ItemTooLong{line_};
        bytes.push_back(static_cast<char>(Get()));
    }
    return bytes;
}

QuizTextReader::Item QuizTextReader::ReadField() {
    while (IsBlank(Peek())) Get();
    Item item;
    item.line = line_;
    if (Peek() == kEnd) {
        item.atEnd = true;
        return item;
    }

    std::string bytes;
    if (Peek() == '"') {
        Get();
        // A quoted field ends at the next double quote. One left open ends with its line, so a
        // missing quote spoils that line only and not the rest of the file.
        bytes = Take([](int c) { return c == '"' || IsLineEnd(c); });
        if (Peek() == '"') Get();
        // Whatever stands between the closing quote and the delimiter is not part of the value.
        for (int c = Peek(); c != kEnd && c != ',' && !IsLineEnd(c); c = Peek()) Get();
    } else {
        bytes = Take([](int c) { return c == ',' || IsLineEnd(c); });
        // "[END]  " and "10 " mean what they say.
        TrimTrailingBlanks(bytes);
    }
    if (Peek() == ',') {
        Get();
    } else {
        ConsumeLineEnd();
    }
    item.text = decoder_.Decode(bytes);
    return item;
}

QuizTextReader::Item QuizTextReader::ReadLine() {
    Item item;
    item.line = line_;
    if (Peek() == kEnd) {
        item.atEnd = true;
        return item;
    }
    item.text = decoder_.Decode(Take(IsLineEnd));
    ConsumeLineEnd();
    return item;
}

bool QuizTextReader::OnlyBlanksLeft() {
    // Blank lines, spaces and the old end-of-file mark Ctrl-Z after the last question.
    auto isFiller = [](int c) { return IsBlank(c) || IsLineEnd(c) || c == 0x1A; };
    const int first = Peek();
    if (first == kEnd) return true;
    if (!isFiller(first)) return false;

    const auto start = in_.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (start == std::streampos(std::streamoff(-1))) return false;
    while (isFiller(Peek())) Get();
    if (Peek() == kEnd) return true;
    in_.pubseekpos(start, std::ios_base::in);
    return false;
}
