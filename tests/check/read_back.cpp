/*
 * Runs a quiz file through the program's own reader and copies the filled table into plain values
 * that tests can compare and print.
 */
#include "tests/check/read_back.h"

#include <memory>

#include "quiz/escape_expansion.h"
#include "quiz/quiz_file_reader.h"

namespace {

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

ReadBackQuiz ReadBack(const std::filesystem::path& file) {
    auto table = std::make_unique<QuestionTable>();
    const QuizReadResult read = ReadQuizFile(file, *table);
    ReadBackQuiz quiz;
    quiz.loaded = read.outcome == ReadOutcome::Loaded;
    quiz.withoutProblems = read.problems.empty();
    quiz.title = read.title;
    quiz.encoding = read.encoding;
    for (std::size_t q = 0; q < read.questionLines.size(); ++q) {
        // The table counts questions from 1: questionLines[0] belongs to record 1.
        const QuestionRecord& record = (*table)[static_cast<int>(q) + 1];
        ReadBackQuestion question;
        // Dropping each CR leaves "\n" as the line break: "a\r\nb" compares as "a\nb".
        question.text = WithoutCarriageReturns(ExpandEscapes(record.QuestionText).text);
        question.points = record.Points;
        // Choices count from 1 too, so slot 0 is never copied.
        for (int i = 1; i <= record.ChoiceCount; ++i) {
            question.lines.push_back(record.Choices[static_cast<std::size_t>(i)]);
        }
        quiz.questions.push_back(std::move(question));
    }
    return quiz;
}

// GoogleTest finds this through the argument's type when it prints a failed comparison.
void PrintTo(const ReadBackQuestion& question, std::ostream* out) {
    *out << "{\"" << question.text << "\", " << question.points << " points:";
    for (const std::string& line : question.lines) *out << " \"" << line << "\"";
    *out << "}";
}
