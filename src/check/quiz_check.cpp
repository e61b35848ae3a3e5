#include "check/quiz_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>

#include "check/import_command.h"
#include "check/printable_text.h"
#include "check/quiz_hints.h"
#include "check/results_csv.h"
#include "check/results_html.h"
#include "check/results_report.h"
#include "check/results_roster.h"
#include "check/results_summary.h"
#include "check/system_arguments.h"
#include "check/web_command.h"
#include "quiz/answer_box.h"
#include "quiz/ascii_case.h"
#include "quiz/quiz_folder.h"
#include "quiz/settings_warning.h"
#include "quiz/unicode_decoder.h"
#include "results/roster.h"

#include "burimora_version.h"

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

const std::string kSynopsis = std::string(
                                  "使い方: burimora-check [--json] [--] ファイル...\n"
                                  "       burimora-check --results フォルダー [--json] [--html "
                                  "ファイル] [--csv ファイル] [--roster ファイル]\n") +
                              kImportExportSynopsis + kWebPageSynopsis +
                              "       burimora-check -h | --help\n"
                              "       burimora-check -v | --version\n";

// The whole help, as the manual pages say it.
std::string HelpText() {
    return kSynopsis +
           "\n"
           "問題ファイルを、ブリモラが読むとおりに読んで確かめます。ファイルごとに、読み込めるか"
           "どうか、題名、文字コード、問題数と配点の合計、終わりの印を表示し、問題のあるところを"
           "行と一緒に示します（エラーがあるとブリモラは読み込みません。注意は、読み込みはする"
           "ものの、書き間違いかもしれないところです）。よくある書き間違いには、原因の行を示す"
           "ヒントが付きます。\n"
           "\n"
           "名前が .ini で終わるファイルは、問題ファイルのフォルダーに置く設定ファイル"
           "（burimora.ini）として確かめます。ブリモラが使えない行はエラー、同じ項目が 2 回"
           "あって後の値を使うところは注意になります。\n"
           "\n"
           "  --json         結果を、ファイルごとに 1 行の JSON "
           "で表示します（--results ではまとめ全体で 1 行。ほかのプログラム向け）\n"
           "  --results フォルダー\n"
           "                 問題ファイルの代わりに、ブリモラが書いた結果のフォルダーを読み、"
           "生徒と問題ごとの回数、最高点、最後の点と、多くの生徒が間違えた問題をまとめます\n"
           "  --html ファイル\n"
           "                 --results のまとめを、ブラウザーで開いて印刷できる 1 つの HTML "
           "ファイルにも書きます\n"
           "  --csv ファイル\n"
           "                 --results の生徒と問題ファイルごとの得点の表を、表計算ソフトで"
           "開ける CSV ファイルにも書きます\n"
           "  --roster ファイル\n"
           "                 --results のまとめを名簿（出席番号、名前、クラスの CSV）と比べ、"
           "生徒ごとにまだしていない問題と、名簿にない名前も示します\n" +
           kImportExportHelp + kWebPageHelp +
           "  -h, --help     この説明を表示して終わります\n"
           "  -v, --version  版を表示して終わります（ファイルは読みません）\n"
           "  --             ここから後ろは、- で始まっていてもファイルの名前です\n"
           "\n"
           "「-」だけの引数は使えません（標準入力からは読みません）。「-」という名前のファイルは、"
           "-- の後ろに書きます。\n" +
           SystemHelpNotes() +
           "\n"
           "終了ステータス:\n"
           "  0  どのファイルも読み込めます（--results では、どの行も記録として読めました）\n"
           "  1  ブリモラが読み込まないファイルがあります（--results では、記録として読めない"
           "行がありました）\n"
           "  2  使い方の誤り、開けないファイルか最後まで読めないファイル（読み取りのエラー、"
           "メモリ不足）、読めない結果のフォルダーか名簿、または結果を書き出せなかったとき\n" +
           kImportExportStatus + kWebPageStatus;
}

// A usage error: what is wrong, and how the checker is used.
int UsageError(const std::string& fault, std::ostream& err) {
    if (!fault.empty()) err << "burimora-check: " << PrintableText(ValidUtf8(fault)) << "\n";
    err << kSynopsis << "詳しくは burimora-check --help をご覧ください。\n";
    return 2;
}

// What the checker says of a file that is not there: the reader's words suit the program, whose
// file was in its list a moment before and may have been removed or renamed since.
void SayMissingFilePlainly(QuizReadResult& result) {
    if (result.outcome == ReadOutcome::Unopened && result.openFailure == OpenFailure::Missing) {
        result.problems.back().message = "ファイルがありません。";
    }
}

