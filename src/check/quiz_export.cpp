/*
 * Turns a quiz that has been read into text for other programs: GIFT, Moodle XML or CSV.
 * QuestionsOfQuiz first flattens the reading and its question table into ImportedQuestion values,
 * and the three writers work from that list alone, each building its whole output as one string.
 * Which answer is right is carried by position: the first one of a choice question, while a typed
 * question holds a single line of alternatives. The two Moodle formats split that line through
 * AcceptedAnswers, and CSV keeps it whole. Each format has its own escaping helper, which text
 * from the quiz must pass through.
 */
#include "check/quiz_export.h"

#include "quiz/escape_expansion.h"
#include "results/result_csv.h"

namespace {

// Drops a CR only when an LF follows, so "a\r\nb" becomes "a\nb" and a lone CR stays.
std::string WithPlainLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// The accepted answers of a typed line: "a|b" is a and b to a learning platform.
std::vector<std::string> AcceptedAnswers(const ImportedQuestion& question) {
    if (!question.typed) return question.answers;
    std::vector<std::string> answers;
    // A typed question must have at least one answer, since front() on an empty vector is
    // undefined; QuestionsOfQuiz ensures it by setting typed only for a ChoiceCount of 1.
    const std::string& line = question.answers.front();
    std::size_t start = 0;
    for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        answers.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    // The piece after the last bar, or the whole line when there is none. For "a|b" the loop adds
    // "a" and leaves start at 2, so this adds "b".
    answers.push_back(line.substr(start));
    return answers;
}

// A line break becomes a backslash and an "n", which keeps each text on one line. A backslash
// already in the text is doubled, so the two stay distinct.
std::string GiftEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
    }
    return out;
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // The cast matters where char is signed: the bytes of Japanese UTF-8 text would be
            // negative there and be dropped as control characters.
            default:
                // XML 1.0 has no place for the other control characters.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

// A cell a spreadsheet shows as text: one that starts like a formula (= + - @) gets a "'" before
// it, as the record files have it, so that a quiz from elsewhere runs nothing in the teacher's
// spreadsheet; the import takes it off again.
std::string CsvCell(const std::string& cellText) {
    // Done before the quoting, so that the added "'" lands inside the quotes: =1,2 becomes
    // "'=1,2".
    const std::string text = InertText(cellText);
    if (text.find_first_of(",\"\r\n\t;") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string QuestionName(std::size_t index) { return "問 " + std::to_string(index + 1); }

std::string XmlText(const std::string& text) { return "<text>" + XmlEscaped(text) + "</text>"; }

}  // namespace

std::vector<ImportedQuestion> QuestionsOfQuiz(const QuizReadResult& read,
                                              const QuestionTable& table) {
    std::vector<ImportedQuestion> questions;
    for (std::size_t q = 0; q < read.questionLines.size(); ++q) {
        // The table counts questions from 1, while questionLines counts from 0.
        const QuestionRecord& record = table[static_cast<int>(q) + 1];
        ImportedQuestion question;
        question.where = std::to_string(read.questionLines[q]) + " 行目";
        question.text = WithPlainLineBreaks(ExpandEscapes(record.QuestionText).text);
        question.typed = record.ChoiceCount == 1;
        question.points = record.Points;
        // Choices is also counted from 1. Its order is kept, because the writers take the first
        // answer as the right one.
        for (int i = 1; i <= record.ChoiceCount; ++i) {
            question.answers.push_back(record.Choices[static_cast<std::size_t>(i)]);
        }
        questions.push_back(std::move(question));
    }
    return questions;
}

std::string GiftOfQuiz(const std::string& title, const std::vector<ImportedQuestion>& questions) {
    std::string out = "// " + GiftEscaped(title) + "\n$CATEGORY: " + GiftEscaped(title) + "\n\n";
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const ImportedQuestion& question = questions[q];
        out += "::" + GiftEscaped(QuestionName(q)) + ":: " + GiftEscaped(question.text) + " {";
        const std::vector<std::string> answers = AcceptedAnswers(question);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // Every alternative of a typed question is right; of a choice question, only the
            // first.
            const bool right = question.typed || i == 0;
            out += std::string(right ? " =" : " ~") + GiftEscaped(answers[i]);
        }
        out += " }\n\n";
    }
    return out;
}

std::string MoodleXmlOfQuiz(const std::string& title,
                            const std::vector<ImportedQuestion>& questions) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    out += "  <question type=\"category\">\n    <category>" + XmlText("$course$/" + title) +
           "</category>\n  </question>\n";
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const ImportedQuestion& question = questions[q];
        out += std::string("  <question type=\"") +
               (question.typed ? "shortanswer" : "multichoice") + "\">\n";
        out += "    <name>" + XmlText(QuestionName(q)) + "</name>\n";
        out += "    <questiontext format=\"plain_text\">" + XmlText(question.text) +
               "</questiontext>\n";
        out += "    <defaultgrade>" + std::to_string(question.points) + "</defaultgrade>\n";
        out += question.typed
                   ? "    <usecase>0</usecase>\n"
                   : "    <single>true</single>\n    <shuffleanswers>1</shuffleanswers>\n";
        const std::vector<std::string> answers = AcceptedAnswers(question);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const bool right = question.typed || i == 0;
            out += std::string("    <answer fraction=\"") + (right ? "100" : "0") +
                   "\" format=\"plain_text\">" + XmlText(answers[i]) + "</answer>\n";
        }
        out += "  </question>\n";
    }
    return out + "</quiz>\n";
}

std::string CsvOfQuiz(const std::vector<ImportedQuestion>& questions) {
    std::string out = "\xEF\xBB\xBF問題,正解,誤答,誤答,誤答,誤答,配点\r\n";
    for (const ImportedQuestion& question : questions) {
        std::string row = CsvCell(question.text);
        // Missing answers still get their empty cells, so the points stay in the last column on
        // every row.
        for (std::size_t i = 0; i < QuestionRecord::kMaxChoiceCount; ++i) {
            row += "," + (i < question.answers.size() ? CsvCell(question.answers[i]) : "");
        }
        out += row + "," + std::to_string(question.points) + "\r\n";
    }
    return out;
}
