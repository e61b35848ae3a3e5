#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/quiz_file_bytes.h"
#include "quiz/quiz_file_opener.h"

// One student of a class list.
struct RosterEntry {
    std::string number;     // 出席番号, as the list has it
    std::string name;       // 名前
    std::string className;  // クラス; empty when the list gives none

    bool operator==(const RosterEntry&) const = default;
};

// A class list a teacher keeps as CSV or as tab-separated text (from Excel, whose "Unicode text"
// is UTF-16 with tabs, or by hand): 出席番号 and 名前, and optionally クラス, one student a row.
// The separator is the one the first line uses (CsvSeparatorOf). A first row of column names
// (出席番号/番号/number, 名前/氏名/name, クラス/組/class, in any order) says which column is
// which; without one the columns are number, name and class in that order.
struct Roster {
    std::vector<RosterEntry> entries;

    // The students whose number is `typed` (digits compared without their leading zeros, so that
    // 7 is 07); more than one where the list holds several classes.
    std::vector<const RosterEntry*> WithNumber(std::string_view typed) const;

    bool operator==(const Roster&) const = default;
};

struct RosterReadResult {
    std::optional<Roster> roster;  // none when the list cannot be used
    std::string problem;           // why, in Japanese, when there is no roster
};

// Reads the class list in any encoding a quiz file may have (code page 932, as Excel saves CSV
// on a Japanese system, UTF-8 and UTF-16 with or without a byte-order mark). A row with neither
// number nor name is passed over; a list without a single student, or whose header has no name
// or no number column, cannot be used.
RosterReadResult ReadRosterFile(const std::filesystem::path& path,
                                const QuizFileOpener& opener = {});

// The same, from bytes already open (tests use this).
RosterReadResult ReadRoster(std::istream& in);
RosterReadResult ReadRoster(QuizFileBytes& in);
