#include "results/result_csv.h"

#include <iterator>
#include <vector>

#include "quiz/unicode_decoder.h"

namespace {

// Plain constants, so that the header is whole even when asked for while statics are set up.
constexpr const char* kColumns[] = {"日時",
                                    "名前",
                                    "コンピューター",
                                    "問題ファイル",
                                    "題名",
                                    "得点",
                                    "配点の合計",
                                    "100点満点中",
                                    "かかった時間（秒）",
                                    "問題数",
                                    "間違えた問題の番号",
                                    "間違えた問題",
                                    "解答",
                                    "正誤",
                                    "出席番号",
                                    "クラス"};

// The columns of the records written before the answers were.
constexpr std::size_t kColumnsOfTwelve = 12;

// Every field is UTF-8, as the file says it is: a quiz file's name on Linux is bytes that may be
// none, and those show as U+FFFD rather than make the spreadsheet guess the file's encoding.
std::string JoinedLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(ValidUtf8(fields[i]));
    }
    return line + "\r\n";
}

// One question's text on one line: CR LF, CR and LF each become a space.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += (text[i] == '\r' || text[i] == '\n') ? ' ' : text[i];
    }
    return line;
}

std::string MissedNumbers(const std::vector<MissedQuestion>& missed) {
    std::string numbers;
    for (const MissedQuestion& question : missed) {
        if (!numbers.empty()) numbers += ' ';
        numbers += std::to_string(question.number);
    }
    return numbers;
}

std::string MissedTexts(const std::vector<MissedQuestion>& missed) {
    std::string texts;
    for (std::size_t i = 0; i < missed.size(); ++i) {
        if (i > 0) texts += '\n';
        texts += OnOneLine(missed[i].text);
    }
    return texts;
}

std::string AnswersGiven(const std::vector<AnsweredQuestion>& answered) {
    std::string answers;
    for (std::size_t i = 0; i < answered.size(); ++i) {
        if (i > 0) answers += '\n';
        answers += OnOneLine(answered[i].answer);
    }
    return answers;
}

std::string RightAndWrong(const std::vector<AnsweredQuestion>& answered) {
    std::string marks;
    for (const AnsweredQuestion& question : answered) marks += question.right ? "○" : "×";
    return marks;
}

}  // namespace

bool StartsLikeAFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

namespace {

// A text that starts like a formula after any "'" before it: the "'" that InertText adds is then
// one more than it had, so that every text reads back as it was, "'=" too.
bool NeedsTheMark(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\'');
    return start != std::string_view::npos && StartsLikeAFormula(text.substr(start));
}

}  // namespace

std::string InertText(std::string_view text) {
    return NeedsTheMark(text) ? "'" + std::string(text) : std::string(text);
}

std::string TextAsWritten(std::string_view field) {
    if (!field.empty() && field.front() == '\'' && NeedsTheMark(field)) field.remove_prefix(1);
    return std::string(field);
}

const std::string& ResultCsvHeader() {
    static const std::string header =
        JoinedLine(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    return header;
}

const std::string& ResultCsvHeaderOfTwelve() {
    static const std::string header = JoinedLine(
        std::vector<std::string>(std::begin(kColumns), std::begin(kColumns) + kColumnsOfTwelve));
    return header;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ResultCsvLine(const QuizResult& result) {
    const std::optional<std::int64_t> score = result.ScoreOutOf100();
    return JoinedLine({result.finished, InertText(result.name), InertText(result.computer),
                       InertText(result.quizFile), InertText(result.title),
                       std::to_string(result.points), std::to_string(result.possiblePoints),
                       score ? std::to_string(*score) : "", std::to_string(result.seconds),
                       std::to_string(result.questionCount), MissedNumbers(result.missed),
                       InertText(MissedTexts(result.missed)),
                       InertText(AnswersGiven(result.answered)), RightAndWrong(result.answered),
                       InertText(result.rosterNumber), InertText(result.rosterClass)});
}
