#include "check/quiz_hints.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "quiz/excerpt.h"
#include "quiz/quiz_file_opener.h"
#include "quiz/quiz_format.h"
#include "quiz/quiz_text_reader.h"
#include "quiz/utf8.h"

namespace {

// Examples are quoted from the file only while they stay short enough to read at a glance.
constexpr std::size_t kMaxExampleBytes = 60;

constexpr char32_t kFullWidthDigitZero = U'０';
constexpr char32_t kFullWidthDigitNine = U'９';
constexpr char32_t kFullWidthPlus = U'＋';
constexpr char32_t kFullWidthMinus = U'－';
constexpr char32_t kIdeographicSpace = U'　';

// The commas an input method gives where the ASCII comma of a head belongs: the ideographic
// comma 「、」 and its half-width form, the full-width comma 「，」 and the small forms of both.
bool IsInputMethodComma(char32_t point) {
    return point == U'、' || point == U'，' || point == U'､' || point == U'﹐' || point == U'﹑';
}

bool IsAsciiBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiBlank(text[begin])) ++begin;
    while (end > begin && IsAsciiBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Keeps a piece of the file that a hint quotes short.
std::string Quoted(const std::string& text) { return Excerpt(text, kMaxExampleBytes); }

// The title and the first head as the reader takes them from line 1, when the title ends at a
// comma there; nothing when the title takes the whole line.
struct TitleLine {
    std::string title;
    std::string head;
};

std::optional<TitleLine> SplitTitleLine(const std::string& line) {
    // The line is UTF-8 already; the mark says so, whatever characters it holds.
    std::istringstream in("\xEF\xBB\xBF" + line + "\r\n");
    QuizTextReader reader(in);
    TitleLine split;
    split.title = reader.ReadField().text;
    if (reader.Line() != 1) return std::nullopt;  // the field ended with the line
    split.head = reader.ReadField().text;
    return split;
}

std::optional<QuizHint> TitleCommaHint(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    const std::optional<TitleLine> split = SplitTitleLine(lines[0]);
    // A number or an end marker behind the title may be meant as the first head.
    if (!split || IsEndMarker(split->head) || ParsePoints(split->head)) return std::nullopt;

    const std::string rest = split->head.empty() ? "空の欄" : "「" + Quoted(split->head) + "」";
    std::string message = "題名に半角のコンマ「,」があるので、題名はその前の「" +
                          Quoted(split->title) + "」までになり、コンマの後ろの" + rest +
                          "が 1 問目の解答の行数として読まれています。そこから後の読み取りが"
                          "ずれて、後ろの行で注意やエラーになります。題名にコンマを入れるときは、"
                          "題名全体を半角の二重引用符「\"」で囲むか、全角のコンマ「，」を"
                          "使ってください";
    const std::string title = Trimmed(lines[0]);
    if (title.size() <= kMaxExampleBytes && title.find('"') == std::string::npos) {
        std::string fullWidth;
        for (std::size_t i = 0; i < title.size(); ++i) {
            if (title[i] != ',') {
                fullWidth += title[i];
                continue;
            }
            fullWidth += "，";
            while (i + 1 < title.size() && IsAsciiBlank(title[i + 1])) ++i;
        }
        message += "（例: \"" + title + "\" または " + fullWidth + "）";
    }
    message += "。";
    return QuizHint{1, message};
}

// A line of nothing but digits, signs, commas and blanks, some of them full-width: a head (and
// maybe its points) as an author types it with the input method still on.
struct FullWidthHead {
    int numbers = 0;    // runs of digits
    std::string ascii;  // the same numbers as they must be written, "1,10"
    bool fullWidthDigits = false;
    std::string comma;  // the first comma of an input method's, as written; empty for none
};

std::optional<FullWidthHead> ReadFullWidthHead(const std::string& line) {
    FullWidthHead head;
    bool fullWidth = false;
    bool anyDigit = false;
    bool inNumber = false;
    for (const char32_t point : Utf8CodePoints(line)) {
        const bool fullWidthDigit = point >= kFullWidthDigitZero && point <= kFullWidthDigitNine;
        if (fullWidthDigit || (point >= U'0' && point <= U'9')) {
            if (!inNumber && head.numbers > 0) head.ascii += ',';
            if (!inNumber) ++head.numbers;
            inNumber = true;
            anyDigit = true;
            fullWidth = fullWidth || fullWidthDigit;
            head.fullWidthDigits = head.fullWidthDigits || fullWidthDigit;
            head.ascii +=
                static_cast<char>(fullWidthDigit ? point - kFullWidthDigitZero + U'0' : point);
            continue;
        }
        inNumber = false;
        if (point == U'+' || point == U'-' || point == kFullWidthPlus || point == kFullWidthMinus) {
            fullWidth = fullWidth || point > 0x7F;
            if (head.numbers > 0) head.ascii += ',';
            ++head.numbers;  // counted with the digits that follow it
            head.ascii += (point == U'+' || point == kFullWidthPlus) ? '+' : '-';
            inNumber = true;
        } else if (IsInputMethodComma(point)) {
            fullWidth = true;
            if (head.comma.empty()) AppendUtf8(point, head.comma);
        } else if (point == kIdeographicSpace) {
            fullWidth = true;
        } else if (point != U',' && point != U' ' && point != U'\t') {
            return std::nullopt;
        }
    }
    if (!fullWidth || !anyDigit) return std::nullopt;
    return head;
}

// A head that is right but for its comma: the comma is what to mend, and is named. (With
// full-width digits too, the hint on full-width characters says all that is wrong.)
QuizHint InputMethodCommaHint(int line, const std::string& text, const FullWidthHead& head) {
    std::string message = "「" + Quoted(Trimmed(text)) +
                          "」: 答えの数と配点の間は半角のコンマ「,」で区切ります。「" + head.comma +
                          "」ではありません。";
    message += "「" + head.ascii + "」のように書いてください。このままでは数として読まれません。";
    return QuizHint{line, message};
}

QuizHint FullWidthHeadHint(int line, const std::string& text, const FullWidthHead& head) {
    if (!head.comma.empty() && !head.fullWidthDigits && head.numbers >= 2) {
        return InputMethodCommaHint(line, text, head);
    }
    std::string message =
        "「" + Quoted(Trimmed(text)) +
        "」に全角の数字か記号があります。解答の行数と配点は、半角の数字と半角のコンマで「" +
        head.ascii +
        "」のように書いてください。全角のままでは数として読まれないので、配点がその次の"
        "行から読まれ、エラーがこの行より後ろで見つかることがあります。";
    return QuizHint{line, message};
}

// The head behind a problem is on the problem's own line (the points stood beside it, or it
// had no answer lines) or, with its points beside it, on the line before.
std::optional<QuizHint> FullWidthHeadHintNear(const std::vector<std::string>& lines, int line) {
    auto text = [&](int n) -> const std::string& { return lines[static_cast<std::size_t>(n - 1)]; };
    if (line < 1 || line > static_cast<int>(lines.size())) return std::nullopt;
    if (const auto head = ReadFullWidthHead(text(line))) {
        return FullWidthHeadHint(line, text(line), *head);
    }
    if (line < 2) return std::nullopt;
    const auto before = ReadFullWidthHead(text(line - 1));
    if (before && before->numbers >= 2) return FullWidthHeadHint(line - 1, text(line - 1), *before);
    return std::nullopt;
}

// A head line with letters, kana or kanji on it (「問題1」, 「第1問」, or the question text where
// the head belongs): something other than a number and its points was written there.
bool HoldsText(const std::string& line) {
    for (const char32_t point : Utf8CodePoints(line)) {
        const bool numberLike = (point >= U'0' && point <= U'9') ||
                                (point >= kFullWidthDigitZero && point <= kFullWidthDigitNine) ||
                                point == U'+' || point == U'-' || point == U'.' || point == U',' ||
                                point == U' ' || point == U'\t' || point == kFullWidthPlus ||
                                point == kFullWidthMinus || IsInputMethodComma(point) ||
                                point == kIdeographicSpace;
        if (!numberLike) return true;
    }
    return false;
}

std::optional<QuizHint> HeadTextHint(const std::vector<std::string>& lines, int line) {
    if (line < 1 || line > static_cast<int>(lines.size())) return std::nullopt;
    const std::string& text = lines[static_cast<std::size_t>(line - 1)];
    if (!HoldsText(text)) return std::nullopt;
    return QuizHint{line,
                    "問題の最初の行「" + Quoted(Trimmed(text)) +
                        "」に文字が入っています。問題の最初の行には、答えの数（解答の行数）と"
                        "配点だけを半角の数字とコンマで「1,10」のように書き、問題文はその次の行に"
                        "書きます。問題の番号や見出しだけの行は置けません。"};
}

}  // namespace

