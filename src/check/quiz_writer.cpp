#include "check/quiz_writer.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "check/cp932_encoder.h"
#include "quiz/cp932_decoder.h"
#include "quiz/escape_expansion.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/read_limits.h"

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool IsBlankOnly(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Every line break of a text as "\n", however the source wrote it.
std::string WithPlainLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string AnswerLine(const ImportedQuestion& question) {
    if (!question.typed) return question.answers.front();
    std::string line;
    for (const std::string& answer : question.answers) {
        if (!line.empty()) line += '|';
        line += answer;
    }
    return line;
}

// The answer lines as the file holds them: one line for a typed question.
std::vector<std::string> AnswerLines(const ImportedQuestion& question) {
    if (question.typed) return {AnswerLine(question)};
    return question.answers;
}

std::string QuizText(const std::string& title, const std::vector<ImportedQuestion>& questions) {
    std::string text = "\"" + WritableTitle(title) + "\"\r\n";
    for (const ImportedQuestion& question : questions) {
        const std::vector<std::string> lines = AnswerLines(question);
        text += std::to_string(lines.size()) + "," + std::to_string(question.points) + "\r\n";
        text += EscapedQuestionText(question.text) + "\r\n";
        for (const std::string& line : lines) text += line + "\r\n";
    }
    return text + "[END]\r\n";
}

// Whether the program's reader gives back exactly the title and questions from the bytes.
bool ReadsBackTheSame(const std::string& bytes, const std::string& title,
                      const std::vector<ImportedQuestion>& questions) {
    auto table = std::make_unique<QuestionTable>();
    std::istringstream in(bytes);
    const QuizReadResult read = ReadQuiz(in, *table);
    if (read.outcome != ReadOutcome::Loaded || !read.problems.empty()) return false;
    if (read.title != WritableTitle(title) || read.questionLines.size() != questions.size()) {
        return false;
    }
    for (std::size_t q = 0; q < questions.size(); ++q) {
        const QuestionRecord& record = (*table)[static_cast<int>(q) + 1];
        const std::vector<std::string> lines = AnswerLines(questions[q]);
        if (record.ChoiceCount != static_cast<int>(lines.size()) ||
            record.Points != questions[q].points ||
            WithPlainLineBreaks(ExpandEscapes(record.QuestionText).text) !=
                WithPlainLineBreaks(questions[q].text)) {
            return false;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (record.Choices[i + 1] != lines[i]) return false;
        }
    }
    return true;
}

}  // namespace

std::string EscapedQuestionText(const std::string& text) {
    std::string out;
    const std::string plain = WithPlainLineBreaks(text);
    for (const char c : plain) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string WritableTitle(const std::string& title) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
        if (c == '"') {
            out += "\xE2\x80\x9D";  // ” : a straight quote would end the quoted field
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // One line, and no NUL for the reader to warn of.
            out += ' ';
        } else {
            out += c;
        }
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string WhyNotWritable(const ImportedQuestion& question) {
    if (IsBlankOnly(question.text)) return "問題文が空です。";
    if (question.answers.empty()) return "正解がありません。";
    // U+F8F3 stands for a backslash while a question text is shown, so it would show as one.
    if (question.text.find(EscapeMarker) != std::string::npos) {
        return "問題文に、問題ファイルに書けない文字（U+F8F3）があります。";
    }
    if (!question.typed && question.answers.size() > QuestionRecord::kMaxChoiceCount) {
        return "選択肢が " + std::to_string(question.answers.size()) +
               " 個あります。選択肢は正解を入れて 5 個までです。";
    }
    // The program warns of a NUL wherever it reads one, and a window cuts the text there.
    if (question.text.find('\0') != std::string::npos) return "問題文に NUL 文字があります。";
    for (const std::string& answer : question.answers) {
        if (answer.empty()) return "空の解答があります。";
        if (answer.find('\0') != std::string::npos) return "解答に NUL 文字があります。";
        if (HasLineBreak(answer)) return "解答に改行があります。解答は 1 行で書きます。";
    }
    if (question.points < INT16_MIN || question.points > INT16_MAX) {
        return "配点が扱える範囲（-32768～32767）を超えています。";
    }
    const ReadLimits limits;
    if (EscapedQuestionText(question.text).size() > limits.lineBytes ||
        AnswerLine(question).size() > limits.lineBytes) {
        return "問題文か解答が長すぎます（1 行は 64KB までです）。";
    }
    return {};
}

void KeepWritableQuestions(ImportedQuiz& quiz) {
    std::vector<ImportedQuestion> kept;
    long total = 0;
    for (ImportedQuestion& question : quiz.questions) {
        std::string reason = WhyNotWritable(question);
        if (reason.empty() && kept.size() >= kMaxQuestions) {
            reason = "問題は 1000 問までです。";
        }
        if (reason.empty() &&
            (total + question.points < INT16_MIN || total + question.points > INT16_MAX)) {
            reason = "配点の合計が扱える範囲（-32768～32767 点）を超えます。";
        }
        if (!reason.empty()) {
            quiz.skipped.push_back({question.where, reason, question.order});
            continue;
        }
        total += question.points;
        kept.push_back(std::move(question));
    }
    quiz.questions = std::move(kept);
    // In the source's order, whichever step skipped them.
    std::stable_sort(
        quiz.skipped.begin(), quiz.skipped.end(),
        [](const SkippedQuestion& a, const SkippedQuestion& b) { return a.order < b.order; });
}

WrittenQuiz WriteQuizFile(const std::string& title,
                          const std::vector<ImportedQuestion>& questions) {
    const std::string text = QuizText(title, questions);
    // Code page 932 plays in every version of the program, but only when every character has a
    // place in it and the bytes are not taken for UTF-8 when read back.
    if (const std::optional<std::string> cp932 = EncodeCp932(text)) {
        if (Cp932Decoder().Decode(*cp932) == text && ReadsBackTheSame(*cp932, title, questions)) {
            return {*cp932, TextEncoding::Cp932, {}};
        }
    }
    std::string utf8 = "\xEF\xBB\xBF" + text;
    if (!ReadsBackTheSame(utf8, title, questions)) {
        return {{},
                TextEncoding::Utf8,
                "書き出した問題ファイルを読み直すと、取り込んだ問題と同じになりません。"};
    }
    return {std::move(utf8), TextEncoding::Utf8, {}};
}
