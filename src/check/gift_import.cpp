/*
 * Turns GIFT text into an ImportedQuiz, one block at a time. ReadBlocks cuts the text at blank
 * lines, then ImportGift peels a category line and a ::name:: off each block and finds the answer
 * braces. FillAnswers judges what stands between the braces and either fills the question or gives
 * the reason to skip it. Backslash escapes stay in the text until the marks around a piece have
 * been found, since undoing them earlier would turn an escaped brace or "=" into a real mark.
 */
#include "check/gift_import.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "quiz/ascii_case.h"

namespace {

// No "\r" here: the caller hands over text whose line breaks are all "\n".
constexpr std::string_view kBlanks = " \t\n";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks alone gives an empty string; past this test the search from the end must
    // find a character too.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// The text with the format's escapes undone: \~ \= \# \{ \} \: \\ and \n for a line break.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that is the very last character has nothing to escape and is copied as it
        // is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// The lines of a text written over several, as one: only \n breaks a line.
std::string JoinedLines(std::string text) {
    // Has to run before Unescaped: a break in the file becomes a space, while a written \n is
    // still two characters here and becomes a real break later.
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    return text;
}

// The position of the first `wanted` character not escaped by a backslash, from `from`.
std::size_t FindUnescaped(std::string_view text, std::string_view wanted, std::size_t from = 0) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Steps over the escaped character as well, so `from` must not point at a character
            // whose backslash lies before it. `wanted` is a set of characters, not a word.
            ++i;
        } else if (wanted.find(text[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A question's text as written: the lines of one block, without comment lines.
struct Block {
    // Counted from 1: the block's first line that is not a comment.
    int line = 0;
    std::string text;
};

bool IsComment(std::string_view line) { return Trimmed(line).rfind("//", 0) == 0; }

// Blocks are separated by blank lines; a line that begins with // is a comment.
std::vector<Block> ReadBlocks(std::string_view text) {
    std::vector<Block> blocks;
    Block block;
    int line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view current = text.substr(start, end - start);
        start = end + 1;
        ++line;
        // Tested before the blank line, so a comment inside a question does not split it in two,
        // though it still counts as a line.
        if (IsComment(current)) continue;
        if (Trimmed(current).empty()) {
            // Several blank lines in a row add no empty blocks.
            if (!block.text.empty()) blocks.push_back(std::move(block));
            block = Block{};
            continue;
        }
        if (block.text.empty()) block.line = line;
        block.text += std::string(current) + "\n";
    }
    // The last block often has no blank line after it to close it.
    if (!block.text.empty()) blocks.push_back(std::move(block));
    return blocks;
}

struct Answer {
    bool right = false;
    std::string text;
    std::optional<double> weight;  // %50% and the like
};

// The answers of a block between its braces: "=right ~wrong", each with feedback "#..." cut off.
std::vector<Answer> ReadAnswers(std::string_view body) {
    std::vector<Answer> answers;
    std::size_t pos = FindUnescaped(body, "=~");
    while (pos != std::string_view::npos) {
        // For "=a ~b#no" the marks are at 0 and 3: the first piece is "a ", trimmed to a right
        // "a", and the second is "b#no", cut at "#" to a wrong "b".
        const std::size_t next = FindUnescaped(body, "=~", pos + 1);
        std::string_view piece = body.substr(
            pos + 1, next == std::string_view::npos ? std::string_view::npos : next - pos - 1);
        Answer answer;
        answer.right = body[pos] == '=';
        const std::size_t feedback = FindUnescaped(piece, "#");
        if (feedback != std::string_view::npos) piece = piece.substr(0, feedback);
        std::string text = Trimmed(piece);
        // "%50%Kyoto" gives weight 50 and the text "Kyoto". A lone "%" or one without a partner
        // stays part of the answer.
        if (text.size() > 1 && text.front() == '%') {
            const std::size_t close = text.find('%', 1);
            if (close != std::string::npos) {
                try {
                    answer.weight = std::stod(text.substr(1, close - 1));
                } catch (const std::exception&) {
                    // An unreadable weight counts as 0: FillAnswers then refuses a right answer
                    // and takes a wrong one as plainly wrong.
                    answer.weight = 0;
                }
                text = Trimmed(text.substr(close + 1));
            }
        }
        answer.text = Unescaped(JoinedLines(text));
        answers.push_back(std::move(answer));
        pos = next;
    }
    return answers;
}

// The question's text with its format marker ([html], [plain], ...) taken off.
std::string WithoutFormatMarker(std::string text) {
    for (const char* marker : {"[html]", "[plain]", "[moodle]", "[markdown]"}) {
        // The lowered copy serves only the comparison; the text returned keeps its own case. One
        // marker at most is taken off.
        if (LoweredAscii(text).rfind(marker, 0) == 0)
            return text.substr(std::string(marker).size());
    }
    return text;
}

// "T#yes" is cut at "#" and gives "true". An empty result means the body is no true/false
// question.
std::string TrueFalseKind(std::string_view body) {
    std::string word = LoweredAscii(Trimmed(body.substr(0, FindUnescaped(body, "#"))));
    if (word == "t" || word == "true") return "true";
    if (word == "f" || word == "false") return "false";
    return {};
}

// The question of the block's answers; the reason it is skipped when it is none.
std::string FillAnswers(std::string_view body, ImportedQuestion& question) {
    if (const std::string truth = TrueFalseKind(body); !truth.empty()) {
        question.typed = false;
        // The right answer stands first, as in the choice questions below.
        question.answers = truth == "true" ? std::vector<std::string>{"○", "×"}
                                           : std::vector<std::string>{"×", "○"};
        return {};
    }
    // Must come before the next test, which calls front() and needs a body that is not empty.
    if (Trimmed(body).empty()) return "記述式の問題は取り込めません。";
    if (Trimmed(body).front() == '#') return "数値の問題は取り込めません。";
    // Matching pairs are written "=a -> b", which ReadAnswers would otherwise take for right
    // answers.
    if (body.find("->") != std::string_view::npos) return "組み合わせの問題は取り込めません。";
    const std::vector<Answer> answers = ReadAnswers(body);
    bool anyWrong = false;
    int right = 0;
    for (const Answer& answer : answers) {
        // No weight means full marks. "=%50%a" and "~%50%b" are refused, while "~%-25%b" passes as
        // an ordinary wrong answer.
        const bool fullMarks = !answer.weight || *answer.weight >= 100;
        if (answer.right && !fullMarks) return "部分点のある解答は取り込めません。";
        if (!answer.right && answer.weight && *answer.weight > 0) {
            return "部分点のある解答は取り込めません。";
        }
        anyWrong = anyWrong || !answer.right;
        right += answer.right;
    }
    if (right == 0) return "正解がありません。";
    // Without a wrong answer there is nothing to choose from, so "=a =b" is typed with two
    // accepted answers, and "=a =b ~c" is refused next.
    question.typed = !anyWrong;
    if (!question.typed && right > 1) return "正解が 2 つ以上ある選択問題は取り込めません。";
    // Moves the right answer to the front and keeps the wrong ones in order: "~b =a ~c" becomes a,
    // b, c. With several right answers this would reverse them, hence the refill for typed
    // questions.
    for (const Answer& answer : answers) {
        if (answer.right)
            question.answers.insert(question.answers.begin(), answer.text);
        else
            question.answers.push_back(answer.text);
    }
    if (question.typed) {
        // Accepted answers in the order written.
        question.answers.clear();
        for (const Answer& answer : answers) question.answers.push_back(answer.text);
    }
    return {};
}

}  // namespace

ImportedQuiz ImportGift(const std::string& text) {
    ImportedQuiz quiz;
    for (const Block& block : ReadBlocks(text)) {
        std::string trimmed = Trimmed(block.text);
        int line = block.line;
        if (trimmed.rfind("$CATEGORY:", 0) == 0) {
            // The category is one line; a question may follow it at once.
            const std::size_t end = std::min(trimmed.find('\n'), trimmed.size());
            // Once a title is set, later categories do not change it. 10 is the length of
            // "$CATEGORY:".
            if (!quiz.title)
                quiz.title = TitleOfCategory(Unescaped(Trimmed(trimmed.substr(10, end - 10))));
            trimmed = Trimmed(trimmed.substr(end));
            if (trimmed.empty()) continue;
            ++line;
        }
        ImportedQuestion question;
        question.where = std::to_string(line) + " 行目";
        question.order = line;
        std::string rest = trimmed;
        if (rest.rfind("::", 0) == 0) {
            const std::size_t close = FindUnescaped(rest, ":", 2);
            // In "::Q1::2+2" the colon found is at 4 and its partner at 5, so the name is "Q1" and
            // the rest "2+2". Without the partner the text is left whole.
            if (close != std::string::npos && close + 1 < rest.size() && rest[close + 1] == ':') {
                const std::string name = Trimmed(Unescaped(rest.substr(2, close - 2)));
                question.where += "の「" + name + "」";
                rest = rest.substr(close + 2);
            }
        }
        const std::size_t open = FindUnescaped(rest, "{");
        // With no opening brace `close` is npos too, so the test below covers both.
        const std::size_t close = open == std::string::npos ? open : FindUnescaped(rest, "}", open);
        if (open == std::string::npos || close == std::string::npos) {
            quiz.skipped.push_back({question.where, "解答の { } がありません。", line});
            continue;
        }
        // The inner trim puts a format marker at the very start, where it is looked for; the outer
        // one drops the blanks after it.
        const std::string before = Trimmed(WithoutFormatMarker(Trimmed(rest.substr(0, open))));
        const std::string after = Trimmed(rest.substr(close + 1));
        // A missing-word question has text after the answers: the blank stands where they were.
        question.text = Unescaped(JoinedLines(after.empty() ? before : before + " _____ " + after));
        const std::string reason =
            FillAnswers(std::string_view(rest).substr(open + 1, close - open - 1), question);
        // The half-filled question is dropped here; only its place and the reason are kept.
        if (!reason.empty()) {
            quiz.skipped.push_back({question.where, reason, line});
            continue;
        }
        quiz.questions.push_back(std::move(question));
    }
    return quiz;
}
