/*
 * Gives argument lists to ReadCommandLine and compares the action, path and error it returns with
 * the row of a table. The first table is read with no extra options offered, the second with the
 * results summary offered; that option is then read once more without the offer and must be
 * refused. The help and version texts are checked by their fixed parts, not as a whole. The tests
 * need no window and no files.
 */
#include "play/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// One row of a table. Rows that are not refused leave error out, and since it is compared for each
// row, they then demand that no error text is set.
struct CommandCase {
    std::vector<std::string> args;
    Action action;
    std::optional<std::string> path;
    std::string error = {};  // for Refuse: the whole error
};

// Compared as whole sentences, so a new wording in the program has to be repeated here.
const std::string kOnlyOnePath = "フォルダーか問題ファイルは一つだけ渡せます。";
const std::string kNoStandardInput =
    "「-」（標準入力）からは問題を読めません。「-」という名前のフォルダーかファイルは、-- の後ろに"
    "書いてください。";

TEST(CommandLineTest, ReadsAPathHelpVersionAndRefusesTheRest) {
    // The rows also fix which argument wins. Help found before any "--" beats an unknown option in
    // front of it, as in "-platform offscreen --help", while in "--x -- --version" the last word
    // is only a name and --x is refused.
    const std::vector<CommandCase> cases = {
        {{}, Action::Run, std::nullopt},
        {{"quizzes"}, Action::Run, "quizzes"},
        {{"/home/先生/テスト.tst"}, Action::Run, "/home/先生/テスト.tst"},
        {{"--", "-odd.tst"}, Action::Run, "-odd.tst"},
        {{"--help"}, Action::ShowHelp, std::nullopt},
        {{"-h"}, Action::ShowHelp, std::nullopt},
        {{"--version"}, Action::ShowVersion, std::nullopt},
        // Before Qt takes its own options, help is still found among them.
        {{"-platform", "offscreen", "--help"}, Action::ShowHelp, std::nullopt},
        {{"a", "b"}, Action::Refuse, std::nullopt, kOnlyOnePath},
        {{"--frobnicate"}, Action::Refuse, std::nullopt, "知らないオプションです: --frobnicate"},
        {{"--", "--help"}, Action::Run, "--help"},
        // "--" ends the options also behind a fault: the first fault is the one named.
        {{"a", "b", "--", "--help"}, Action::Refuse, std::nullopt, kOnlyOnePath},
        {{"--x", "--", "--version"}, Action::Refuse, std::nullopt, "知らないオプションです: --x"},
        {{"--x", "a", "b"}, Action::Refuse, std::nullopt, "知らないオプションです: --x"},
        {{"a", "b", "--x"}, Action::Refuse, std::nullopt, kOnlyOnePath},
        // A lone "-" would mean standard input, from which no quiz is read; behind "--" it is a
        // name.
        {{"-"}, Action::Refuse, std::nullopt, kNoStandardInput},
        {{"-", "--x"}, Action::Refuse, std::nullopt, kNoStandardInput},
        {{"--", "-"}, Action::Run, "-"},
    };
    for (const CommandCase& c : cases) {
        const CommandLine command = ReadCommandLine(c.args);
        // The arguments joined again, so that a failure names its row; the loop goes on to the
        // rows behind it.
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        EXPECT_EQ(command.action, c.action) << shown;
        // In the other rows the path is not looked at, so their nullopt claims nothing.
        if (c.action == Action::Run) {
            EXPECT_EQ(command.path, c.path) << shown;
        }
        EXPECT_EQ(command.error, c.error) << shown;
    }
}

// Offered by the Windows program only: elsewhere it is an unknown option, as before.
TEST(CommandLineTest, TheResultsSummaryIsReadWhereTheWindowOffersIt) {
    const OfferedOptions windows{.resultsSummary = true};
    // The path may stand before or behind the option, help still wins, and behind "--" the option
    // is itself a path.
    const std::vector<CommandCase> cases = {
        {{"--results-summary"}, Action::ShowResultsSummary, std::nullopt},
        {{"--results-summary", "C:\\クイズ"}, Action::ShowResultsSummary, "C:\\クイズ"},
        {{"C:\\クイズ", "--results-summary"}, Action::ShowResultsSummary, "C:\\クイズ"},
        {{"--results-summary", "--help"}, Action::ShowHelp, std::nullopt},
        {{"--results-summary", "a", "b"}, Action::Refuse, std::nullopt, kOnlyOnePath},
        {{"--results-summary", "--x"}, Action::Refuse, std::nullopt, "知らないオプションです: --x"},
        {{"--", "--results-summary"}, Action::Run, "--results-summary"},
    };
    for (const CommandCase& c : cases) {
        const CommandLine command = ReadCommandLine(c.args, windows);
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        EXPECT_EQ(command.action, c.action) << shown;
        // Help is included here, so its row does demand that no path is set.
        if (c.action != Action::Refuse) {
            EXPECT_EQ(command.path, c.path) << shown;
        }
        EXPECT_EQ(command.error, c.error) << shown;
    }
    const CommandLine elsewhere = ReadCommandLine({"--results-summary"});
    EXPECT_EQ(elsewhere.action, Action::Refuse);
    EXPECT_EQ(elsewhere.error, "知らないオプションです: --results-summary");
    // The help must offer the option just where it is accepted: not at all by default, and on an
    // indented line of its own with the offer.
    EXPECT_EQ(HelpText().find("--results-summary"), std::string::npos);
    EXPECT_NE(HelpText(windows).find("\n  --results-summary\n"), std::string::npos);
}

TEST(CommandLineTest, HelpNamesTheUsageAndVersionTheProgram) {
    EXPECT_EQ(HelpText().rfind("使い方: burimora [フォルダー | 問題ファイル]\n", 0), 0u);
    // The line breaks in front and behind pin each line whole, with its spacing, but not the order
    // of the lines.
    for (const char* line : {
             "\n  -h, --help     この説明を表示して終わります\n",
             "\n  -v, --version  版を表示して終わります\n",
             "\n  --             ここから後ろは、- "
             "で始まっていてもフォルダーかファイルの名前です\n",
             "\n「-」だけの引数は使えません（標準入力からは読みません）。\n",
         }) {
        EXPECT_NE(HelpText().find(line), std::string::npos) << line;
    }
    // The number itself is left open, so a new version needs no change here.
    EXPECT_EQ(VersionText().rfind("burimora ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
