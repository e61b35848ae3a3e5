#include "results/csv_records.h"

#include <array>

#include "results/result_csv.h"

namespace {

// How many LFs `run` holds. Years of records are mostly quoted text of many lines (the questions
// missed, the answers given), so this is counted a block of bytes at a time, a loop of a fixed
// length that the compiler turns into a few vector instructions.
std::size_t LineEndsIn(std::string_view run) {
    constexpr std::size_t kBlock = 16;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + kBlock <= run.size(); at += kBlock) {
        // Not an unsigned char, which would suit the count as well: GCC 12 at -O3 vectorizes
        // that into a sum of the comparisons' masks, a count of 255 a line.
        unsigned inBlock = 0;
        for (std::size_t i = 0; i < kBlock; ++i) inBlock += run[at + i] == '\n';
        count += inBlock;
    }
    for (; at < run.size(); ++at) count += run[at] == '\n';
    return count;
}

// Reads the records a field at a time; `line` counts every LF, inside quotes too, so that a
// record's line is the one a text editor shows.
class CsvScanner {
public:
    CsvScanner(std::string_view text, std::size_t keptFields, char separator)
        : text_(text), keptFields_(keptFields), separator_(separator) {
        // What may end unquoted text, or break it, looked up at once for every byte.
        for (const char c : {separator, '\n', '\r', '"'})
            endsPlain_[static_cast<unsigned char>(c)] = true;
    }

    void Records(const std::function<bool(CsvRecord&)>& take) {
        // One record is filled again and again, so that its fields keep the memory they have
        // and a long file costs no allocation a field.
        CsvRecord record;
        while (at_ < text_.size()) {
            if (AtLineEnd()) {
                SkipLineEnd();
                continue;
            }
            Record(record);
            if (!take(record)) return;
        }
    }

private:
    bool LineEndsAt(std::size_t at) const {
        return text_[at] == '\n' ||
               (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n');
    }
    bool AtLineEnd() const { return LineEndsAt(at_); }

    void SkipLineEnd() {
        if (text_[at_] == '\r') ++at_;
        ++at_;
        ++line_;
    }

    void Record(CsvRecord& record) {
        record.line = line_;
        record.fieldCount = 0;
        record.broken = false;
        std::size_t kept = 0;
        std::string ignored;
        for (;;) {
            const bool keep = record.fieldCount++ < keptFields_;
            if (keep && kept == record.fields.size()) record.fields.emplace_back();
            std::string& field = keep ? record.fields[kept++] : ignored;
            field.clear();
            Field(field, record.broken);
            if (at_ >= text_.size()) break;
            if (AtLineEnd()) {
                SkipLineEnd();
                break;
            }
            ++at_;  // the separator
        }
        record.fields.resize(kept);
    }

    // Unquoted text up to the field's end (a separator, a line end or the text's end); a quote in
    // it breaks the record, and a CR alone is part of it.
    void PlainText(std::string& field, bool& broken) {
        // A local position, which the compiler keeps in a register: this loop is most of the
        // reading of unquoted text.
        std::size_t at = at_;
        for (; at < text_.size(); ++at) {
            const char c = text_[at];
            if (!endsPlain_[static_cast<unsigned char>(c)]) continue;
            if (c == '"') {
                broken = true;
            } else if (c != '\r' || LineEndsAt(at)) {
                break;
            }
        }
        field.append(text_.substr(at_, at - at_));
        at_ = at;
    }

    void Field(std::string& field, bool& broken) {
        if (at_ < text_.size() && text_[at_] == '"') {
            QuotedField(field, broken);
        } else {
            PlainText(field, broken);
        }
    }

    void QuotedField(std::string& field, bool& broken) {
        ++at_;
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            const std::size_t end = quote == std::string_view::npos ? text_.size() : quote;
            const std::string_view run = text_.substr(at_, end - at_);
            line_ += static_cast<int>(LineEndsIn(run));
            field.append(run);
            at_ = end;
            if (quote == std::string_view::npos) {
                broken = true;  // never closed
                return;
            }
            ++at_;
            if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
                continue;
            }
            break;
        }
        // Only a separator or the line's end may follow the closing quote.
        if (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd()) {
            broken = true;
            PlainText(field, broken);
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t keptFields_;
    char separator_;
    std::array<bool, 256> endsPlain_{};
    int line_ = 1;
};

}  // namespace

char CsvSeparatorOf(std::string_view text) {
    int tabs = 0;
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        tabs += c == '\t';
        semicolons += c == ';';
        commas += c == ',';
    }
    if (tabs > 0) return '\t';
    return semicolons > commas ? ';' : ',';
}

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, char separator) {
    std::vector<CsvRecord> records;
    ForEachCsvRecord(
        text, std::numeric_limits<std::size_t>::max(),
        [&](CsvRecord& record) {
            records.push_back(std::move(record));
            return true;
        },
        separator);
    return records;
}

void ForEachCsvRecord(std::string_view text, std::size_t keptFields,
                      const std::function<bool(CsvRecord&)>& take, char separator) {
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        text.remove_prefix(kUtf8ByteOrderMark.size());
    CsvScanner(text, keptFields, separator).Records(take);
}
