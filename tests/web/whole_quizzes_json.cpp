// Writes the table of whole quizzes (support/whole_quizzes.h) as JSON on standard output, each
// quiz file's bytes as the Linux tests write them (code page 932, CR LF) in base64, so that the
// page's tests (tests/web/test_page.py) play the same table as the Qt and Win32 windows; and the
// header the Linux program starts a record file with, which the page's records must start with.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "results/result_csv.h"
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

}  // namespace

int main() {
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
    const nlohmann::json table = {{"quizzes", quizzes}, {"recordHeader", ResultCsvHeader()}};
    std::cout << table.dump() << "\n";
    return std::cout ? 0 : 1;
}
