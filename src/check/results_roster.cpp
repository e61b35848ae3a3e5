/*
 * Matches the students found in the records to a class list, then works out what each listed
 * student has yet to do. The matching must be complete first, because TriesOf looks through all of
 * a student's matches. Results are places in the summary's vectors, so they hold only for that
 * summary in its order.
 */
#include "check/results_roster.h"

#include <algorithm>

#include "results/result_file_name.h"

namespace {

// The listed student a record's class and number mean, or -1.
int ByNumber(const Roster& roster, const StudentSummary& student) {
    for (const RosterEntry* entry : roster.WithNumber(student.number)) {
        // The same number may occur in several classes, so the class must be equal too. The
        // subtraction turns the entry's address into its place in roster.entries.
        if (entry->className == student.className)
            return static_cast<int>(entry - roster.entries.data());
    }
    return -1;
}

// The one listed student whose evened name is the record's, or -1 when none or several.
int ByName(const std::vector<std::string>& evenedNames, const StudentSummary& student) {
    const std::string evened = EvenedName(student.name);
    const auto first = std::find(evenedNames.begin(), evenedNames.end(), evened);
    if (first == evenedNames.end()) return -1;
    // With two listed students of one evened name, guessing could credit the wrong one, so the
    // record's student goes to notOnRoster.
    if (std::find(first + 1, evenedNames.end(), evened) != evenedNames.end()) return -1;
    return static_cast<int>(first - evenedNames.begin());
}

}  // namespace

RosterProgress CompareWithRoster(const ResultsSummary& summary, const Roster& roster) {
    RosterProgress progress;
    std::vector<std::string> evenedNames;
    for (const RosterEntry& entry : roster.entries) {
        // One per entry in list order, so a place in the roster is also the place here and in
        // evenedNames.
        progress.students.push_back({entry, {}, {}});
        evenedNames.push_back(EvenedName(entry.name));
    }
    for (std::size_t i = 0; i < summary.students.size(); ++i) {
        const StudentSummary& student = summary.students[i];
        // A number that matches nobody is not tried again by name.
        const int listed =
            student.number.empty() ? ByName(evenedNames, student) : ByNumber(roster, student);
        if (listed < 0) {
            progress.notOnRoster.push_back(static_cast<int>(i));
        } else {
            // One listed student may collect several, say one from records with a number and one
            // from records without.
            progress.students[static_cast<std::size_t>(listed)].matched.push_back(
                static_cast<int>(i));
        }
    }
    for (RosterStudentProgress& student : progress.students) {
        for (std::size_t q = 0; q < summary.quizzes.size(); ++q) {
            if (!TriesOf(summary, student, summary.quizzes[q]))
                student.notDone.push_back(static_cast<int>(q));
        }
    }
    return progress;
}

const StudentTries* TriesOf(const ResultsSummary& summary, const RosterStudentProgress& student,
                            const QuizSummary& quiz) {
    for (const int matched : student.matched) {
        const auto found =
            quiz.students.find(summary.students[static_cast<std::size_t>(matched)].key);
        // Points into the quiz's map, so it is valid only as long as the summary.
        if (found != quiz.students.end()) return &found->second;
    }
    return nullptr;
}

std::string RosterHeading(const RosterEntry& entry) {
    const std::string inClass = entry.className.empty() ? "" : entry.className + " ";
    return inClass + entry.number + " 番 " + entry.name;
}
