#pragma once

#include <ostream>
#include <string>

#include "check/results_roster.h"
#include "check/results_summary.h"

// The summary of a results folder for the teacher, as Japanese text; written as it goes, or made
// whole.
void WriteResultsReportText(const ResultsSummary& summary, std::ostream& out);
std::string ResultsReportText(const ResultsSummary& summary);

// The same with a class list held against it (none: as without one): who has not done which quiz
// yet, and the names the list does not hold.
void WriteResultsReportText(const ResultsSummary& summary, const RosterProgress* roster,
                            std::ostream& out);

// The same as one JSON object on one line, for tools; written as it goes, one student or quiz at
// a time, so that a summary of years of records needs no second copy of itself in memory.
void WriteResultsReportJson(const ResultsSummary& summary, std::ostream& out);
void WriteResultsReportJson(const ResultsSummary& summary, const RosterProgress* roster,
                            std::ostream& out);

// How the reports name a student: the class and number before the name when the records give
// them. Not yet made printable.
std::string StudentHeading(const StudentSummary& student);

// The share of the first tries that answered a question right, in whole percent.
int CorrectPercent(const QuestionFigures& question);
