#include "check/web_command.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "check/folder_page.h"
#include "check/installed_page.h"
#include "check/printable_text.h"
#include "check/quiz_check.h"
#include "check/safe_file_write.h"
#include "check/whole_file_read.h"
#include "quiz/folder_settings.h"
#include "quiz/native_path.h"
#include "quiz/quiz_folder.h"
#include "quiz/read_limits.h"
#include "quiz/settings_warning.h"
#include "quiz/unicode_decoder.h"

const char* const kWebPageSynopsis =
    "       burimora-check --web フォルダー -o ページ.html [--template ひな形] [--force]\n";

const char* const kWebPageHelp =
    "  --web フォルダー\n"
    "                 フォルダーの問題ファイル、設定ファイル（burimora.ini）と、設定ファイルが"
    "フォルダーの中に名指す名簿を入れたブラウザーのページを -o のファイルに書きます。"
    "Chromebook や iPad でこのページを開くと、何も開かずにそのフォルダーの問題が並びます。"
    "問題ファイルは 1 つずつ確かめ、ブリモラが読み込まないファイルも入れて知らせます\n"
    "  --template ひな形\n"
    "                 --web が写すページ（既定はプログラムと一緒にインストールされた "
    "burimora.html）\n";

const char* const kWebPageStatus =
    "--web の終了ステータス:\n"
    "  0  ページを書き出しました\n"
    "  1  ページを書き出しましたが、知らせることがあります（ブリモラが読み込まない問題ファイル、"
    "設定ファイルの使えない行、入れなかったファイル）\n"
    "  2  使い方の誤り、または何も書き出さなかったとき（ないフォルダー、問題ファイルがない、"
    "大きすぎるファイル、ひな形がないか使えない、すでにあるファイル）\n";

