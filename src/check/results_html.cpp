/*
 * Writes the results as one HTML page with its style and charts inside it, so that it needs no
 * other file. ResultsReportHtml sets the order of the parts, and each Write function appends its
 * own to a shared stream, closing the elements it opened; only WriteHead leaves html and body open
 * for the end. Text taken from the results passes through Escaped on its way in, while numbers and
 * fixed wording are written directly.
 */
#include "check/results_html.h"

#include <algorithm>
#include <sstream>

#include "check/printable_text.h"
#include "check/results_report.h"
#include "quiz/unicode_decoder.h"

namespace {

// The questions a chart shows: enough to see what went wrong, few enough to print on a page.
constexpr std::size_t kChartedQuestions = 10;
// The chart's sizes are in SVG units. A row takes 22, of which the bar fills 16 and the gap 6;
// label, bars and count side by side make 90 + 420 + 90 = 600.
constexpr int kBarHeight = 22;
constexpr int kLabelWidth = 90;
constexpr int kBarsWidth = 420;
constexpr int kCountWidth = 90;

// Text as HTML shows it, whatever it holds; bytes that are no UTF-8 become U+FFFD. The controls
// and the invisible and direction characters are shown escaped as the text report shows them, so
// that two names that differ only in them (a reversed name, a zero-width space) look different.
std::string Escaped(const std::string& text) {
    std::string html;
    // PrintableText runs first, so that whatever it puts in is escaped for HTML as well. Going
    // byte by byte can't split a character, since no byte of a multi-byte UTF-8 sequence equals
    // one of these ASCII signs.
    for (const char c : PrintableText(ValidUtf8(text))) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            // Quotes are escaped too because the result is also used inside an attribute, the
            // chart's aria-label.
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

// The dash marks a try without a score, where a score of 0 prints "0".
std::string ScoreText(const std::optional<std::int64_t>& score) {
    return score ? std::to_string(*score) : "—";
}

// The print rules stand last on purpose: they are as specific as the th rule above them, so the
// later one wins and the grey heading background is dropped on paper. A quiz's section is kept
// from being split over two pages where the browser can do so; page-break-inside is the older name
// of the same property.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#111}"
    "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "th,td{border:1px solid #888;padding:0.25em 0.6em;text-align:center}"
    "th{background:#eee}td.none{color:#888}.flag{color:#b00}td.todo{font-weight:bold}"
    "section.quiz{break-inside:avoid;page-break-inside:avoid;margin-bottom:1.5em}"
    "svg text{font-size:13px}"
    "@media print{body{margin:0}th{background:none}}";

void WriteHead(std::ostream& html) {
    html << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>ブリモラ 結果のまとめ</title>\n<style>"
         << kStyle << "</style>\n</head>\n<body>\n";
}

void WriteOverview(const ResultsSummary& summary, std::ostream& html) {
    html << "<h1>結果のまとめ</h1>\n<p>フォルダー: " << Escaped(summary.folder) << "<br>記録 "
         << summary.records << " 件、生徒 " << summary.students.size() << " 人、問題ファイル "
         << summary.quizzes.size() << " 個</p>\n";
    if (summary.skipped.empty()) return;
    html << "<p>記録として読めなかった行が " << summary.skipped.size()
         << " 行あります:</p>\n<ul>\n";
    for (const SkippedLine& line : summary.skipped) {
        html << "<li>" << Escaped(line.file);
        // The line number is shown only when it is above zero; otherwise the entry has just the
        // file and the reason.
        if (line.line > 0) html << " " << line.line << " 行目";
        html << ": " << Escaped(line.reason) << "</li>\n";
    }
    html << "</ul>\n";
}

// Writes the inside of a heading cell. The other spellings go below the main heading, so that a
// teacher can see which names were counted as one student.
void WriteStudentHeading(const StudentSummary& student, std::ostream& html) {
    html << Escaped(StudentHeading(student));
    for (const std::string& name : student.otherNames)
        html << "<br><small>別の書き方: " << Escaped(name) << "</small>";
}

// A row a student and a column a quiz. The head and every row loop over summary.quizzes, so a
// column added to one must be added to the other.
void WriteScoreTable(const ResultsSummary& summary, std::ostream& html) {
    html << "<h2>生徒ごとの得点（100点満点中の最初／最高／最後の点、回数）</h2>\n"
            "<table class=\"scores\">\n<thead><tr><th scope=\"col\">名前</th>";
    for (const QuizSummary& quiz : summary.quizzes) {
        html << "<th scope=\"col\">" << Escaped(quiz.title) << "<br><small>"
             << Escaped(quiz.quizFile) << "</small></th>";
    }
    html << "</tr></thead>\n<tbody>\n";
    for (const StudentSummary& student : summary.students) {
        html << "<tr><th scope=\"row\">";
        WriteStudentHeading(student, html);
        html << "</th>";
        for (const QuizSummary& quiz : summary.quizzes) {
            const auto found = quiz.students.find(student.key);
            if (found == quiz.students.end()) {
                // A quiz the student has not tried still needs its cell, or the later scores would
                // move one column to the left. The single dash also differs from "—／—／—", which
                // stands for tries that have no scores.
                html << "<td class=\"none\">—</td>";
                continue;
            }
            const StudentTries& tries = found->second;
            html << "<td>" << ScoreText(tries.first) << "／" << ScoreText(tries.best) << "／"
                 << ScoreText(tries.last) << "<br><small>" << tries.tries << " 回</small></td>";
        }
        html << "</tr>\n";
    }
    html << "</tbody>\n</table>\n";
}

// Where each try came from, with what looks wrong about it.
void WriteTrySources(const ResultsSummary& summary, const StudentSummary& student,
                     std::ostream& html) {
    html << "<tr><th scope=\"row\">" << Escaped(StudentHeading(student)) << "</th><td>";
    // These warnings concern the student as a whole, so they come once, before the list of the
    // single sources.
    for (const std::string& file : student.filesOfOthers)
        html << "<p class=\"flag\">ほかの名前のファイルに記録があります: " << Escaped(file)
             << "</p>";
    html << "<ul>";
    for (const QuizSummary& quiz : summary.quizzes) {
        const auto found = quiz.students.find(student.key);
        // This is a list and not a grid, so an untried quiz is simply left out, unlike in
        // WriteScoreTable.
        if (found == quiz.students.end()) continue;
        for (const TrySource& source : found->second.sources) {
            html << "<li>" << Escaped(quiz.title) << ": " << Escaped(FileOf(summary, source))
                 << "（" << Escaped(ComputerOf(summary, source)) << "）" << source.tries << " 回";
            // The two marks are tested separately, and a source can carry both.
            if (source.nameNotTheFiles)
                html << " <strong class=\"flag\">ファイルの名前と記録の名前が違います</strong>";
            if (source.ownerNotTheLogin)
                html << " <strong class=\"flag\">ファイルの持ち主 "
                     << Escaped(OtherOwnerOf(summary, source))
                     << " が記録の名前と違います</strong>";
            html << "</li>";
        }
    }
    html << "</ul></td></tr>\n";
}

void WriteSources(const ResultsSummary& summary, std::ostream& html) {
    html << "<h2>記録の出どころ（ファイルとコンピューター）</h2>\n<table class=\"sources\">\n"
            "<thead><tr><th scope=\"col\">名前</th><th scope=\"col\">記録</th></tr></thead>\n"
            "<tbody>\n";
    for (const StudentSummary& student : summary.students) WriteTrySources(summary, student, html);
    html << "</tbody>\n</table>\n";
}

void WriteRates(const QuizSummary& quiz, std::ostream& html) {
    html << "<table class=\"rates\">\n<thead><tr><th scope=\"col\">問題</th>"
            "<th scope=\"col\">正答率（最初の回）</th><th scope=\"col\">多かった間違い</th>"
            "</tr></thead>\n<tbody>\n";
    // Goes through all of the quiz's questions, without the limit that the chart and the table of
    // missed questions have. The percentage is followed by the counts from first tries, so that a
    // rate resting on few students can be seen as such.
    for (const QuestionFigures& question : quiz.questions) {
        html << "<tr><td>" << question.number << " 問目</td><td>" << CorrectPercent(question)
             << "%（" << question.firstTries << " 人中 " << question.right
             << " 人）</td><td style=\"text-align:left\">";
        for (const WrongAnswerCount& wrong : question.wrongAnswers) {
            html << "<span class=\"answer\">"
                 << (wrong.answer.empty() ? "（選ばず）" : Escaped(wrong.answer)) << "</span> "
                 << wrong.students << " 人<br>";
        }
        html << "</td></tr>\n";
    }
    html << "</tbody>\n</table>\n";
}

// Draws a bar for each of the first questions in quiz.missed, scaled so that the first entry fills
// the whole width. This relies on the list being ordered by students, most first: a larger count
// further down would run past the bars' area.
void WriteChart(const QuizSummary& quiz, std::ostream& html) {
    const std::size_t shown = std::min(quiz.missed.size(), kChartedQuestions);
    // The 1 keeps the divisor below from being zero, and front() from being called, when the list
    // is empty.
    const int most = shown > 0 ? quiz.missed.front().students : 1;
    const int width = kLabelWidth + kBarsWidth + kCountWidth;
    // The extra 4 leaves 2 above the first row and 2 below the last: three questions give 3 × 22 +
    // 4 = 70.
    const int height = static_cast<int>(shown) * kBarHeight + 4;
    html << "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
         << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height
         << "\" role=\"img\" aria-label=\"" << Escaped(quiz.title)
         << "：間違えた生徒の多い問題\">\n";
    for (std::size_t i = 0; i < shown; ++i) {
        const MissedQuestionCount& question = quiz.missed[i];
        const int y = static_cast<int>(i) * kBarHeight + 2;
        // Multiplying before dividing keeps the proportion in whole numbers: 3 students where the
        // most is 7 give 3 × 420 / 7 = 180. A share that rounds down to 0 is still drawn 1 wide,
        // so that no row lacks a bar.
        const int bar = std::max(1, question.students * kBarsWidth / most);
        // A title inside an SVG group is what browsers show as a tooltip, so the question's text
        // can be read by pointing at its bar. The y of a text is its baseline, hence y + 15 to sit
        // within the 16 high bar.
        html << "<g class=\"bar\"><title>" << Escaped(question.text) << "</title>"
             << "<text x=\"" << kLabelWidth - 6 << "\" y=\"" << y + 15 << "\" text-anchor=\"end\">"
             << question.number << " 問目</text>"
             << "<rect x=\"" << kLabelWidth << "\" y=\"" << y << "\" width=\"" << bar
             << "\" height=\"" << kBarHeight - 6 << "\" fill=\"#c0504d\"/>"
             << "<text x=\"" << kLabelWidth + bar + 6 << "\" y=\"" << y + 15 << "\">"
             << question.students << " 人</text></g>\n";
    }
    html << "</svg>\n";
}

void WriteMissedQuestions(const QuizSummary& quiz, std::ostream& html) {
    html << "<section class=\"quiz\">\n<h3>" << Escaped(quiz.title) << " <small>"
         << Escaped(quiz.quizFile) << "</small></h3>\n<p>生徒 " << quiz.students.size() << " 人";
    // The note appears only below kFewStudents; a quiz with exactly that many students goes
    // without it.
    if (static_cast<int>(quiz.students.size()) < kFewStudents)
        html << "（<span class=\"few\">人数が少ないため参考値です</span>）";
    html << "</p>\n";
    WriteRates(quiz, html);
    if (quiz.missed.empty()) {
        // The section is closed here as well, because this way out skips the closing tag at the
        // end.
        html << "<p>間違えた問題はありません。</p>\n</section>\n";
        return;
    }
    WriteChart(quiz, html);
    html << "<table class=\"missed\">\n<thead><tr><th scope=\"col\">問題</th>"
            "<th scope=\"col\">間違えた生徒</th><th scope=\"col\">間違えた回数</th>"
            "<th scope=\"col\">問題文</th></tr></thead>\n<tbody>\n";
    // The same cut as in WriteChart, so the table lists just the questions that have a bar, in the
    // same order.
    const std::size_t shown = std::min(quiz.missed.size(), kChartedQuestions);
    for (std::size_t i = 0; i < shown; ++i) {
        const MissedQuestionCount& question = quiz.missed[i];
        html << "<tr><td>" << question.number << " 問目</td><td>" << question.students
             << " 人</td><td>" << question.misses << " 回</td><td style=\"text-align:left\">"
             << Escaped(question.text) << "</td></tr>\n";
    }
    html << "</tbody>\n</table>\n</section>\n";
}

void WriteRosterRow(const ResultsSummary& summary, const RosterStudentProgress& student,
                    std::ostream& html) {
    html << "<tr><th scope=\"row\">" << Escaped(RosterHeading(student.entry)) << "</th>";
    for (const QuizSummary& quiz : summary.quizzes) {
        // Any try counts as done, whatever its score; only a null from TriesOf leaves the quiz
        // open.
        if (TriesOf(summary, student, quiz)) {
            html << "<td>済</td>";
        } else {
            html << "<td class=\"todo\">未</td>";
        }
    }
    html << "</tr>\n";
}

void WriteRoster(const ResultsSummary& summary, const RosterProgress& roster, std::ostream& html) {
    html << "<h2>名簿の生徒ごとの、まだしていない問題（未）</h2>\n<table class=\"roster\">\n"
            "<thead><tr><th scope=\"col\">名前</th>";
    for (const QuizSummary& quiz : summary.quizzes) {
        html << "<th scope=\"col\">" << Escaped(quiz.title) << "<br><small>"
             << Escaped(quiz.quizFile) << "</small></th>";
    }
    html << "</tr></thead>\n<tbody>\n";
    for (const RosterStudentProgress& student : roster.students)
        WriteRosterRow(summary, student, html);
    html << "</tbody>\n</table>\n";
    // Nothing is written for an empty list, so the heading never stands alone.
    if (roster.notOnRoster.empty()) return;
    html << "<h2>名簿にない名前</h2>\n<ul class=\"not-on-roster\">\n";
    for (const int place : roster.notOnRoster)
        html << "<li>" << Escaped(StudentHeading(summary.students[static_cast<std::size_t>(place)]))
             << "</li>\n";
    html << "</ul>\n";
}

}  // namespace

std::string ResultsReportHtml(const ResultsSummary& summary) {
    return ResultsReportHtml(summary, nullptr);
}

std::string ResultsReportHtml(const ResultsSummary& summary, const RosterProgress* roster) {
    std::ostringstream html;
    WriteHead(html);
    WriteOverview(summary, html);
    // Without records the scores, rates and sources are left out, but a given roster is still
    // written below, since its students then have everything left to do.
    if (summary.records > 0) {
        WriteScoreTable(summary, html);
        html << "<h2>問題ごとの正答率と、間違えた生徒の多い問題</h2>\n";
        for (const QuizSummary& quiz : summary.quizzes) WriteMissedQuestions(quiz, html);
        WriteSources(summary, html);
    }
    if (roster) WriteRoster(summary, *roster, html);
    html << "</body>\n</html>\n";
    return html.str();
}
