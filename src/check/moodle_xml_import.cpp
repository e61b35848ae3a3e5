/*
 * Parses Moodle XML bytes into a tree, then walks the children of its root once, in file order, to
 * fill an ImportedQuiz. A tree that cannot be read, or one whose root is not <quiz>, sets the
 * fault and ends the import. After that a problem costs only the question it is in: type, points
 * and answers are tested in turn, and the first failure skips it. Names, question texts, answers
 * and category paths come through TextIn, which reduces them with PlainTextOfHtml unless their
 * format says they are not HTML.
 */
#include "check/moodle_xml_import.h"

#include <optional>
#include <string>

#include "check/xml_document.h"
#include "quiz/ascii_case.h"
#include "quiz/quiz_format.h"
#include "quiz/utf8.h"

namespace {

std::string Trimmed(std::string_view text, std::string_view blanks = " \t\r\n") {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// A character reference or one of the named ones HTML editors write most.
std::optional<std::string> Entity(std::string_view name) {
    std::string out;
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        try {
            // "#x3042" is read as 3042 in base 16, "#65" as 65 in base 10.
            const unsigned long code =
                std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
            // Surrogates and numbers above 0x10FFFF are no characters and have no valid UTF-8
            // form.
            if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                return std::nullopt;
            }
            AppendUtf8(static_cast<char32_t>(code), out);
            return out;
        } catch (const std::exception&) {
            // stoul throws when there are no digits or the number is too large; the caller then
            // keeps the reference as plain text.
            return std::nullopt;
        }
    }
    // nbsp becomes an ordinary space, but one that PlainTextOfHtml adds as text, so several in a
    // row are not merged.
    static const std::pair<const char*, const char*> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [entity, text] : kNamed) {
        if (name == entity) return std::string(text);
    }
    return std::nullopt;
}

bool IsBreakTag(std::string_view tag) {
    std::string name = LoweredAscii(tag);
    if (!name.empty() && name[0] == '/') name.erase(0, 1);
    // Cuts off attributes and a closing slash: "BR /" and "br class=x" both come down to "br".
    const std::size_t end = name.find_first_of(" \t\r\n/>");
    name = name.substr(0, end);
    // A block element breaks the line only where it ends, so "<p>a</p><p>b</p>" has one break
    // between a and b, not two.
    return name == "br" ||
           ((tag[0] == '/') && (name == "p" || name == "div" || name == "li" || name == "tr" ||
                                name == "h1" || name == "h2" || name == "h3"));
}

// The text of an element whose format says HTML (Moodle's default) or plain text.
std::string TextIn(const XmlElement* holder) {
    // Callers pass on what Child found without testing it; a missing element reads as empty text.
    if (!holder) return {};
    const XmlElement* text = holder->Child("text");
    const std::string raw = text ? text->text : std::string();
    const std::string format = holder->Attribute("format");
    if (format == "plain_text" || format == "markdown") return raw;
    return PlainTextOfHtml(raw);
}

// A fraction that cannot be read counts as 0, which makes the answer a wrong one.
double Fraction(const XmlElement& answer) {
    try {
        return std::stod(answer.Attribute("fraction"));
    } catch (const std::exception&) {
        return 0;
    }
}

// The question's answers; the reason it is skipped when it has none the program can ask.
std::string FillAnswers(const XmlElement& element, const std::string& type,
                        ImportedQuestion& question) {
    std::vector<std::string> right;
    std::vector<std::string> wrong;
    for (const XmlElement& answer : element.children) {
        if (answer.name != "answer") continue;
        const double fraction = Fraction(answer);
        std::string text = TextIn(&answer);
        if (type == "truefalse") text = LoweredAscii(Trimmed(text)) == "true" ? "○" : "×";
        // 100 is a right answer, 50 refuses the whole question, and 0 or a negative penalty is a
        // wrong answer.
        if (fraction >= 100) {
            right.push_back(text);
        } else if (fraction > 0) {
            return "部分点のある解答は取り込めません。";
        } else {
            wrong.push_back(text);
        }
    }
    if (right.empty()) return "正解がありません。";
    if (type == "shortanswer") {
        question.answers = right;  // wrong answers of a typed question mean nothing here
        return {};
    }
    // Moodle's own mark for several right answers refuses the question even when only one answer
    // has the full fraction.
    if (const XmlElement* single = element.Child("single");
        single && Trimmed(single->text) == "false") {
        return "正解が 2 つ以上ある選択問題は取り込めません。";
    }
    if (right.size() > 1) return "正解が 2 つ以上ある選択問題は取り込めません。";
    question.typed = false;
    question.answers = right;
    // The right answer must stay in front: with typed false, its place is all that tells it from
    // the wrong ones.
    question.answers.insert(question.answers.end(), wrong.begin(), wrong.end());
    return {};
}