namespace {

struct WebArguments {
    std::optional<std::string> folder;        // --web
    std::optional<std::string> output;        // -o
    std::optional<std::string> templatePage;  // --template
    bool force = false;
    std::string fault;
};

WebArguments ReadWebArguments(const std::vector<std::string>& args) {
    WebArguments read;
    auto fault = [&read](std::string text) {
        if (read.fault.empty()) read.fault = std::move(text);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* valueFor = nullptr;
        if (arg == "--force") {
            read.force = true;
        } else if (arg == "--web") {
            valueFor = &read.folder;
        } else if (arg == "-o") {
            valueFor = &read.output;
        } else if (arg == "--template") {
            valueFor = &read.templatePage;
        } else if (!arg.empty() && arg.front() == '-') {
            fault("--web と一緒には使えないオプションです: " + arg);
        } else {
            fault("--web のフォルダーは 1 つだけです: " + arg);
        }
        if (!valueFor) continue;
        if (valueFor->has_value()) fault(arg + " は 1 回だけ書けます。");
        if (i + 1 == args.size()) {
            fault("オプションの後ろに値がありません: " + arg);
        } else {
            *valueFor = args[++i];
        }
    }
    if (read.fault.empty() && !read.output) fault("--web には、書き出すページを -o で書きます。");
    return read;
}

int Usage(const std::string& fault, std::ostream& err) {
    err << "burimora-check: " << PrintableText(ValidUtf8(fault)) << "\n"
        << "詳しくは burimora-check --help をご覧ください。\n";
    return 2;
}

int Refuse(const std::string& what, const std::string& why, std::ostream& err) {
    err << "burimora-check: " << PrintableText(ValidUtf8(what)) << ": " << PrintableText(why)
        << "\n";
    return 2;
}

// No page the build makes comes near this.
constexpr std::size_t kMostPageBytes = 64 * 1024 * 1024;

// The page to copy, or none with the reason set.
std::optional<std::string> ReadTemplate(const std::optional<std::string>& given, std::string& name,
                                        std::string& why) {
    std::vector<std::string> places =
        given ? std::vector<std::string>{*given} : InstalledPagePlaces();
    std::error_code error;
    const auto found = std::find_if(places.begin(), places.end(), [&error](const std::string& p) {
        return std::filesystem::is_regular_file(PathFromUtf8(p), error);
    });
    if (found == places.end()) {
        name = given ? *given : "burimora-check";
        why = given ? "ひな形のページがありません。"
                    : "写すページ（burimora.html）が、プログラムと一緒に見つかりません。"
                      "--template で指定してください。";
        return std::nullopt;
    }
    name = *found;
    WholeFile read = ReadWholeFile(PathFromUtf8(name), kMostPageBytes);
    why = read.tooBig ? "ひな形にしては大きすぎます。" : "ひな形のページを読めません。";
    return std::move(read.bytes);
}

// What goes into the page, and what the teacher is told of it.
struct FolderForPage {
    std::string folder;  // as given, with the separator at its end
    std::vector<PageFile> files;
    int quizCount = 0;
    bool told = false;    // something the page does otherwise than the teacher may expect
    std::string refusal;  // why nothing is written; the file it is about is in refusedFile
    std::string refusedFile;
};

std::size_t MostFileBytes() { return ReadLimits{}.totalBytes; }

// Reads one file of the folder into the page; false, with the refusal set, when it cannot.
bool TakeFile(FolderForPage& page, const std::string& name) {
    WholeFile read = ReadWholeFile(PathFromUtf8(page.folder + name), MostFileBytes());
    if (read.bytes) {
        page.files.push_back({name, std::move(*read.bytes)});
        return true;
    }
    page.refusedFile = page.folder + name;
    page.refusal = read.tooBig ? "ファイルが大きすぎます（1 つ " +
                                     std::to_string(MostFileBytes() / (1024 * 1024)) +
                                     " MiB までです）。何も書き出していません。"
                               : "ファイルを読めないので、何も書き出していません。";
    return false;
}

// A name the page can hold: it goes to the browser as UTF-8, which some names on the disk are
// not (bytes of another encoding on Linux, a lone surrogate on Windows).
bool CanName(const std::string& name, std::ostream& out) {
    if (IsUtf8(name, false)) return true;
    out << PrintableText(ValidUtf8(name))
        << ": 名前に文字として読めないところがあるので、ページに入れていません。\n";
    return false;
}

void TakeQuizFiles(FolderForPage& page, std::ostream& out) {
    for (const std::string& name : ListQuizFiles(page.folder)) {
        if (!CanName(name, out)) {
            page.told = true;
            continue;
        }
        if (!TakeFile(page, name)) return;
        ++page.quizCount;
        const QuizFileReport report = ReportOnQuizFile(page.folder + name, name);
        if (report.loaded) {
            out << PrintableText(name) << ": 読み込めます（" << report.questionCount << " 問）\n";
            continue;
        }
        page.told = true;
        out << report.text
            << "  ページには入れましたが、ブリモラと同じく、選ぶと読み込みを断ります。\n";
    }
}

bool HasError(const SettingsReadResult& settings) {
    return std::any_of(settings.problems.begin(), settings.problems.end(),
                       [](const ReadProblem& p) { return p.severity == Severity::Error; });
}

// The settings file the program reads in the folder, if there is one; its settings, for the
// class list it names.
SettingsReadResult TakeSettingsFile(FolderForPage& page, std::ostream& out) {
    const SettingsFileChoice choice = FindSettingsFile(page.folder);
    for (const PassedOverEntry& entry : choice.passedOver)
        out << PrintableText(ValidUtf8(PassedOverText(entry, choice.name))) << "\n";
    SettingsReadResult settings = ReadSettingsFile(PathFromUtf8(page.folder + choice.name));
    if (settings.openFailure == OpenFailure::Missing) return settings;
    if (!CanName(choice.name, out) || settings.openFailure || settings.systemFailed) {
        page.told = true;
        out << PrintableText(ValidUtf8(choice.name))
            << ": 設定ファイルを読めないので、ページに入れていません。\n";
        return {};
    }
    if (!TakeFile(page, choice.name)) return {};
    page.told = page.told || HasError(settings);
    out << SettingsReportText(choice.name, settings);
    return settings;
}

// The path made absolute, with "." and ".." taken out and no separator at its end; the same for
// two paths to the same file as written (links and letter case aside), without asking the
// system, which does not answer alike everywhere.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path normal = std::filesystem::absolute(path, error).lexically_normal();
    if (!normal.has_filename()) normal = normal.parent_path();
    return normal;
}