std::vector<QuizHint> FindQuizHints(const std::vector<std::string>& lines,
                                    const QuizReadResult& result) {
    std::vector<QuizHint> hints;
    // A file that looks like UTF-16 is refused for that, and its lines read as nothing sensible.
    if (result.problems.empty() || result.unmarkedUtf16) return hints;
    if (auto hint = TitleCommaHint(lines)) hints.push_back(std::move(*hint));

    std::set<int> hinted;
    for (const QuizHint& hint : hints) hinted.insert(hint.line);
    auto add = [&](std::optional<QuizHint> hint) {
        if (hint && hinted.insert(hint->line).second) hints.push_back(std::move(*hint));
    };
    for (const ReadProblem& problem : result.problems) {
        add(FullWidthHeadHintNear(lines, problem.line));
    }
    const int headLine = result.misshapenHeadLine;
    if (headLine > 0) {
        // A full-width head alone on its line may have its points, full-width too, on the next.
        if (hinted.contains(headLine)) add(FullWidthHeadHintNear(lines, headLine + 1));
        // After an earlier mistake every read is off, and text on a head's line is most likely
        // the question text that slid there: the earlier hint says what to mend.
        if (hints.empty()) add(HeadTextHint(lines, headLine));
    }
    std::stable_sort(hints.begin(), hints.end(),
                     [](const QuizHint& a, const QuizHint& b) { return a.line < b.line; });
    return hints;
}

