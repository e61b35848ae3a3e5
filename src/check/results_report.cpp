#include "check/results_report.h"

#include <sstream>

#include "check/printable_text.h"
#include "quiz/unicode_decoder.h"

namespace {

std::string ScoreWords(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) + " 点" : "なし";
}

nlohmann::json ScoreJson(const std::optional<std::int64_t>& score) {
    return score ? nlohmann::json(*score) : nlohmann::json(nullptr);
}

std::string QuizHeading(const QuizSummary& quiz) {
    return PrintableText(ValidUtf8(quiz.quizFile)) + "（" + PrintableText(ValidUtf8(quiz.title)) +
           "）";
}

void WriteFilesRead(const ResultsSummary& summary, std::ostream& text) {
    text << PrintableText(ValidUtf8(summary.folder)) << ": 記録 " << summary.records
         << " 件（記録のファイル " << summary.files.size() << " 個、生徒 "
         << summary.students.size() << " 人）\n";
    for (const std::string& file : summary.foreignFiles) {
        text << "  " << PrintableText(ValidUtf8(file))
             << ": ブリモラの記録ではないため、読みませんでした\n";
    }
    if (summary.skippedCount > 0) {
        text << "  読まなかった行: " << summary.skippedCount << " 行\n";
    }
    for (const SkippedLine& line : summary.skipped) {
        text << "    " << PrintableText(ValidUtf8(line.file));
        if (line.line > 0) text << " " << line.line << " 行目";
        text << ": " << line.reason << "\n";
    }
}

void WriteStudents(const ResultsSummary& summary, std::ostream& text) {
    text << "\n生徒ごとの結果（回数、最高、最後）:\n";
    for (const std::string& student : summary.students) {
        text << "  " << PrintableText(ValidUtf8(student)) << "\n";
        for (const QuizSummary& quiz : summary.quizzes) {
            const auto found = quiz.students.find(student);
            if (found == quiz.students.end()) continue;
            const StudentTries& tries = found->second;
            text << "    " << QuizHeading(quiz) << ": " << tries.tries << " 回、最高 "
                 << ScoreWords(tries.best) << "、最後 " << ScoreWords(tries.last) << "\n";
        }
    }
}

void WriteMissed(const ResultsSummary& summary, std::ostream& text) {
    text << "\n問題ごとの間違い（間違えた生徒の多い順）:\n";
    for (const QuizSummary& quiz : summary.quizzes) {
        text << "  " << QuizHeading(quiz) << "\n";
        if (quiz.missed.empty()) text << "    間違えた問題はありません\n";
        for (const MissedQuestionCount& question : quiz.missed) {
            text << "    " << question.number << " 問目 " << question.students << " 人（"
                 << question.misses << " 回）: " << PrintableText(ValidUtf8(question.text)) << "\n";
        }
    }
}

}  // namespace

std::string ResultsReportText(const ResultsSummary& summary) {
    std::ostringstream text;
    WriteFilesRead(summary, text);
    if (summary.records > 0) {
        WriteStudents(summary, text);
        WriteMissed(summary, text);
    }
    return text.str();
}

nlohmann::json ResultsReportJson(const ResultsSummary& summary) {
    nlohmann::json report;
    report["folder"] = summary.folder;
    report["records"] = summary.records;
    report["files"] = summary.files;
    report["foreignFiles"] = summary.foreignFiles;
    nlohmann::json skipped = nlohmann::json::array();
    for (const SkippedLine& line : summary.skipped) {
        skipped.push_back({{"file", line.file}, {"line", line.line}, {"reason", line.reason}});
    }
    report["skippedLines"] = skipped;
    report["skippedCount"] = summary.skippedCount;
    nlohmann::json students = nlohmann::json::array();
    for (const std::string& student : summary.students) {
        nlohmann::json quizzes = nlohmann::json::array();
        for (const QuizSummary& quiz : summary.quizzes) {
            const auto found = quiz.students.find(student);
            if (found == quiz.students.end()) continue;
            quizzes.push_back({{"quizFile", quiz.quizFile},
                               {"tries", found->second.tries},
                               {"best", ScoreJson(found->second.best)},
                               {"last", ScoreJson(found->second.last)}});
        }
        students.push_back({{"name", student}, {"quizzes", quizzes}});
    }
    report["students"] = students;
    nlohmann::json quizzes = nlohmann::json::array();
    for (const QuizSummary& quiz : summary.quizzes) {
        nlohmann::json missed = nlohmann::json::array();
        for (const MissedQuestionCount& question : quiz.missed) {
            missed.push_back({{"number", question.number},
                              {"text", question.text},
                              {"students", question.students},
                              {"misses", question.misses}});
        }
        quizzes.push_back({{"quizFile", quiz.quizFile},
                           {"title", quiz.title},
                           {"students", quiz.students.size()},
                           {"missed", missed}});
    }
    report["quizzes"] = quizzes;
    return report;
}
