/*
 * Builds the results table in one string, row by row. HeaderRow, StudentRow and RosterRow return
 * lists of finished cells, and AddRow joins each list into a line. All three walk summary.quizzes
 * in the same order and give four cells to a quiz, which keeps the scores under their headings.
 */
#include "check/results_csv.h"

#include "quiz/unicode_decoder.h"
#include "results/result_csv.h"

namespace {

// A text cell: bytes that are no UTF-8 become U+FFFD, and a formula stays text.
std::string TextCell(const std::string& text) { return CsvField(InertText(ValidUtf8(text))); }

// A missing score gives an empty cell, so it can't be mistaken for a real 0. Numbers don't go
// through TextCell: -5 is written as it is.
std::string ScoreCell(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) : std::string();
}

// Puts the cells down unchanged, so quoting must be done before: a comma in a raw title would
// shift the rest of the row.
void AddRow(std::string& table, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) table += ',';
        table += cells[i];
    }
    table += "\r\n";
}

std::vector<std::string> HeaderRow(const ResultsSummary& summary) {
    std::vector<std::string> cells = {"クラス", "出席番号", "名前"};
    for (const QuizSummary& quiz : summary.quizzes) {
        const std::string heading = quiz.title + "（" + quiz.quizFile + "）";
        // The order of these four must match the order in which AddTries pushes its cells.
        for (const char* figure : {" 最初", " 最高", " 最後", " 回数"})
            cells.push_back(TextCell(heading + figure));
    }
    return cells;
}

void AddTries(const StudentTries* tries, std::vector<std::string>& cells) {
    if (!tries) {
        // Four empty cells hold the place of an untried quiz. With two quizzes every row has 3 + 2
        // × 4 = 11 cells.
        cells.insert(cells.end(), 4, std::string());
        return;
    }
    cells.push_back(ScoreCell(tries->first));
    cells.push_back(ScoreCell(tries->best));
    cells.push_back(ScoreCell(tries->last));
    cells.push_back(std::to_string(tries->tries));
}

std::vector<std::string> StudentRow(const ResultsSummary& summary, const StudentSummary& student) {
    std::vector<std::string> cells = {TextCell(student.className), TextCell(student.number),
                                      TextCell(student.name)};
    for (const QuizSummary& quiz : summary.quizzes) {
        const auto found = quiz.students.find(student.key);
        AddTries(found == quiz.students.end() ? nullptr : &found->second, cells);
    }
    return cells;
}

std::vector<std::string> RosterRow(const ResultsSummary& summary,
                                   const RosterStudentProgress& student) {
    std::vector<std::string> cells = {TextCell(student.entry.className),
                                      TextCell(student.entry.number), TextCell(student.entry.name)};
    for (const QuizSummary& quiz : summary.quizzes)
        AddTries(TriesOf(summary, student, quiz), cells);
    return cells;
}

}  // namespace

std::string ResultsReportCsv(const ResultsSummary& summary) {
    return ResultsReportCsv(summary, nullptr);
}

std::string ResultsReportCsv(const ResultsSummary& summary, const RosterProgress* roster) {
    std::string table(kUtf8ByteOrderMark);
    AddRow(table, HeaderRow(summary));
    if (!roster) {
        for (const StudentSummary& student : summary.students)
            AddRow(table, StudentRow(summary, student));
        return table;
    }
    for (const RosterStudentProgress& student : roster->students)
        AddRow(table, RosterRow(summary, student));
    // The places are zero-based indexes into summary.students, so the roster must have been worked
    // out from this same summary.
    for (const int place : roster->notOnRoster)
        AddRow(table, StudentRow(summary, summary.students[static_cast<std::size_t>(place)]));
    return table;
}
