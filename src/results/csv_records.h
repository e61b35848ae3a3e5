#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text as RFC 4180 reads it: fields may be quoted, and a quoted field may
// hold separators (commas, or what the text separates its fields by), doubled quotes and line
// breaks.
struct CsvRecord {
    int line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
    // How many fields the record has, also those past the ones kept (see ForEachCsvRecord).
    std::size_t fieldCount = 0;
    // A quote where none may stand, text after a closing quote, or a quote never closed. The
    // fields are then what could be made of it, and the record should not be trusted.
    bool broken = false;
};

// The separator of a spreadsheet saved as text, as its first line shows: tab (Excel's "Unicode
// text"), then semicolon (Excel's CSV in much of Europe), then comma. Quoted text does not count.
char CsvSeparatorOf(std::string_view text);

// Every record of the text, in order; CR LF and a lone LF both end a record, and an empty line
// is no record. A byte-order mark at the start is not part of the first field.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text, char separator = ',');

// The same one record at a time, so that only one record is held however long the text is; a
// record keeps at most `keptFields` fields, so that a line of nothing but separators cannot make
// millions of them. `take` returns false to stop.
void ForEachCsvRecord(std::string_view text, std::size_t keptFields,
                      const std::function<bool(CsvRecord&)>& take, char separator = ',');
