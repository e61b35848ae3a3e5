/*
 * Turns a finished ResultsSummary into Japanese text or into one line of JSON, both written to a
 * stream part by part. The text helpers pass names, titles and answers through Printable, while
 * the JSON helpers leave strings as they are and let Dump escape them. A student's tries are kept
 * with the quizzes, so both forms walk the quizzes and look the student up by key. The roster
 * parts hold places in the summary's vectors, so a RosterProgress must be passed with the summary
 * it was made from.
 */
#include "check/results_report.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "check/printable_text.h"
#include "quiz/unicode_decoder.h"

namespace {

const char* const kFewStudentsNote = "人数が少ないため参考値です";

std::string Printable(const std::string& text) { return PrintableText(ValidUtf8(text)); }

// No score is not the same as zero: a quiz without points to be had gives なし, a score of 0 gives
// "0 点".
std::string ScoreWords(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) + " 点" : "なし";
}

// null stands for no score, so that a tool can tell it from a real 0.
nlohmann::json ScoreJson(const std::optional<std::int64_t>& score) {
    return score ? nlohmann::json(*score) : nlohmann::json(nullptr);
}

// Both parts are needed to tell quizzes apart: the summary keys them by file and title together,
// so one file whose title changed appears as two quizzes.
std::string QuizHeading(const QuizSummary& quiz) {
    return Printable(quiz.quizFile) + "（" + Printable(quiz.title) + "）";
}

// The words for an empty answer stand without 「」, so they cannot be taken for an answer that reads
// the same.
std::string AnswerWords(const std::string& answer) {
    return answer.empty() ? "（選ばず）" : "「" + Printable(answer) + "」";
}

void WriteFilesRead(const ResultsSummary& summary, std::ostream& text) {
    text << Printable(summary.folder) << ": 記録 " << summary.records << " 件（記録のファイル "
         << summary.files.size() << " 個、生徒 " << summary.students.size() << " 人）\n";
    for (const std::string& file : summary.foreignFiles)
        text << "  " << Printable(file) << ": ブリモラの記録ではないため、読みませんでした\n";
    // The count may be larger than the list below it, because the summary names only the first few
    // skipped lines of each file.
    if (summary.skippedCount > 0) text << "  読まなかった行: " << summary.skippedCount << " 行\n";
    for (const SkippedLine& line : summary.skipped) {
        text << "    " << Printable(line.file);
        if (line.line > 0) text << " " << line.line << " 行目";
        text << ": " << line.reason << "\n";
    }
}

// What looks wrong about where a try came from, in one line each.
void WriteSourceFlags(const ResultsSummary& summary, const StudentTries& tries,
                      std::ostream& text) {
    for (const TrySource& source : tries.sources) {
        // Only the owner is looked at here; a name that does not fit its file is told once per
        // student, through filesOfOthers in WriteStudent.
        if (!source.ownerNotTheLogin) continue;
        text << "      注意: " << Printable(FileOf(summary, source)) << " の持ち主（"
             << Printable(OtherOwnerOf(summary, source)) << "）が、記録の名前と違います\n";
    }
}

void WriteStudent(const ResultsSummary& summary, const StudentSummary& student,
                  std::ostream& text) {
    text << "  " << Printable(StudentHeading(student)) << "\n";
    for (const std::string& name : student.otherNames)
        text << "    別の書き方: " << Printable(name) << "\n";
    for (const std::string& file : student.filesOfOthers)
        text << "    注意: ほかの名前のファイルに記録があります: " << Printable(file) << "\n";
    for (const QuizSummary& quiz : summary.quizzes) {
        // Looked up by key and not by name, since two students may share a name. A quiz the
        // student has not tried gets no line here; only the roster part lists what is still to do.
        const auto found = quiz.students.find(student.key);
        if (found == quiz.students.end()) continue;
        const StudentTries& tries = found->second;
        text << "    " << QuizHeading(quiz) << ": " << tries.tries << " 回、最初 "
             << ScoreWords(tries.first) << "、最高 " << ScoreWords(tries.best) << "、最後 "
             << ScoreWords(tries.last) << "\n";
        WriteSourceFlags(summary, tries, text);
    }
}

