/*
 * Checks how an argument list becomes an action, a path and an error text, and how the help and
 * version texts begin.
 */
#include "play/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// One argument list and what must come of it; `path` is compared only when the action is Run.
struct CommandCase {
    std::vector<std::string> args;
    Action action;
    std::optional<std::string> path;
};

TEST(CommandLineTest, ReadsAPathHelpVersionAndRefusesTheRest) {
    // The rows with "--" fix that what follows it is a path even with a dash in front: "--help"
    // alone shows the help, but "--" and "--help" run with the path "--help".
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
        {{"a", "b"}, Action::Refuse, std::nullopt},
        {{"--frobnicate"}, Action::Refuse, std::nullopt},
        {{"--", "--help"}, Action::Run, "--help"},
    };
    for (const CommandCase& c : cases) {
        const CommandLine command = ReadCommandLine(c.args);
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        EXPECT_EQ(command.action, c.action) << shown;
        if (c.action == Action::Run) {
            EXPECT_EQ(command.path, c.path) << shown;
        }
        // Holds both ways: a refusal must bring an error text, and the other actions must leave it
        // empty.
        EXPECT_EQ(command.error.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, HelpNamesTheUsageAndVersionTheProgram) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these words.
    EXPECT_EQ(HelpText().rfind("使い方: burimora [フォルダー | 問題ファイル]\n", 0), 0u);
    EXPECT_EQ(VersionText().rfind("burimora ", 0), 0u);
    EXPECT_EQ(VersionText().back(), '\n');
}

}  // namespace
