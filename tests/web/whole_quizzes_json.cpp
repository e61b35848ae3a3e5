// Writes the table of whole quizzes (support/whole_quizzes.h) as JSON on standard output, each
// quiz file's bytes as the Linux tests write them (code page 932, CR LF) in base64, so that the
// page's tests (tests/web/test_page.py) play the same table as the Qt and Win32 windows; and the
// header the Linux program starts a record file with, which the page's records must start with.
//
// Given a folder, also the folder's quiz files in the order the program lists them, each read by
// the program's own reader and played right through as the table plays a quiz: every question
// answered with the file's own answer, so that a page made of that folder can be played without
// a second reader of quiz files in the tests.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "quiz/escape_expansion.h"
#include "quiz/native_path.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/quiz_folder.h"
#include "results/result_csv.h"
#include "results/score_report.h"
#include "support/quiz_files.h"
#include "support/whole_quizzes.h"

namespace {

std::string Base64(const std::string& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        out += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

nlohmann::json StepJson(const WholeQuizStep& step) {
    return {{"question", step.question},
            {"choices", step.choices},
            {"answer", step.answer},
            {"right", step.right},
            {"box", step.box}};
}

// The table writes the label's and the boxes' line breaks as "\n", as the windows show them; the
// program makes CR LF of a question's "\n" and in the score box.
std::string WithLineFeeds(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// Every question answered right: typed as the answer line stands, or its line picked.
nlohmann::json RightStepJson(const QuestionRecord& record) {
    nlohmann::json choices = nlohmann::json::array();
    if (record.ChoiceCount != 1)
        for (int line = 1; line <= record.ChoiceCount; ++line)
            choices.push_back(record.Choices[line]);
    return {{"question", WithLineFeeds(ExpandEscapes(record.QuestionText).text + "(" +
                                       std::to_string(record.Points) + "点)")},
            {"choices", choices},
            {"answer", record.Choices[0]},
            {"right", true},
            {"box", "正解です！"}};
}

// A quiz file of the folder as a whole quiz played right through, or null if it is refused.
nlohmann::json FolderQuizJson(const std::string& folder, const std::string& name) {
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult read = ReadQuizFile(PathFromUtf8(AddBackslash(folder) + name), *questions);
    if (read.outcome != ReadOutcome::Loaded) return nullptr;
    nlohmann::json steps = nlohmann::json::array();
    for (int slot = 1; slot < read.recordCount; ++slot)
        steps.push_back(RightStepJson((*questions)[slot]));
    return {{"name", name},
            {"file", name},
            {"title", read.title},
            {"enter", true},
            {"steps", steps},
            {"report", WithLineFeeds(ScoreReport(read.totalPoints, read.totalPoints))}};
}

nlohmann::json FolderJson(const std::string& folder) {
    nlohmann::json quizzes = nlohmann::json::array();
    const std::vector<std::string> names = ListQuizFiles(folder);
    for (const std::string& name : names) quizzes.push_back(FolderQuizJson(folder, name));
    return {{"path", folder}, {"files", names}, {"quizzes", quizzes}};
}

}  // namespace

int main(int argc, char** argv) {
    nlohmann::json quizzes = nlohmann::json::array();
    for (const WholeQuiz& quiz : kWholeQuizzes) {
        nlohmann::json steps = nlohmann::json::array();
        for (const WholeQuizStep& step : quiz.steps) steps.push_back(StepJson(step));
        quizzes.push_back({{"name", quiz.name},
                           {"file", quiz.file},
                           {"data", Base64(QuizLines(quiz.lines))},
                           {"title", quiz.title},
                           {"enter", quiz.pressing == Pressing::Enter},
                           {"steps", steps},
                           {"report", quiz.report}});
    }
    nlohmann::json table = {{"quizzes", quizzes}, {"recordHeader", ResultCsvHeader()}};
    if (argc > 1) table["folder"] = FolderJson(argv[1]);
    std::cout << table.dump() << "\n";
    return std::cout ? 0 : 1;
}