void WriteStudents(const ResultsSummary& summary, std::ostream& text) {
    text << "\n生徒ごとの結果（回数、最初、最高、最後）:\n";
    for (const StudentSummary& student : summary.students) WriteStudent(summary, student, text);
}

void WriteQuestionFigures(const QuizSummary& quiz, std::ostream& text) {
    text << "  " << QuizHeading(quiz) << ": 生徒 " << quiz.students.size() << " 人";
    if (static_cast<int>(quiz.students.size()) < kFewStudents)
        text << "（" << kFewStudentsNote << "）";
    text << "\n";
    // firstTries can be below the number of students above: a first try with fewer questions does
    // not count for the later ones. If 8 students first met 5 questions and 2 met 6, question 6 is
    // out of 2.
    for (const QuestionFigures& question : quiz.questions) {
        text << "    " << question.number << " 問目 正答率 " << CorrectPercent(question) << "%（"
             << question.firstTries << " 人中 " << question.right << " 人）\n";
        // An empty list does not mean that nobody was wrong, since older records keep no answers.
        // For the same reason, and because the list is cut to the most given ones, its counts may
        // add up to less than the wrong first tries.
        if (question.wrongAnswers.empty()) continue;
        text << "      多かった間違い:";
        for (const WrongAnswerCount& wrong : question.wrongAnswers)
            text << " " << AnswerWords(wrong.answer) << " " << wrong.students << " 人";
        text << "\n";
    }
}

void WriteRates(const ResultsSummary& summary, std::ostream& text) {
    text << "\n問題ごとの正答率（最初の回）:\n";
    for (const QuizSummary& quiz : summary.quizzes) WriteQuestionFigures(quiz, text);
}

// Counts over every try, unlike the rates above, which use first tries only. A student who misses
// question 3 in two tries adds 1 人 and 2 回. Questions are told apart by number and text, so a
// reworded question may show its number twice.
void WriteMissed(const ResultsSummary& summary, std::ostream& text) {
    text << "\n問題ごとの間違い（間違えた生徒の多い順）:\n";
    for (const QuizSummary& quiz : summary.quizzes) {
        text << "  " << QuizHeading(quiz) << "\n";
        if (quiz.missed.empty()) text << "    間違えた問題はありません\n";
        for (const MissedQuestionCount& question : quiz.missed) {
            text << "    " << question.number << " 問目 " << question.students << " 人（"
                 << question.misses << " 回）: " << Printable(question.text) << "\n";
        }
    }
}

void WriteNotDone(const ResultsSummary& summary, const RosterStudentProgress& student,
                  std::ostream& text) {
    text << "  " << Printable(RosterHeading(student.entry)) << ": ";
    if (student.notDone.empty()) {
        text << "すべて済み\n";
        return;
    }
    bool first = true;
    // Each number is a place in summary.quizzes, valid only while that vector keeps its order.
    for (const int quiz : student.notDone) {
        if (!first) text << "、";
        first = false;
        text << QuizHeading(summary.quizzes[static_cast<std::size_t>(quiz)]);
    }
    text << "\n";
}

void WriteRoster(const ResultsSummary& summary, const RosterProgress& roster, std::ostream& text) {
    text << "\n名簿の生徒ごとの、まだしていない問題:\n";
    // Without a record no quiz is known, and "done" would say what nobody did.
    if (summary.quizzes.empty()) {
        text << "  まだ記録がないため、まだしていない問題はわかりません\n";
        // Leaving here drops no unlisted name: each record adds both a student and a quiz, so
        // without quizzes there are no students either.
        return;
    }
    for (const RosterStudentProgress& student : roster.students)
        WriteNotDone(summary, student, text);
    if (roster.notOnRoster.empty()) return;
    text << "\n名簿にない名前:\n";
    for (const int student : roster.notOnRoster)
        text << "  "
             << Printable(StudentHeading(summary.students[static_cast<std::size_t>(student)]))
             << "\n";
}

