#pragma once

#include <vector>

#include "check/results_summary.h"
#include "results/roster.h"

// A class list held against a results folder: who has not done which quiz yet, and who the
// records name that the list does not.

// One student of the class list and what the records say of them.
struct RosterStudentProgress {
    RosterEntry entry;
    // The summary's students (places in ResultsSummary::students) the records mean by this
    // student: by class and number, or by the name evened when a record gives no number.
    std::vector<int> matched;
    std::vector<int> notDone;  // places in ResultsSummary::quizzes, in their order
};

struct RosterProgress {
    std::vector<RosterStudentProgress> students;  // in the order of the list
    std::vector<int> notOnRoster;                 // places in ResultsSummary::students
};

// A quiz counts as known when any record of the folder is of it. A record with a 出席番号 is the
// student of its class and number (7 is 07); one without is the student whose evened name is
// its evened name, when only one student of the list has that name.
RosterProgress CompareWithRoster(const ResultsSummary& summary, const Roster& roster);

// The tries of a listed student at a quiz, from the first of their matched students who has
// any; none when they have not done it.
const StudentTries* TriesOf(const ResultsSummary& summary, const RosterStudentProgress& student,
                            const QuizSummary& quiz);

// How the reports name a listed student: the class and number before the name.
std::string RosterHeading(const RosterEntry& entry);
