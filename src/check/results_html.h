#pragma once

#include <string>

#include "check/results_roster.h"
#include "check/results_summary.h"

// The summary of a results folder as one HTML page a teacher opens in a browser and prints: in
// Japanese, with no script and nothing fetched from elsewhere. A table of students by quizzes
// with their scores, and for each quiz a bar chart (inline SVG) of the most-missed questions.
std::string ResultsReportHtml(const ResultsSummary& summary);

// The same with a class list held against it (none: as without one): a table of the listed
// students by quizzes with 「未」 where a student has not done a quiz yet, and the names the list
// does not hold.
std::string ResultsReportHtml(const ResultsSummary& summary, const RosterProgress* roster);