std::set<int> HintedLines(const QuizReadResult& result) {
    std::set<int> lines{1};
    for (const ReadProblem& problem : result.problems) {
        lines.insert({problem.line - 1, problem.line});
    }
    // The line after a misshapen head holds what was read as its points.
    if (const int head = result.misshapenHeadLine; head > 0) lines.insert({head, head + 1});
    lines.erase(0);
    return lines;
}

std::vector<std::string> ReadQuizLines(std::istream& in, const std::set<int>& wanted) {
    std::vector<std::string> lines;
    if (wanted.empty()) return lines;
    const int lastLine = *wanted.rbegin();
    QuizTextReader reader(in);
    try {
        while (static_cast<int>(lines.size()) < lastLine) {
            const int line = static_cast<int>(lines.size()) + 1;
            if (!wanted.contains(line)) {
                if (!reader.SkipLine()) break;
                lines.emplace_back();
                continue;
            }
            QuizTextReader::Item item = reader.ReadLine();
            if (item.atEnd) break;
            lines.push_back(std::move(item.text));
        }
    } catch (const QuizTextReader::ItemTooLong&) {
        // The reading reported that line; there is nothing to hint beyond it.
    } catch (const QuizTextReader::TextTooLong&) {
    }
    return lines;
}

std::vector<QuizHint> QuizFileHints(const std::filesystem::path& path,
                                    const QuizReadResult& result) {
    // Only a reading that went through the file has lines to look at; after a read error or a
    // lack of memory, reading the file again would only meet the same.
    const bool read =
        result.outcome == ReadOutcome::Loaded || result.outcome == ReadOutcome::Refused;
    if (!read || result.problems.empty()) return {};

    // Opened as the reader opens it: a regular file only, so that a pipe put in its place now
    // cannot keep the checker waiting. Hints are a help, not part of the reading: a file that
    // cannot be opened again gets none.
    const OpenedQuizFile opened = QuizFileOpener{}.Open(path);
    if (!opened.bytes) return {};
    std::istream in(opened.bytes.get());
    return FindQuizHints(ReadQuizLines(in, HintedLines(result)), result);
}

namespace {

// The blanks a student can hardly type at an end of an answer: the ASCII space, U+3000 and the
// tab (which moves the focus out of the answer box instead).
struct EndBlank {
    std::string_view bytes;
    const char* name;
};
constexpr EndBlank kEndBlanks[] = {
    {" ", "半角スペース"}, {"\u3000", "全角スペース"}, {"\t", "タブ"}};

const EndBlank* BlankAtStart(std::string_view text) {
    for (const EndBlank& blank : kEndBlanks) {
        if (text.starts_with(blank.bytes)) return &blank;
    }
    return nullptr;
}

const EndBlank* BlankAtEnd(std::string_view text) {
    for (const EndBlank& blank : kEndBlanks) {
        if (text.ends_with(blank.bytes)) return &blank;
    }
    return nullptr;
}

std::optional<QuizHint> BlankEndedAnswerHint(int line, const std::string& answer) {
    const EndBlank* start = BlankAtStart(answer);
    const EndBlank* end = BlankAtEnd(answer);
    if (!start && !end) return std::nullopt;
    std::string where;
    if (start) where += std::string("始めに") + start->name;
    if (start && end) where += "、";
    if (end) where += std::string("終わりに") + end->name;
    std::string message =
        "入力する問題の解答の行「" + Quoted(answer) + "」の" + where + "があります。";
    // The checker does not know the folder's settings: what lenient_answers forgives is said.
    const EndBlank* tab = &kEndBlanks[2];
    if (start == tab || end == tab) {
        message +=
            "タブは解答欄ではふつう打てない（次の欄に移る）ので、この問題にはほとんど"
            "正解できません。消してください。設定ファイルで lenient_answers = yes にしても、"
            "タブは無視されません。";
    } else {
        message +=
            "メモ帳などでは見えませんが、生徒がその空白まで打たないと正解になりません。"
            "消してください。設定ファイルで lenient_answers = yes にしたフォルダーでは、"
            "端の空白は無視されます。";
    }
    return QuizHint{line, message};
}

}  // namespace

void AddBlankEndedAnswerHints(const QuizReadResult& result, const QuestionTable& questions,
                              std::vector<QuizHint>& hints) {
    for (std::size_t q = 0; q < result.questionLines.size(); ++q) {
        const QuestionRecord& record = questions[static_cast<int>(q) + 1];
        if (record.ChoiceCount != 1) continue;
        auto hint = BlankEndedAnswerHint(result.firstAnswerLines[q], record.Choices[1]);
        if (!hint) continue;
        const auto place =
            std::find_if(hints.begin(), hints.end(),
                         [line = hint->line](const QuizHint& h) { return h.line > line; });
        hints.insert(place, std::move(*hint));
    }
}
