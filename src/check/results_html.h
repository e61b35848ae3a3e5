#pragma once

#include <string>

#include "check/results_summary.h"

// The summary of a results folder as one HTML page a teacher opens in a browser and prints: in
// Japanese, with no script and nothing fetched from elsewhere. A table of students by quizzes
// with their scores, and for each quiz a bar chart (inline SVG) of the most-missed questions.
std::string ResultsReportHtml(const ResultsSummary& summary);
