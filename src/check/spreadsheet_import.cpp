/*
 * Turns decoded CSV or tab-separated text into quiz questions in two passes. The text is first
 * split into rows of cells, each row knowing the line it starts on. The first row is then tried as
 * a header, and each remaining row that isn't blank becomes a question, its cells given their
 * meaning by the header or, without one, by position. A row with unusable points goes to the
 * quiz's skipped list instead, and the rows after it are still read.
 */
#include "check/spreadsheet_import.h"

#include <optional>
#include <string_view>
#include <vector>

#include "quiz/ascii_case.h"
#include "quiz/quiz_format.h"
#include "results/csv_records.h"
#include "results/result_csv.h"

namespace {

struct Row {
    // Counted from 1 in the text, not in rows, since a quoted cell can span lines.
    int line = 0;  // where the row starts
    std::vector<std::string> cells;
};

// Rows as RFC 4180 has them: a quoted cell may hold delimiters, line breaks and doubled quotes.
std::vector<Row> ReadRows(std::string_view text, char delimiter) {
    std::vector<Row> rows;
    Row row{1, {}};
    std::string cell;
    int line = 1;
    std::size_t i = 0;
    auto endRow = [&] {
        // A moved-from string has no guaranteed content, so the clear is what makes the next cell
        // start empty, as the quote test below needs.
        row.cells.push_back(std::move(cell));
        cell.clear();
        rows.push_back(std::move(row));
        row = Row{line, {}};
    };
    while (i < text.size()) {
        // A quote opens a quoted cell only at the cell's start; in 5"x it is an ordinary
        // character.
        if (text[i] == '"' && cell.empty()) {
            // Up to the closing quote; what follows it before the delimiter is kept as typed.
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    // A doubled quote stands for one and the cell goes on: "a""b" gives a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    if (text[i] == '\n') ++line;
                    cell += text[i];
                }
            }
            continue;
        }
        const char c = text[i++];
        if (c == delimiter) {
            row.cells.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            // Counted before endRow, which stamps the next row with the current line.
            ++line;
            endRow();
        } else {
            cell += c;
        }
    }
    // Ends a last row that has no line break after it; text ending in a break gains no extra row.
    if (!cell.empty() || !row.cells.empty()) endRow();
    return rows;
}

enum class Column { Other, Question, Answer, Wrong, Points };

// The result is a view into the argument, so it must not outlive that string.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A column's name, Japanese or English, with any number after it ("誤答2", "Wrong 3").
Column ColumnNamed(std::string_view cell) {
    std::string name = LoweredAscii(Trimmed(cell));
    // Digits and spaces go from the end only, so "Wrong 3" becomes "wrong" while "correct answer"
    // keeps its inner space. The rest must then match a name exactly.
    while (!name.empty() && ((name.back() >= '0' && name.back() <= '9') || name.back() == ' ')) {
        name.pop_back();
    }
    for (const char* n : {"問題", "問題文", "question", "questions"}) {
        if (name == n) return Column::Question;
    }
    for (const char* n : {"正解", "答え", "解答", "answer", "correct", "correct answer"}) {
        if (name == n) return Column::Answer;
    }
    for (const char* n : {"誤答", "選択肢", "wrong", "wrong answer", "choice", "distractor"}) {
        if (name == n) return Column::Wrong;
    }
    for (const char* n : {"配点", "点数", "points", "score"}) {
        if (name == n) return Column::Points;
    }
    return Column::Other;
}

// The columns a first row names; empty when it names no question and answer columns.
std::vector<Column> HeaderColumns(const Row& first) {
    std::vector<Column> columns;
    bool question = false;
    bool answer = false;
    for (const std::string& cell : first.cells) {
        columns.push_back(ColumnNamed(cell));
        question = question || columns.back() == Column::Question;
        answer = answer || columns.back() == Column::Answer;
    }
    // An empty result makes the caller treat the first row as a question, so both names are
    // required before that row is given up as a header.
    if (!question || !answer) return {};
    return columns;
}

bool IsBlankRow(const Row& row) {
    for (const std::string& cell : row.cells) {
        if (!Trimmed(cell).empty()) return false;
    }
    return true;
}

// Points have no place here: without a header, the third cell and those after it are wrong
// answers, even when they hold numbers.
Column PlainColumn(std::size_t index) {
    if (index == 0) return Column::Question;
    return index == 1 ? Column::Answer : Column::Wrong;
}

// One row as a question; the skipped reason when its points are no whole number.
std::optional<ImportedQuestion> QuestionOfRow(const Row& row, const std::vector<Column>& header,
                                              ImportedQuiz& quiz) {
    ImportedQuestion question;
    question.where = std::to_string(row.line) + " 行目";
    question.order = row.line;
    std::string answer;
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        // As a spreadsheet shows it: a cell the export kept from being a formula loses its "'".
        const std::string cell = TextAsWritten(row.cells[i]);
        // Cells beyond the header's last column have no name to go by and are ignored.
        const Column column = header.empty()      ? PlainColumn(i)
                              : i < header.size() ? header[i]
                                                  : Column::Other;
        if (column == Column::Question) {
            question.text = cell;
        } else if (column == Column::Answer) {
            answer = cell;
        } else if (column == Column::Wrong && !Trimmed(cell).empty()) {
            wrong.push_back(cell);
        } else if (column == Column::Points && !Trimmed(cell).empty()) {
            const std::optional<std::int16_t> points = ParsePoints(cell);
            if (!points) {
                // Blank points never get here and leave the question's default; other text that
                // fails to parse drops the whole row, with its line given in the reason.
                quiz.skipped.push_back(
                    {question.where, "配点「" + cell + "」が整数（-32768～32767）ではありません。",
                     row.line});
                return std::nullopt;
            }
            question.points = *points;
        }
    }
    // With no wrong answers there is nothing to choose from, so a row of just question and answer
    // becomes a typed question.
    question.typed = wrong.empty();
    if (!answer.empty()) question.answers.push_back(answer);
    question.answers.insert(question.answers.end(), wrong.begin(), wrong.end());
    // The right answer stands first in the list. Without one, a wrong answer would take that
    // place, so the list is emptied and the question goes on with no answers.
    if (answer.empty()) question.answers.clear();
    return question;
}

}  // namespace

ImportedQuiz ImportSpreadsheet(const std::string& text) {
    ImportedQuiz quiz;
    std::vector<Row> rows = ReadRows(text, CsvSeparatorOf(text));
    std::vector<Column> header;
    if (!rows.empty()) header = HeaderColumns(rows.front());
    for (std::size_t r = header.empty() ? 0 : 1; r < rows.size(); ++r) {
        // Blank rows are passed over without an entry in the skipped list.
        if (IsBlankRow(rows[r])) continue;
        if (std::optional<ImportedQuestion> question = QuestionOfRow(rows[r], header, quiz)) {
            quiz.questions.push_back(std::move(*question));
        }
    }
    return quiz;
}