void WriteReport(const std::string& file, const QuizReadResult& result,
                 const QuestionTable& questions, const std::vector<QuizHint>& hints, bool json,
                 std::ostream& out) {
    if (json) {
        // The reader gives valid UTF-8 only; replacing anything else keeps the JSON valid even so.
        out << QuizReportJson(file, result, questions, hints)
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "\n";
    } else {
        out << QuizReportText(file, result, hints);
    }
}

// The report of an argument that names no file to read (a wildcard that matches nothing), as of
// a file that cannot be opened; its exit status is that of one.
int ReportNoFile(const std::string& argument, const std::string& problem, bool json,
                 std::ostream& out) {
    QuizReadResult result;
    result.outcome = ReadOutcome::Unopened;
    result.problems.push_back({0, Severity::Error, problem});
    WriteReport(argument, result, *std::make_unique<QuestionTable>(), {}, json, out);
    return 2;
}

bool HasError(const std::vector<ReadProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const ReadProblem& problem) {
        return problem.severity == Severity::Error;
    });
}

// Of a file named burimora.ini in any letter case, what the program makes of its folder: another
// entry of the name that it reads instead, or those beside this one that it passes over.
void NoteOtherSettingsEntries(const std::string& file, SettingsReadResult& result) {
    const std::filesystem::path path = PathFromUtf8(file);
    const std::string name = Utf8FromPath(path.filename());
    if (LoweredAscii(name) != kSettingsFileName) return;
    const std::filesystem::path parent = path.parent_path();
    const SettingsFileChoice choice =
        FindSettingsFile(Utf8FromPath(parent.empty() ? std::filesystem::path(".") : parent));
    std::vector<ReadProblem> notes;
    if (choice.name != name) {
        notes.push_back({0, Severity::Warning,
                         "ブリモラはこのフォルダーでは「" + choice.name +
                             "」を使い、大文字と小文字が違うだけのこのファイルは読みません。"});
    } else {
        for (const PassedOverEntry& entry : choice.passedOver)
            notes.push_back({0, Severity::Warning, PassedOverText(entry, name)});
    }
    result.problems.insert(result.problems.begin(), notes.begin(), notes.end());
}

// Reads one settings file and writes its report; returns its exit status, as for a quiz file:
// 1 when a line would be left unused, 2 when the file cannot be opened or read to its end.
int CheckSettingsFile(const std::string& file, bool json, std::ostream& out) {
    SettingsReadResult result = ReadSettingsFile(PathFromUtf8(file));
    if (result.openFailure == OpenFailure::Missing) {
        result.problems.push_back({0, Severity::Error, "ファイルがありません。"});
    }
    NoteOtherSettingsEntries(file, result);
    if (json) {
        out << SettingsReportJson(file, result)
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "\n";
    } else {
        out << SettingsReportText(file, result);
    }
    if (result.openFailure || result.systemFailed) return 2;
    return HasError(result.problems) ? 1 : 0;
}

// A typed answer longer than the answer box takes can never be typed, so its question is always
// missed: a warning, since the program plays the quiz all the same.
void NoteAnswersTooLongToType(const QuizReadResult& result, const QuestionTable& questions,
                              std::vector<ReadProblem>& problems) {
    for (std::size_t q = 0; q < result.questionLines.size(); ++q) {
        const QuestionRecord& record = questions[static_cast<int>(q) + 1];
        if (record.ChoiceCount != 1) continue;
        const std::size_t length = Utf16Length(record.Choices[1]);
        if (length <= kAnswerBoxCapacity) continue;
        const int line = result.firstAnswerLines[q];
        const auto place = std::find_if(problems.begin(), problems.end(),
                                        [line](const ReadProblem& p) { return p.line > line; });
        problems.insert(place, {line, Severity::Warning,
                                "解答の行が長すぎます（" + std::to_string(length) +
                                    " 文字）。解答欄には " + std::to_string(kAnswerBoxCapacity) +
                                    " 文字までしか入らないので、この問題には正解できません。"});
    }
}

// One quiz file as the checker reads it.
struct CheckedQuiz {
    // A fresh table per file, so one file's questions never show up in another's report.
    std::unique_ptr<QuestionTable> questions = std::make_unique<QuestionTable>();
    QuizReadResult result;
    std::vector<QuizHint> hints;
};