// One value of the report, as the report's one line writes it.
void Dump(const nlohmann::json& value, std::ostream& out) {
    out << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json SourcesJson(const ResultsSummary& summary, const StudentTries& tries) {
    nlohmann::json sources = nlohmann::json::array();
    for (const TrySource& source : tries.sources) {
        nlohmann::json one = {{"file", FileOf(summary, source)},
                              {"computer", ComputerOf(summary, source)},
                              {"tries", source.tries},
                              {"nameMatchesFile", !source.nameNotTheFiles}};
        // The key is there only when the owner differs from a name that is a login. Its absence
        // does not say that the owner matched: the owner may be unknown, or the name may be no
        // login.
        if (source.ownerNotTheLogin) one["fileOwner"] = OtherOwnerOf(summary, source);
        sources.push_back(std::move(one));
    }
    return sources;
}

// One student's tries at one quiz, with its keys in the order a JSON object of the library
// writes them (sorted), written as it goes: years of records hold a student's tries at every
// quiz, and an object made of each costs more than reading the records did.
void WriteTriesJson(const ResultsSummary& summary, const QuizSummary& quiz,
                    const StudentTries& tries, std::ostream& out) {
    // The braces, commas and key order are kept by hand here, so a new key must go in at its place
    // in the alphabet and bring its own comma.
    out << "{\"best\":";
    Dump(ScoreJson(tries.best), out);
    out << ",\"first\":";
    Dump(ScoreJson(tries.first), out);
    out << ",\"last\":";
    Dump(ScoreJson(tries.last), out);
    out << ",\"quizFile\":";
    Dump(quiz.quizFile, out);
    out << ",\"sources\":";
    Dump(SourcesJson(summary, tries), out);
    out << ",\"title\":";
    Dump(quiz.title, out);
    out << ",\"tries\":" << tries.tries << '}';
}

void WriteStudentJson(const ResultsSummary& summary, const StudentSummary& student,
                      std::ostream& out) {
    out << "{\"class\":";
    Dump(student.className, out);
    out << ",\"filesOfOthers\":";
    Dump(student.filesOfOthers, out);
    out << ",\"name\":";
    Dump(student.name, out);
    out << ",\"number\":";
    Dump(student.number, out);
    out << ",\"otherNames\":";
    Dump(student.otherNames, out);
    out << ",\"quizzes\":[";
    // A flag and not the loop's position decides on the comma, because quizzes the student has not
    // tried are passed over and the first one written may be the third of the summary.
    bool first = true;
    for (const QuizSummary& quiz : summary.quizzes) {
        const auto found = quiz.students.find(student.key);
        if (found == quiz.students.end()) continue;
        if (!first) out << ',';
        first = false;
        WriteTriesJson(summary, quiz, found->second, out);
    }
    out << "]}";
}

nlohmann::json QuizJson(const QuizSummary& quiz) {
    // Started as an array, because a default json value is null: a quiz without missed questions
    // must give [] and not null.
    nlohmann::json missed = nlohmann::json::array();
    for (const MissedQuestionCount& question : quiz.missed) {
        missed.push_back({{"number", question.number},
                          {"text", question.text},
                          {"students", question.students},
                          {"misses", question.misses}});
    }
    nlohmann::json questions = nlohmann::json::array();
    for (const QuestionFigures& question : quiz.questions) {
        nlohmann::json wrong = nlohmann::json::array();
        for (const WrongAnswerCount& answer : question.wrongAnswers)
            wrong.push_back({{"answer", answer.answer}, {"students", answer.students}});
        questions.push_back({{"number", question.number},
                             {"firstTries", question.firstTries},
                             {"right", question.right},
                             {"wrongAnswers", wrong}});
    }
    // The library sorts an object's keys, so the order here does not reach the output. "students"
    // is only their number; the tries themselves are written with each student.
    return {{"quizFile", quiz.quizFile},
            {"title", quiz.title},
            {"students", quiz.students.size()},
            {"fewStudents", static_cast<int>(quiz.students.size()) < kFewStudents},
            {"missed", missed},
            {"questions", questions}};
}

nlohmann::json RosterStudentJson(const ResultsSummary& summary,
                                 const RosterStudentProgress& student) {
    nlohmann::json notDone = nlohmann::json::array();
    for (const int place : student.notDone) {
        const QuizSummary& quiz = summary.quizzes[static_cast<std::size_t>(place)];
        notDone.push_back({{"quizFile", quiz.quizFile}, {"title", quiz.title}});
    }
    return {{"class", student.entry.className},
            {"number", student.entry.number},
            {"name", student.entry.name},
            {"notDone", notDone}};
}

// With no quiz known, every notDone is empty, just as for a student who has done them all. The
// text report has a sentence for that case; a reader of the JSON has to look at whether "quizzes"
// is empty.
nlohmann::json RosterJson(const ResultsSummary& summary, const RosterProgress& roster) {
    nlohmann::json students = nlohmann::json::array();
    for (const RosterStudentProgress& student : roster.students)
        students.push_back(RosterStudentJson(summary, student));
    nlohmann::json notOnRoster = nlohmann::json::array();
    for (const int place : roster.notOnRoster) {
        const StudentSummary& student = summary.students[static_cast<std::size_t>(place)];
        notOnRoster.push_back(
            {{"class", student.className}, {"number", student.number}, {"name", student.name}});
    }
    return {{"students", students}, {"notOnRoster", notOnRoster}};
}

// A JSON array written one element at a time.
template <typename Items, typename Element>
void WriteArray(const Items& items, std::ostream& out, const Element& element) {
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out << ',';
        first = false;
        // The value made for one item is gone before the next is made, so only one element is held
        // as json at a time.
        Dump(element(item), out);
    }
    out << ']';
}

}  // namespace

