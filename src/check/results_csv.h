#pragma once

#include <string>

#include "check/results_roster.h"
#include "check/results_summary.h"

// The students by quizzes as a table for a spreadsheet: a row a student (class, number, name),
// and for each quiz its first, best and last score and the number of tries. CSV as a
// spreadsheet on a Japanese system opens it: UTF-8 with a byte-order mark, CR LF, and a "'"
// before a text that starts like a formula, as the record files have it.
std::string ResultsReportCsv(const ResultsSummary& summary);

// The same with a class list held against it (none: as without one): a row for every listed
// student first, as the list names them, with empty cells where they have not done a quiz, then
// the students the list does not hold.
std::string ResultsReportCsv(const ResultsSummary& summary, const RosterProgress* roster);