CheckedQuiz CheckQuizFile(const std::string& file) {
    CheckedQuiz checked;
    // The argument is the name as the system has it (its bytes, or on Windows its WTF-8).
    const std::filesystem::path path = PathFromUtf8(file);
    checked.result = ReadQuizFile(path, *checked.questions);
    SayMissingFilePlainly(checked.result);
    if (checked.result.outcome == ReadOutcome::Loaded)
        NoteAnswersTooLongToType(checked.result, *checked.questions, checked.result.problems);
    checked.hints = QuizFileHints(path, checked.result);
    AddBlankEndedAnswerHints(checked.result, *checked.questions, checked.hints);
    return checked;
}

// Reads one file and writes its report; returns its exit status.
int CheckFile(const std::string& file, bool json, std::ostream& out) {
    if (IsSettingsFileName(Utf8FromPath(PathFromUtf8(file).filename()))) {
        return CheckSettingsFile(file, json, out);
    }
    const CheckedQuiz checked = CheckQuizFile(file);
    const QuizReadResult& result = checked.result;
    WriteReport(file, result, *checked.questions, checked.hints, json, out);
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

namespace {

nlohmann::json ProblemsJson(const std::vector<ReadProblem>& problems) {
    nlohmann::json list = nlohmann::json::array();
    for (const ReadProblem& problem : problems) {
        list.push_back({{"line", problem.line},
                        {"severity", SeverityName(problem.severity)},
                        {"message", problem.message}});
    }
    return list;
}

void WriteProblemsText(const std::vector<ReadProblem>& problems, std::ostream& text) {
    for (const ReadProblem& problem : problems) {
        text << "  ";
        if (problem.line > 0) text << problem.line << " 行目 ";
        text << (problem.severity == Severity::Error ? "エラー" : "注意") << ": "
             << PrintableText(problem.message) << "\n";
    }
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

const char* AskNameWord(const ResultsSettings& results) {
    return results.askEveryQuiz ? "every_quiz" : YesNo(results.askName);
}

// false and true as before every_quiz was known, so that a reader of the report that takes the
// value as true or false still knows whether a name is asked.
nlohmann::json AskNameJson(const ResultsSettings& results) {
    if (results.askEveryQuiz) return "every_quiz";
    return results.askName;
}

}  // namespace

nlohmann::json SettingsReportJson(const std::string& file, const SettingsReadResult& result) {
    nlohmann::json report;
    report["file"] = ValidUtf8(file);
    if (report["file"] != file) report["fileBytes"] = PercentEncoded(file);
    report["kind"] = "settings";
    report["ok"] = !result.openFailure && !result.systemFailed && !HasError(result.problems);
    report["encoding"] = result.openFailure ? nlohmann::json(nullptr)
                                            : nlohmann::json(EncodingName(result.encoding));
    // The settings as the program would play the folder's quizzes.
    report["practice"] = {{"retry_missed", result.practice.retryMissed},
                          {"lenient_answers", result.practice.lenientAnswers},
                          {"ignore_case", result.practice.ignoreCase},
                          {"alternatives", result.practice.alternatives},
                          {"kana", result.practice.kana}};
    // The folder as written (null when none is set: nothing is recorded).
    const std::string& folder = result.results.folder;
    report["results"] = {
        {"folder", folder.empty() ? nlohmann::json(nullptr) : nlohmann::json(ValidUtf8(folder))},
        {"ask_name", AskNameJson(result.results)},
        {"roster", result.results.roster.empty()
                       ? nlohmann::json(nullptr)
                       : nlohmann::json(ValidUtf8(result.results.roster))}};
    report["problems"] = ProblemsJson(result.problems);
    return report;
}

std::string SettingsReportText(const std::string& file, const SettingsReadResult& result) {
    std::ostringstream text;
    const bool ok = !result.openFailure && !result.systemFailed && !HasError(result.problems);
    text << PrintableText(ValidUtf8(file)) << ": "
         << (ok                   ? "設定ファイルとして読めます"
             : result.openFailure ? "読み込めません"
                                  : "設定ファイルに使えない行があります")
         << "\n";
    if (!result.openFailure) {
        text << "  文字コード: " << EncodingWords(result.encoding) << "\n";
        text << "  [practice] retry_missed = " << YesNo(result.practice.retryMissed)
             << ", lenient_answers = " << YesNo(result.practice.lenientAnswers)
             << ", ignore_case = " << YesNo(result.practice.ignoreCase)
             << ", alternatives = " << YesNo(result.practice.alternatives)
             << ", kana = " << YesNo(result.practice.kana) << "\n";
        text << "  [results] folder = "
             << (result.results.folder.empty() ? "（なし：記録しません）"
                                               : PrintableText(ValidUtf8(result.results.folder)))
             << ", ask_name = " << AskNameWord(result.results);
        if (!result.results.roster.empty())
            text << ", roster = " << PrintableText(ValidUtf8(result.results.roster));
        text << "\n";
    }
    WriteProblemsText(result.problems, text);
    return text.str();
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

QuizFileReport ReportOnQuizFile(const std::string& file, const std::string& shownName) {
    const CheckedQuiz checked = CheckQuizFile(file);
    QuizFileReport report;
    report.text = QuizReportText(shownName, checked.result, checked.hints);
    report.loaded = checked.result.outcome == ReadOutcome::Loaded;
    report.clean = report.loaded && checked.result.problems.empty() && checked.hints.empty();
    if (checked.result.outcome == ReadOutcome::Loaded)
        report.questionCount = checked.result.recordCount - 1;
    return report;
}

namespace {

// The options and files of a command line, and the first fault in it.
struct CheckerArguments {
    enum class Answer { None, Help, Version };
    Answer answer = Answer::None;  // the first of --help and --version
    bool json = false;
    std::optional<std::string> resultsFolder;  // --results: a folder of records, not quiz files
    std::optional<std::string> htmlFile;       // --html: where the summary's page goes
    std::optional<std::string> csvFile;        // --csv: where the students by quizzes go
    std::optional<std::string> rosterFile;     // --roster: the class list the summary is held to
    std::string fault;                         // the first usage error, for standard error
    std::vector<std::string> files;
};

CheckerArguments ReadArguments(const std::vector<std::string>& args) {
    // The options mean what they mean to the program: help and the version win over anything
    // else before "--", which ends the options, so that a file named "-v" can follow it.
    CheckerArguments read;
    bool optionsEnded = false;
    auto fault = [&read](std::string text) {
        if (read.fault.empty()) read.fault = std::move(text);
    };
    auto answer = [&read](CheckerArguments::Answer asked) {
        if (read.answer == CheckerArguments::Answer::None) read.answer = asked;
    };
    std::optional<std::string>* valueFor = nullptr;  // the option whose value comes next
    for (const std::string& arg : args) {
        if (valueFor) {
            *valueFor = arg;
            valueFor = nullptr;
        } else if (optionsEnded) {
            read.files.push_back(arg);
        } else if (arg == "--help" || arg == "-h" || IsSystemHelpOption(arg)) {
            answer(CheckerArguments::Answer::Help);
        } else if (arg == "--version" || arg == "-v") {
            answer(CheckerArguments::Answer::Version);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            read.json = true;
        } else if (arg == "--results" || arg == "--html" || arg == "--csv" || arg == "--roster") {
            valueFor = arg == "--results" ? &read.resultsFolder
                       : arg == "--html"  ? &read.htmlFile
                       : arg == "--csv"   ? &read.csvFile
                                          : &read.rosterFile;
            if (valueFor->has_value()) fault(arg + " は 1 回だけ書けます。");
        } else if (arg == "-") {
            // Commonly standard input, which the checker does not read: a file of that name
            // would be a surprise, and its absence a puzzling report.
            fault(
                "「-」（標準入力）からは読めません。「-」という名前のファイルは、-- の後ろに"
                "書いてください。");
        } else if (arg.size() > 1 && arg.front() == '-') {
            fault("知らないオプションです: " + arg);
        } else {
            read.files.push_back(arg);
        }
    }
    if (valueFor) fault("オプションの後ろに値がありません: " + args.back());
    if (read.resultsFolder && !read.files.empty())
        fault("--results と問題ファイルは一緒に書けません。");
    if (read.htmlFile && !read.resultsFolder) fault("--html は --results と一緒に使います。");
    if (read.csvFile && !read.resultsFolder) fault("--csv は --results と一緒に使います。");
    if (read.rosterFile && !read.resultsFolder) fault("--roster は --results と一緒に使います。");
    return read;
}

// Checks the files one by one and returns the highest exit status; every file gets its report,
// whatever happened to the others.
int CheckFiles(const CheckerArguments& read, std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& argument : read.files) {
        const FileArgument expanded = ExpandFileArgument(argument);
        if (!expanded.problem.empty()) {
            status = std::max(status, ReportNoFile(argument, expanded.problem, read.json, out));
            if (!out) return status;
        }
        for (const std::string& file : expanded.files) {
            int fileStatus = 2;
            try {
                fileStatus = CheckFile(file, read.json, out);
            } catch (const std::bad_alloc&) {
                // The report is made whole before it is written, so nothing of it has gone out,
                // and the files after this one still get theirs.
                err << "burimora-check: " << PrintableText(ValidUtf8(file))
                    << ": メモリが足りないため、報告を作れませんでした。\n";
            }
            status = std::max(status, fileStatus);
            if (!out) return status;  // nothing more can be written
        }
    }
    return status;
}

// Writes the page (or the table) to its file; false, with the reason on standard error, when it
// cannot.
bool WriteSummaryFile(const std::string& file, const std::string& page, const char* what,
                      std::ostream& err) {
    std::ofstream html(PathFromUtf8(file), std::ios::binary | std::ios::trunc);
    html << page;
    html.close();
    if (html) return true;
    err << "burimora-check: " << PrintableText(ValidUtf8(file)) << ": " << what
        << "を書き出せませんでした。\n";
    return false;
}

// `--results FOLDER`: the summary of a folder of records. Lines that are no record are named in
// the summary and make the status 1; a folder that cannot be read, or a page that cannot be
// written, makes it 2.
// The class list of --roster, or nothing with the reason on standard error. It is read before
// the folder, so that a list that cannot be used stops the run before any of the summary is out.
std::optional<Roster> ReadSummaryRoster(const std::string& file, std::ostream& err) {
    RosterReadResult read = ReadRosterFile(PathFromUtf8(file));
    if (read.roster) return std::move(read.roster);
    std::string why = read.problem;
    const std::string stop = "。";
    if (why.size() >= stop.size() && why.compare(why.size() - stop.size(), stop.size(), stop) == 0)
        why.resize(why.size() - stop.size());  // the sentence goes on after it
    err << "burimora-check: " << PrintableText(ValidUtf8(file)) << ": 名簿を読めません（"
        << PrintableText(ValidUtf8(why)) << "）。\n";
    return std::nullopt;
}

int WriteResultsSummary(const CheckerArguments& read, std::ostream& out, std::ostream& err) {
    std::optional<Roster> roster;
    if (read.rosterFile) {
        roster = ReadSummaryRoster(*read.rosterFile, err);
        if (!roster) return 2;
    }
    std::error_code error;
    const ResultsSummary summary = ReadResultsFolder(*read.resultsFolder, error);
    if (error) {
        err << "burimora-check: " << PrintableText(ValidUtf8(*read.resultsFolder))
            << ": 結果のフォルダーを読めません（" << PrintableText(ValidUtf8(error.message()))
            << "）。\n";
        return 2;
    }
    std::optional<RosterProgress> progress;
    if (roster) progress = CompareWithRoster(summary, *roster);
    const RosterProgress* held = progress ? &*progress : nullptr;
    if (read.json) {
        // Written as it goes, as the text is: the summary is held already, and a second copy of
        // it as text would double what years of records take.
        WriteResultsReportJson(summary, held, out);
    } else {
        WriteResultsReportText(summary, held, out);
    }
    if (read.htmlFile &&
        !WriteSummaryFile(*read.htmlFile, ResultsReportHtml(summary, held), "HTML のまとめ", err))
        return 2;
    if (read.csvFile &&
        !WriteSummaryFile(*read.csvFile, ResultsReportCsv(summary, held), "CSV の表", err))
        return 2;
    return summary.skippedCount == 0 ? 0 : 1;
}

int SummarizeResultsFolder(const CheckerArguments& read, std::ostream& out, std::ostream& err) {
    try {
        return WriteResultsSummary(read, out, err);
    } catch (const std::bad_alloc&) {
        // Record files are bounded one by one, but a folder may still hold more than fits.
        err << "burimora-check: " << PrintableText(ValidUtf8(*read.resultsFolder))
            << ": メモリが足りないため、結果のまとめを作れませんでした。\n";
        return 2;
    }
}

}  // namespace

int RunQuizCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CheckerArguments read = ReadArguments(args);
    if (read.answer == CheckerArguments::Answer::Help) {
        out << HelpText();
        return Finished(0, out, err);
    }
    if (read.answer == CheckerArguments::Answer::Version) {
        out << "burimora-check " << kBurimoraVersion << "\n";
        return Finished(0, out, err);
    }
    if (AsksForWebPage(args)) return Finished(RunWebPage(args, out, err), out, err);
    if (AsksForImportOrExport(args)) return Finished(RunImportOrExport(args, out, err), out, err);
    if (read.resultsFolder && read.fault.empty()) {
        return Finished(SummarizeResultsFolder(read, out, err), out, err);
    }
    if (!read.fault.empty() || read.files.empty()) return UsageError(read.fault, err);
    return Finished(CheckFiles(read, out, err), out, err);
}
