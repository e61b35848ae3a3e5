#include "check/quiz_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>

#include "quiz/unicode_decoder.h"

#include "burimora_version.h"

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

constexpr const char* kUsage =
    "使い方: burimora-check [--json] ファイル...\n"
    "       burimora-check --version\n"
    "問題ファイルを、ブリモラが読むとおりに読んで確かめます。\n";

// Reads one file and writes its report; returns its exit status.
int CheckFile(const std::string& file, bool json, std::ostream& out) {
    // A fresh table per file, so one file's questions never show up in another's report.
    auto questions = std::make_unique<QuestionTable>();
    // The argument is the name as the system has it (its bytes, or on Windows its WTF-8).
    const QuizReadResult result = ReadQuizFile(PathFromUtf8(file), *questions);
    if (json) {
        // The reader gives valid UTF-8 only; replacing anything else keeps the JSON valid even so.
        out << QuizReportJson(file, result, *questions)
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "\n";
    } else {
        out << QuizReportText(file, result);
    }
    switch (result.outcome) {
        case ReadOutcome::Loaded:
            return 0;
        case ReadOutcome::Unopened:
        case ReadOutcome::SystemFailed:  // a read error or a lack of memory: the file may be sound
            return 2;
        default:
            return 1;
    }
}

// The exit status once everything is written: a report that could not be written (a full disk,
// a closed pipe) must not pass for a good one.
int Finished(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return status;
    err << "burimora-check: "
           "結果を書き出せませんでした（書き込み先がいっぱいか、閉じられています）。\n";
    return 2;
}

// The bytes of a name, with '%' and every byte outside printable ASCII written as %XX: plain
// ASCII that undoes to exactly the bytes.
std::string PercentEncoded(std::string_view bytes) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '%') {
            text += c;
        } else {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0F];
        }
    }
    return text;
}

// Text for a terminal: control characters written as JSON writes them ("\u001B"), so that a
// title or a line holding escape sequences cannot retitle or recolour the terminal. C1 controls
// count too, since some terminals obey them. The text is valid UTF-8 already.
std::string Printable(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = static_cast<unsigned char>(text[i]);
        const bool c1 = code == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c1) code = static_cast<unsigned char>(text[++i]);
        if (code < 0x20 || code == 0x7F || c1) {
            shown += "\\u00";
            shown += kHex[code >> 4];
            shown += kHex[code & 0x0F];
        } else {
            shown += text[i];
        }
    }
    return shown;
}

}  // namespace

nlohmann::json QuizReportJson(const std::string& file, const QuizReadResult& result,
                              const QuestionTable& questions) {
    nlohmann::json report;
    // A file name is bytes, and on disks from older systems not always UTF-8. The name shown has
    // U+FFFD for what is not; the exact bytes come along when they differ from it.
    report["file"] = ValidUtf8(file);
    if (report["file"] != file) report["fileBytes"] = PercentEncoded(file);
    report["ok"] = result.outcome == ReadOutcome::Loaded;
    report["title"] = result.title;
    // Nothing was read from a file that could not be opened, so it has no encoding.
    report["encoding"] = result.outcome == ReadOutcome::Unopened
                             ? nlohmann::json(nullptr)
                             : nlohmann::json(EncodingName(result.encoding));
    report["recordCount"] = result.recordCount;
    report["totalPoints"] = result.totalPoints;
    report["endMarker"] = result.endMarker ? nlohmann::json(*result.endMarker) : nullptr;

    nlohmann::json list = nlohmann::json::array();
    for (std::size_t q = 0; q < result.questionLines.size(); ++q) {
        const int slot = static_cast<int>(q) + 1;
        const QuestionRecord& record = questions[slot];
        nlohmann::json answers = nlohmann::json::array();
        for (int i = 1; i <= record.ChoiceCount; ++i) answers.push_back(record.Choices[i]);
        list.push_back({{"slot", slot},
                        {"line", result.questionLines[q]},
                        {"choiceCount", record.ChoiceCount},
                        {"points", record.Points},
                        {"text", record.QuestionText},
                        {"answers", answers}});
    }
    report["questions"] = list;

    nlohmann::json problems = nlohmann::json::array();
    for (const ReadProblem& problem : result.problems) {
        problems.push_back({{"line", problem.line},
                            {"severity", SeverityName(problem.severity)},
                            {"message", problem.message}});
    }
    report["problems"] = problems;
    return report;
}

std::string QuizReportText(const std::string& file, const QuizReadResult& result) {
    std::ostringstream text;
    const bool loaded = result.outcome == ReadOutcome::Loaded;
    text << Printable(ValidUtf8(file)) << ": " << (loaded ? "読み込めます" : "読み込めません")
         << "\n";
    if (result.outcome != ReadOutcome::Unopened) {
        text << "  題名: " << Printable(result.title) << "\n";
        text << "  文字コード: " << EncodingWords(result.encoding) << "\n";
        if (loaded) {
            text << "  問題数: " << result.recordCount - 1 << " 問（配点の合計 "
                 << result.totalPoints << " 点）\n";
            text << "  終わりの印: " << (result.endMarker ? Printable(*result.endMarker) : "なし")
                 << "\n";
        }
    }
    for (const ReadProblem& problem : result.problems) {
        text << "  ";
        if (problem.line > 0) text << problem.line << " 行目 ";
        text << (problem.severity == Severity::Error ? "エラー" : "注意") << ": "
             << Printable(problem.message) << "\n";
    }
    return text.str();
}

int RunQuizCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return Finished(0, out, err);
        } else if (arg == "--version") {
            out << "burimora-check " << kBurimoraVersion << "\n";
            return Finished(0, out, err);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        err << kUsage;
        return 2;
    }

    int status = 0;
    for (const std::string& file : files) {
        int fileStatus = 2;
        try {
            fileStatus = CheckFile(file, json, out);
        } catch (const std::bad_alloc&) {
            // The report is made whole before it is written, so nothing of it has gone out, and
            // the files after this one still get theirs.
            err << "burimora-check: " << Printable(ValidUtf8(file))
                << ": メモリが足りないため、報告を作れませんでした。\n";
        }
        status = std::max(status, fileStatus);
        if (!out) break;  // nothing more can be written
    }
    return Finished(status, out, err);
}
