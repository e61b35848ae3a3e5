/*
 * Turns a class list in CSV into entries of number, name and class, and finds the entries that
 * match a typed number. Both ReadRoster overloads go through ReadFrom, which decodes the text, has
 * it split into records and hands them to RosterOf; ReadRosterFile opens the file first. A result
 * carries either a roster or a problem worded in Japanese for the user, and the exceptions caught
 * on the way become such problems too. One unreadable row refuses the whole list, so no student
 * goes missing unnoticed.
 */
#include "results/roster.h"

#include <array>
#include <ios>
#include <new>

#include "quiz/ascii_case.h"
#include "quiz/quiz_text_reader.h"
#include "results/csv_records.h"

namespace {

// kColumnKinds is the count that sizes Columns, so it has to stay last.
enum Column { kNumber, kName, kClass, kColumnKinds };
// Larger than any field index, so Cell's bounds check gives an empty text for a column the header
// doesn't name.
constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
using Columns = std::array<std::size_t, kColumnKinds>;

// The column names a header row may give, in Japanese or English (any letter case).
std::optional<Column> ColumnNamed(const std::string& lowered) {
    for (const char* name : {"出席番号", "番号", "number", "no", "no."})
        if (lowered == name) return kNumber;
    for (const char* name : {"名前", "氏名", "name"})
        if (lowered == name) return kName;
    for (const char* name : {"クラス", "組", "class"})
        if (lowered == name) return kClass;
    return std::nullopt;
}

// Spaces of either width and tabs at either end are no part of a cell.
std::string Trimmed(std::string_view text) {
    // One character goes per pass, as ASCII blanks and the three-byte U+3000 may be mixed. The
    // size is tested before looking at the last three bytes, since the subtraction would wrap on a
    // shorter text.
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (text.substr(0, 3) == "\u3000") {
            text.remove_prefix(3);
        } else if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        } else if (text.size() >= 3 && text.substr(text.size() - 3) == "\u3000") {
            text.remove_suffix(3);
        } else {
            return std::string(text);
        }
    }
}

// The columns a header row names; none when the row is no header (it names none of them).
std::optional<Columns> HeaderColumns(const CsvRecord& record) {
    Columns columns;
    columns.fill(kNoColumn);
    bool named = false;
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        const std::optional<Column> column = ColumnNamed(LoweredAscii(Trimmed(record.fields[i])));
        // The first column of a kind wins: with "番号,名前,no" the number is read from column 0 and
        // column 2 is ignored.
        if (!column || columns[*column] != kNoColumn) continue;
        columns[*column] = i;
        named = true;
    }
    if (!named) return std::nullopt;
    return columns;
}

std::string Cell(const CsvRecord& record, std::size_t column) {
    return column < record.fields.size() ? Trimmed(record.fields[column]) : std::string();
}

RosterReadResult Unusable(std::string problem) { return {std::nullopt, std::move(problem)}; }

RosterReadResult RosterOf(const std::vector<CsvRecord>& records) {
    // Without a header row the columns are taken by position: number, name, class.
    Columns columns = {0, 1, 2};
    std::size_t first = 0;
    if (!records.empty()) {
        if (const std::optional<Columns> header = HeaderColumns(records[0])) {
            // Only the class may be left out; its cells are then empty.
            if ((*header)[kNumber] == kNoColumn || (*header)[kName] == kNoColumn)
                return Unusable("名簿の見出しの行に「出席番号」と「名前」の列がありません。");
            columns = *header;
            first = 1;
        }
    }
    Roster roster;
    for (std::size_t i = first; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        if (record.broken) {
            return Unusable("名簿の " + std::to_string(record.line) +
                            " 行目は、引用符「\"」の使い方が違うため読めません。");
        }
        RosterEntry entry{Cell(record, columns[kNumber]), Cell(record, columns[kName]),
                          Cell(record, columns[kClass])};
        // A row of a spreadsheet left with only a number (or nothing) names no student.
        if (entry.name.empty()) continue;
        // An entry without a number is kept, though WithNumber can't find it.
        roster.entries.push_back(std::move(entry));
    }
    if (roster.entries.empty()) return Unusable("名簿に生徒が 1 人もいません。");
    return {std::move(roster), ""};
}

std::string ReadFailedProblem(const std::string& reason) {
    return "名簿を読んでいる途中で、システムがエラーを知らせてきました（システムの理由: " + reason +
           "）。";
}

template <typename Bytes>
RosterReadResult ReadFrom(Bytes& in) {
    try {
        QuizTextReader reader(in);
        if (reader.Encoding() == TextEncoding::Utf32Le ||
            reader.Encoding() == TextEncoding::Utf32Be)
            return Unusable(
                "UTF-32 の名簿は読めません。UTF-8 か Shift_JIS で保存し直してください。");
        std::string text;
        // The whole text is put together first, each line ended by one LF, because the separator
        // is chosen from all of it.
        for (QuizTextReader::Item item = reader.ReadLine(); !item.atEnd; item = reader.ReadLine())
            text += item.text + "\n";
        return RosterOf(ReadCsvRecords(text, CsvSeparatorOf(text)));
    } catch (const QuizTextReader::ItemTooLong&) {
        return Unusable("名簿の行が長すぎます。名簿の CSV ではないようです。");
    } catch (const QuizTextReader::TextTooLong&) {
        return Unusable("名簿が大きすぎます。名簿の CSV ではないようです。");
    } catch (const TextUnitSource::ReadFailed& failed) {
        return Unusable(ReadFailedProblem(failed.reason));
    } catch (const std::ios_base::failure& failure) {
        return Unusable(ReadFailedProblem(failure.what()));
    } catch (const std::bad_alloc&) {
        return Unusable("メモリが足りないため、名簿を読めません。");
    }
}

// Digits without the zeros before them; any other text as it is.
std::string_view WithoutLeadingZeros(std::string_view number) {
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return number;
    // "007" becomes "7"; "000" keeps its last digit and becomes "0", so a number never turns into
    // an empty text.
    const std::size_t start = number.find_first_not_of('0');
    return start == std::string_view::npos ? number.substr(number.size() - 1)
                                           : number.substr(start);
}

}  // namespace

// Every match is returned in file order, since two students may share a number. Numbers are
// compared as text, so their length can't overflow anything. The pointers lead into `entries` and
// hold only while the roster lives and its entries are unchanged.
std::vector<const RosterEntry*> Roster::WithNumber(std::string_view typed) const {
    std::vector<const RosterEntry*> found;
    if (typed.empty()) return found;
    for (const RosterEntry& entry : entries) {
        if (WithoutLeadingZeros(entry.number) == WithoutLeadingZeros(typed))
            found.push_back(&entry);
    }
    return found;
}

RosterReadResult ReadRoster(std::istream& in) { return ReadFrom(in); }

RosterReadResult ReadRoster(QuizFileBytes& in) { return ReadFrom(in); }

RosterReadResult ReadRosterFile(const std::filesystem::path& path, const QuizFileOpener& opener) {
    // Opening happens outside ReadFrom's own try, so running out of memory there is caught here.
    try {
        OpenedQuizFile opened = opener.Open(path);
        if (opened.bytes) return ReadRoster(*opened.bytes);
        return Unusable(FileOpenFailureText(opened.failure, opened.systemReason));
    } catch (const std::bad_alloc&) {
        return Unusable("メモリが足りないため、名簿を読めません。");
    }
}
