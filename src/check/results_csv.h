#pragma once

#include <string>

#include "check/results_summary.h"

// The students by quizzes as a table for a spreadsheet: a row a student (class, number, name),
// and for each quiz its first, best and last score and the number of tries. CSV as a
// spreadsheet on a Japanese system opens it: UTF-8 with a byte-order mark, CR LF, and a "'"
// before a text that starts like a formula, as the record files have it.
std::string ResultsReportCsv(const ResultsSummary& summary);
