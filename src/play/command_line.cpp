#include "play/command_line.h"

#include <utility>

#include "burimora_version.h"

namespace {

CommandLine Asking(CommandLine::Action action, std::string error = {}) {
    CommandLine command;
    command.action = action;
    command.error = std::move(error);
    return command;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && (arg == "--help" || arg == "-h"))
            return Asking(CommandLine::Action::ShowHelp);
        if (!optionsEnded && (arg == "--version" || arg == "-v")) {
            return Asking(CommandLine::Action::ShowVersion);
        }
        // Even after a fault, so that "--help" behind it is a name and not a wish for help.
        if (!optionsEnded && arg == "--") {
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
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            command = Asking(CommandLine::Action::Refuse, "知らないオプションです: " + arg);
        } else if (command.path) {
            command =
                Asking(CommandLine::Action::Refuse, "フォルダーか問題ファイルは一つだけ渡せます。");
        } else {
            command.path = arg;
        }
    }
    return command;
}

std::string HelpText() {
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
           "  --             ここから後ろは、- で始まっていてもフォルダーかファイルの名前です\n"
           "\n"
           "「-」だけの引数は使えません（標準入力からは読みません）。\n";
}

std::string VersionText() { return std::string("burimora ") + kBurimoraVersion + "\n"; }
