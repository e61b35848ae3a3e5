#include "check/quiz_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>

#include "check/printable_text.h"
#include "check/quiz_hints.h"
#include "quiz/unicode_decoder.h"

#include "burimora_version.h"

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

constexpr const char* kUsage =
    "使い方: burimora-check [--json] [--] ファイル...\n"
    "       burimora-check -h | --help\n"
    "       burimora-check -v | --version\n"
    "問題ファイルを、ブリモラが読むとおりに読んで確かめます。\n";

// Reads one file and writes its report; returns its exit status.
int CheckFile(const std::string& file, bool json, std::ostream& out) {
    // A fresh table per file, so one file's questions never show up in another's report.
    auto questions = std::make_unique<QuestionTable>();
    // The argument is the name as the system has it (its bytes, or on Windows its WTF-8).
    const std::filesystem::path path = PathFromUtf8(file);
    const QuizReadResult result = ReadQuizFile(path, *questions);
    const std::vector<QuizHint> hints = QuizFileHints(path, result);
    if (json) {
        // The reader gives valid UTF-8 only; replacing anything else keeps the JSON valid even so.
        out << QuizReportJson(file, result, *questions, hints)
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "\n";
    } else {
        out << QuizReportText(file, result, hints);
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

}  // namespace

nlohmann::json QuizReportJson(const std::string& file, const QuizReadResult& result,
                              const QuestionTable& questions, const std::vector<QuizHint>& hints) {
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
    // The questions read whole: the number the author wrote. recordCount counts the closing
    // record too (and, in a refused file, the question that failed), as the program's table does.
    report["questionCount"] = result.questionLines.size();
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

    nlohmann::json hintList = nlohmann::json::array();
    for (const QuizHint& hint : hints) {
        hintList.push_back({{"line", hint.line}, {"message", hint.message}});
    }
    report["hints"] = hintList;
    return report;
}

std::string QuizReportText(const std::string& file, const QuizReadResult& result,
                           const std::vector<QuizHint>& hints) {
    std::ostringstream text;
    const bool loaded = result.outcome == ReadOutcome::Loaded;
    text << PrintableText(ValidUtf8(file)) << ": " << (loaded ? "読み込めます" : "読み込めません")
         << "\n";
    if (result.outcome != ReadOutcome::Unopened) {
        text << "  題名: " << PrintableText(result.title) << "\n";
        text << "  文字コード: " << EncodingWords(result.encoding) << "\n";
        if (loaded) {
            text << "  問題数: " << result.recordCount - 1 << " 問（配点の合計 "
                 << result.totalPoints << " 点）\n";
            text << "  終わりの印: "
                 << (result.endMarker ? PrintableText(*result.endMarker) : "なし") << "\n";
        }
    }
    for (const ReadProblem& problem : result.problems) {
        text << "  ";
        if (problem.line > 0) text << problem.line << " 行目 ";
        text << (problem.severity == Severity::Error ? "エラー" : "注意") << ": "
             << PrintableText(problem.message) << "\n";
    }
    for (const QuizHint& hint : hints) {
        text << "  " << hint.line << " 行目 ヒント: " << PrintableText(hint.message) << "\n";
    }
    return text.str();
}

int RunQuizCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The options mean what they mean to the program: help and the version win over anything
    // else, and "--" ends the options, so that a file named "-v" can follow it.
    bool json = false;
    bool optionsEnded = false;
    std::string unknownOption;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        const bool option = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (option && (arg == "--help" || arg == "-h")) {
            out << kUsage;
            return Finished(0, out, err);
        } else if (option && (arg == "--version" || arg == "-v")) {
            out << "burimora-check " << kBurimoraVersion << "\n";
            return Finished(0, out, err);
        } else if (option && arg == "--") {
            optionsEnded = true;
        } else if (option && arg == "--json") {
            json = true;
        } else if (option) {
            if (unknownOption.empty()) unknownOption = arg;
        } else {
            files.push_back(arg);
        }
    }
    if (!unknownOption.empty()) {
        err << "burimora-check: 知らないオプションです: " << ValidUtf8(unknownOption) << "\n"
            << kUsage;
        return 2;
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
            err << "burimora-check: " << PrintableText(ValidUtf8(file))
                << ": メモリが足りないため、報告を作れませんでした。\n";
        }
        status = std::max(status, fileStatus);
        if (!out) break;  // nothing more can be written
    }
    return Finished(status, out, err);
}