// The title a category names: its path without the context ("$course$/") in front.
std::string CategoryTitle(const XmlElement& element) {
    return TitleOfCategory(Trimmed(TextIn(element.Child("category"))));
}

}  // namespace

std::string PlainTextOfHtml(std::string_view html) {
    std::string out;
    bool blank = false;  // a run of blanks is pending
    // Pending blanks become one space only when text follows, and none at the start or just after
    // a line break.
    auto put = [&](std::string_view text) {
        if (blank && !out.empty() && out.back() != '\n') out += ' ';
        blank = false;
        out += text;
    };
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) {
                put("<");  // no tag: a sign in the text
                continue;
            }
            // The tag's text is without its angle brackets; tags that break no line vanish without
            // leaving a space.
            if (IsBreakTag(html.substr(i + 1, end - i - 1))) {
                blank = false;
                out += '\n';
            }
            i = end;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = true;
        } else if (c == '&') {
            // The name may have at most 9 characters, so an "&" in running text is not paired with
            // a semicolon far behind it.
            const std::size_t end = html.find(';', i);
            const std::optional<std::string> entity = end == std::string_view::npos || end - i > 10
                                                          ? std::nullopt
                                                          : Entity(html.substr(i + 1, end - i - 1));
            if (entity) {
                put(*entity);
                i = end;
            } else {
                // Only the sign is added here and the rest follows as ordinary text, so an unknown
                // "&copy;" stays as written.
                put("&");
            }
        } else {
            // Going byte by byte keeps UTF-8 whole, since the signs tested above are ASCII and
            // never occur inside a longer character.
            put(std::string_view(&html[i], 1));
        }
    }
    // No blank lines at either end, nor blanks around a line break.
    std::string lines;
    std::size_t start = 0;
    while (start <= out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = Trimmed(std::string_view(out).substr(start, end - start), " ");
        // Empty lines are dropped until the first line with text; later ones stay, and the last
        // Trimmed removes those at the end. "\na\n\nb\n" gives "a\n\nb".
        if (!lines.empty() || !line.empty()) lines += line + "\n";
        start = end + 1;
    }
    return Trimmed(lines, "\n");
}

ImportedQuiz ImportMoodleXml(std::string_view bytes) {
    ImportedQuiz quiz;
    const XmlDocument document = ParseXml(bytes);
    if (!document.root) {
        quiz.fault = document.fault;
        return quiz;
    }
    if (document.root->name != "quiz") {
        quiz.fault = "Moodle XML ではありません（<quiz> で始まっていません）。";
        return quiz;
    }
    int number = 0;
    for (const XmlElement& element : document.root->children) {
        if (element.name != "question") continue;
        const std::string type = element.Attribute("type");
        if (type == "category") {
            // Even an empty title counts as set, so a later category never replaces the first
            // one's.
            if (!quiz.title) quiz.title = CategoryTitle(element);
            continue;
        }
        ImportedQuestion question;
        const std::string name = Trimmed(TextIn(element.Child("name")));
        // Categories are not counted but skipped questions are, so the number shown is the
        // question's place among all questions of the source.
        question.order = ++number;
        question.where =
            std::to_string(number) + " 問目" + (name.empty() ? "" : "「" + name + "」");
        if (type != "shortanswer" && type != "multichoice" && type != "truefalse") {
            quiz.skipped.push_back(
                {question.where, "種類「" + type + "」の問題は取り込めません。"});
            continue;
        }
        question.text = TextIn(element.Child("questiontext"));
        // Without a grade the question keeps its default points; a grade that is there but cannot
        // be used skips it.
        if (const XmlElement* grade = element.Child("defaultgrade")) {
            const std::optional<std::int16_t> points = ParsePoints(Trimmed(grade->text));
            if (!points) {
                quiz.skipped.push_back(
                    {question.where,
                     "配点「" + Trimmed(grade->text) + "」が整数（-32768～32767）ではありません。",
                     number});
                continue;
            }
            question.points = *points;
        }
        const std::string reason = FillAnswers(element, type, question);
        if (!reason.empty()) {
            quiz.skipped.push_back({question.where, reason, number});
            continue;
        }
        quiz.questions.push_back(std::move(question));
    }
    return quiz;
}
