#include "results/csv_records.h"

#include "results/result_csv.h"

namespace {

// Reads the records one character at a time; `line` counts every LF, inside quotes too, so that
// a record's line is the one a text editor shows.
class CsvScanner {
public:
    CsvScanner(std::string_view text, std::size_t keptFields)
        : text_(text), keptFields_(keptFields) {}

    void Records(const std::function<bool(CsvRecord&)>& take) {
        while (at_ < text_.size()) {
            if (AtLineEnd()) {
                SkipLineEnd();
                continue;
            }
            CsvRecord record = Record();
            if (!take(record)) return;
        }
    }

private:
    bool AtLineEnd() const {
        return text_[at_] == '\n' ||
               (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n');
    }

    void SkipLineEnd() {
        if (text_[at_] == '\r') ++at_;
        ++at_;
        ++line_;
    }

    CsvRecord Record() {
        CsvRecord record;
        record.line = line_;
        for (;;) {
            std::string field = Field(record.broken);
            if (record.fieldCount++ < keptFields_) record.fields.push_back(std::move(field));
            if (at_ >= text_.size()) break;
            if (AtLineEnd()) {
                SkipLineEnd();
                break;
            }
            ++at_;  // the comma
        }
        return record;
    }

    std::string Field(bool& broken) {
        if (at_ < text_.size() && text_[at_] == '"') return QuotedField(broken);
        std::string field;
        while (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
            if (text_[at_] == '"') broken = true;
            field += text_[at_++];
        }
        return field;
    }

    std::string QuotedField(bool& broken) {
        std::string field;
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                broken = true;  // never closed
                return field;
            }
            const char c = text_[at_++];
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                break;
            }
            if (c == '\n') ++line_;
            field += c;
        }
        // Only a comma or the line's end may follow the closing quote.
        while (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
            broken = true;
            field += text_[at_++];
        }
        return field;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t keptFields_;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsvRecords(std::string_view text) {
    std::vector<CsvRecord> records;
    ForEachCsvRecord(text, std::numeric_limits<std::size_t>::max(), [&](CsvRecord& record) {
        records.push_back(std::move(record));
        return true;
    });
    return records;
}

void ForEachCsvRecord(std::string_view text, std::size_t keptFields,
                      const std::function<bool(CsvRecord&)>& take) {
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        text.remove_prefix(kUtf8ByteOrderMark.size());
    CsvScanner(text, keptFields).Records(take);
}
