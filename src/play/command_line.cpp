/*
 * Reads the arguments in one pass into a single CommandLine and builds the texts for help and
 * version. A request for help or the version returns at once, while a fault is only kept in the
 * command as the scan goes on, because a later --help still wins over it. The results summary is
 * noted in a flag and applied at the end, so its option may stand before or after the path.
 */
#include "play/command_line.h"

#include <utility>

#include "burimora_version.h"

namespace {

constexpr char kResultsSummaryOption[] = "--results-summary";
constexpr char kResultsSummaryHelp[] =
    "  --results-summary\n"
    "                 クイズの画面は出さずに、結果のフォルダーを選ぶ画面を開き、選んだ\n"
    "                 フォルダーの結果のまとめをブラウザーで開いて終わります。フォルダーも\n"
    "                 渡すと、その設定ファイルが記録する結果のフォルダーから選び始めます\n";

// Starts from a fresh CommandLine, so a path read earlier is dropped: "a b" ends as Refuse with no
// path.
CommandLine Asking(CommandLine::Action action, std::string error = {}) {
    CommandLine command;
    command.action = action;
    command.error = std::move(error);
    return command;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args, OfferedOptions offered) {
    CommandLine command;
    bool optionsEnded = false;
    bool resultsSummary = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "--help" || arg == "-h"))
            return Asking(CommandLine::Action::ShowHelp);
        if (!optionsEnded && (arg == "--version" || arg == "-v")) {
            return Asking(CommandLine::Action::ShowVersion);
        }
        // Even after a fault, so that "--help" behind it is a name and not a wish for help.
        if (!optionsEnded && arg == "--") {
            // Only the first "--" is swallowed; a second one is taken as a name.
            optionsEnded = true;
            continue;
        }
        // The first fault is the one named.
        if (command.action == CommandLine::Action::Refuse) continue;
        if (!optionsEnded && arg == "-") {
            // Commonly standard input, from which no quiz is read: taken as a name, it would
            // only lead to a message that "-" is not there.
            command = Asking(CommandLine::Action::Refuse,
                             "「-」（標準入力）からは問題を読めません。「-」という名前のフォルダー"
                             "かファイルは、-- の後ろに書いてください。");
        } else if (!optionsEnded && offered.resultsSummary && arg == kResultsSummaryOption) {
            resultsSummary = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            // Short options run together, such as "-hv", are not taken apart and end up here.
            command = Asking(CommandLine::Action::Refuse, "知らないオプションです: " + arg);
        } else if (command.path) {
            command =
                Asking(CommandLine::Action::Refuse, "フォルダーか問題ファイルは一つだけ渡せます。");
        } else {
            // An empty argument also gets here, so the path can be present and yet empty.
            command.path = arg;
        }
    }
    // A refusal must keep its action: "--results-summary a b" stays refused instead of opening the
    // summary.
    if (resultsSummary && command.action == CommandLine::Action::Run)
        command.action = CommandLine::Action::ShowResultsSummary;
    return command;
}

std::string HelpText(OfferedOptions offered) {
    return "使い方: burimora [フォルダー | 問題ファイル]\n"
           "\n"
           "問題ファイル（名前が .tst か .qz "
           "で終わるファイル）を一覧から選んで、クイズに答えます。\n"
           "\n"
           "  何も渡さないと、プログラムのフォルダーにある問題ファイルを一覧にします。\n"
           "  フォルダーを渡すと、そのフォルダーにある問題ファイルを一覧にします。\n"
           "  問題ファイルを渡すと、そのフォルダーを一覧にして、そのファイルを選んでおきます\n"
           "  （Enter か OK で始まります）。\n"
           "\n"
           "  -h, --help     この説明を表示して終わります\n"
           "  -v, --version  版を表示して終わります\n"
           "  --             ここから後ろは、- で始まっていてもフォルダーかファイルの名前です\n" +
           std::string(offered.resultsSummary ? kResultsSummaryHelp : "") +
           "\n"
           "「-」だけの引数は使えません（標準入力からは読みません）。\n";
}

std::string VersionText() { return std::string("burimora ") + kBurimoraVersion + "\n"; }