// The class is shown only together with a number: class "1-A", number "7" and name "Hana" give
// "1-A 7 番 Hana", but without the number just "Hana".
std::string StudentHeading(const StudentSummary& student) {
    if (student.number.empty()) return student.name;
    const std::string inClass = student.className.empty() ? "" : student.className + " ";
    return inClass + student.number + " 番 " + student.name;
}

// Doubling both sides lets the half be added without fractions: 2 right of 3 gives (400 + 3) / 6 =
// 67, and 1 of 8, exactly 12.5, gives (200 + 8) / 16 = 13. A question without first tries gives 0,
// which also keeps the division from being by zero.
int CorrectPercent(const QuestionFigures& question) {
    if (question.firstTries == 0) return 0;
    // Rounded half up, in whole numbers only.
    return (question.right * 200 + question.firstTries) / (question.firstTries * 2);
}

void WriteResultsReportText(const ResultsSummary& summary, std::ostream& text) {
    WriteResultsReportText(summary, nullptr, text);
}

void WriteResultsReportText(const ResultsSummary& summary, const RosterProgress* roster,
                            std::ostream& text) {
    // Written even when there are no records, as the foreign files and skipped lines may be what
    // explains why.
    WriteFilesRead(summary, text);
    if (summary.records > 0) {
        WriteStudents(summary, text);
        WriteRates(summary, text);
        WriteMissed(summary, text);
    }
    // Without a single record every listed student is still to come, and the teacher is told so.
    if (roster) WriteRoster(summary, *roster, text);
}

std::string ResultsReportText(const ResultsSummary& summary) {
    std::ostringstream text;
    WriteResultsReportText(summary, text);
    return text.str();
}

void WriteResultsReportJson(const ResultsSummary& summary, std::ostream& out) {
    WriteResultsReportJson(summary, nullptr, out);
}

void WriteResultsReportJson(const ResultsSummary& summary, const RosterProgress* roster,
                            std::ostream& out) {
    // These outer keys stand in the order written here, not sorted as inside the students and
    // quizzes.
    out << "{\"folder\":";
    Dump(summary.folder, out);
    out << ",\"records\":" << summary.records << ",\"files\":";
    Dump(summary.files, out);
    out << ",\"foreignFiles\":";
    Dump(summary.foreignFiles, out);
    out << ",\"skippedLines\":";
    WriteArray(summary.skipped, out, [](const SkippedLine& line) {
        return nlohmann::json{{"file", line.file}, {"line", line.line}, {"reason", line.reason}};
    });
    out << ",\"skippedCount\":" << summary.skippedCount << ",\"students\":";
    out << '[';
    // Every student is written, so the index is enough to place the commas.
    for (std::size_t i = 0; i < summary.students.size(); ++i) {
        if (i > 0) out << ',';
        WriteStudentJson(summary, summary.students[i], out);
    }
    out << ']';
    out << ",\"quizzes\":";
    WriteArray(summary.quizzes, out, QuizJson);
    // Without a class list the key is left out altogether and not written as null.
    if (roster) {
        out << ",\"roster\":";
        Dump(RosterJson(summary, *roster), out);
    }
    out << "}\n";
}
