#include "check/results_csv.h"

#include "quiz/unicode_decoder.h"
#include "results/result_csv.h"

namespace {

// A text cell: bytes that are no UTF-8 become U+FFFD, and a formula stays text.
std::string TextCell(const std::string& text) { return CsvField(InertText(ValidUtf8(text))); }

std::string ScoreCell(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) : std::string();
}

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
        for (const char* figure : {" 最初", " 最高", " 最後", " 回数"})
            cells.push_back(TextCell(heading + figure));
    }
    return cells;
}

std::vector<std::string> StudentRow(const ResultsSummary& summary, const StudentSummary& student) {
    std::vector<std::string> cells = {TextCell(student.className), TextCell(student.number),
                                      TextCell(student.name)};
    for (const QuizSummary& quiz : summary.quizzes) {
        const auto found = quiz.students.find(student.key);
        if (found == quiz.students.end()) {
            cells.insert(cells.end(), 4, std::string());
            continue;
        }
        const StudentTries& tries = found->second;
        cells.push_back(ScoreCell(tries.first));
        cells.push_back(ScoreCell(tries.best));
        cells.push_back(ScoreCell(tries.last));
        cells.push_back(std::to_string(tries.tries));
    }
    return cells;
}

}  // namespace

std::string ResultsReportCsv(const ResultsSummary& summary) {
    std::string table(kUtf8ByteOrderMark);
    AddRow(table, HeaderRow(summary));
    for (const StudentSummary& student : summary.students)
        AddRow(table, StudentRow(summary, student));
    return table;
}
