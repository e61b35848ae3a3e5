#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a CSV text as RFC 4180 reads it: fields may be quoted, and a quoted field may
// hold commas, doubled quotes and line breaks.
struct CsvRecord {
    int line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
    // A quote where none may stand, text after a closing quote, or a quote never closed. The
    // fields are then what could be made of it, and the record should not be trusted.
    bool broken = false;
};

// Every record of the text, in order; CR LF and a lone LF both end a record, and an empty line
// is no record. A byte-order mark at the start is not part of the first field.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text);