// The class list the settings name, when it lies in the folder itself: the page holds the
// folder's files by their names, and a file elsewhere is not the folder's to hand out.
void TakeRoster(FolderForPage& page, const ResultsSettings& results, std::ostream& out) {
    if (results.roster.empty()) return;
    const std::filesystem::path roster =
        Normal(PathFromUtf8(ResultsFolderPath(page.folder, results.roster)));
    std::error_code error;
    const bool inFolder = std::filesystem::is_regular_file(roster, error) &&
                          roster.parent_path() == Normal(PathFromUtf8(page.folder));
    const std::string name = Utf8FromPath(roster.filename());
    if (!inFolder) {
        page.told = true;
        out << "名簿「" << PrintableText(ValidUtf8(results.roster))
            << "」がこのフォルダーの中にないので、ページに入れていません。\n";
        return;
    }
    if (!CanName(name, out)) {
        page.told = true;
        return;
    }
    // A list named like a quiz file of the folder is in the page already.
    const bool held = std::any_of(page.files.begin(), page.files.end(),
                                  [&name](const PageFile& file) { return file.name == name; });
    if (held) return;
    if (TakeFile(page, name)) out << PrintableText(name) << ": 名簿を入れました\n";
}

// The folder's own name, as the page shows it: its last part, also when it was given as "." or
// with a separator at its end.
std::string FolderName(const std::string& folder) {
    return ValidUtf8(Utf8FromPath(Normal(PathFromUtf8(folder)).filename()));
}

std::string FolderProblem(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(folder);
    if (!std::filesystem::exists(path, error)) return "フォルダーがありません。";
    if (!std::filesystem::is_directory(path, error)) return "フォルダーではありません。";
    std::filesystem::directory_iterator entries(path, error);
    if (error) return "フォルダーを読めません（" + ValidUtf8(error.message()) + "）。";
    return {};
}

FolderForPage GatherFolder(const std::string& folder, std::ostream& out) {
    FolderForPage page;
    page.folder = AddBackslash(folder);
    const SettingsReadResult settings = TakeSettingsFile(page, out);
    if (page.refusal.empty()) TakeQuizFiles(page, out);
    if (page.refusal.empty()) TakeRoster(page, settings.results, out);
    return page;
}

bool IsTaken(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(PathFromUtf8(file), error);
}

int WritePage(const WebArguments& read, std::ostream& out, std::ostream& err) {
    const std::string& output = *read.output;
    // Told before any work, as WriteWholeFile would tell it after all of it.
    if (!read.force && IsTaken(output))
        return Refuse(output, "ファイルがすでにあります。上書きするには --force を付けてください。",
                      err);
    std::string templateName;
    std::string why;
    const std::optional<std::string> page = ReadTemplate(read.templatePage, templateName, why);
    if (!page) return Refuse(templateName, why, err);
    if (!HoldsOneFolderElement(*page)) {
        return Refuse(templateName,
                      std::string("ブリモラのページではありません（") + kEmptyFolderElement +
                          " がちょうど 1 つあるページを写します）。",
                      err);
    }
    const std::string& folder = *read.folder;
    if (const std::string problem = FolderProblem(folder); !problem.empty())
        return Refuse(folder, problem, err);
    const FolderForPage gathered = GatherFolder(folder, out);
    if (!gathered.refusal.empty()) return Refuse(gathered.refusedFile, gathered.refusal, err);
    if (gathered.quizCount == 0) {
        return Refuse(
            folder, "ページに入れる問題ファイル（.tst か .qz）がないので、何も書き出していません。",
            err);
    }
    const std::string json = FolderJson(FolderName(folder), gathered.files);
    if (const std::string problem =
            WriteWholeFile(PathFromUtf8(output), *PageWithFolder(*page, json), read.force);
        !problem.empty()) {
        return Refuse(output, problem, err);
    }
    out << PrintableText(ValidUtf8(output)) << ": 問題ファイル " << gathered.quizCount
        << " 個を入れたページを書き出しました\n";
    return gathered.told ? 1 : 0;
}

}  // namespace

bool AsksForWebPage(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == "--web") return true;
    }
    return false;
}

int RunWebPage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const WebArguments read = ReadWebArguments(args);
    if (!read.fault.empty()) return Usage(read.fault, err);
    return WritePage(read, out, err);
}
