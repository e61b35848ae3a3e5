/*
 * Checks that ReadQuizFile refuses paths it cannot open or read, and names the cause in a single
 * problem. One group of cases builds a bad path and reads it as an ordinary user; the other uses
 * the opener's hook to replace a good file between the look at the path and the opening. Two
 * single tests read a pipe and a file whose reading fails. The makers of the first group share the
 * folder name "locked" with the test's last step, so each maker has to create that folder.
 */
#include "quiz/quiz_file_opener.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>

#include "quiz/quiz_file_reader.h"
#include "support/ordinary_user.h"
#include "support/quiz_files.h"

// Permissions, links and pipes in folders are POSIX's; quiz_file_opener_windows_test.cpp has
// Windows' own.
namespace {

struct UnopenedCase {
    const char* name;
    // Makes, inside the folder, a path that cannot be opened, and gives it.
    std::filesystem::path (*make)(const std::filesystem::path& folder);
    // Only a part of the message, searched for within the whole text.
    const char* messagePart;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const UnopenedCase& c, std::ostream* os) { *os << c.name; }

class UnopenedFileTest : public testing::TestWithParam<UnopenedCase> {};

// Each cause is named as it is, not as a missing file.
TEST_P(UnopenedFileTest, SaysTheRealCause) {
    TempFolder folder;
    const std::filesystem::path path = GetParam().make(folder.Path());
    // Root passes permission checks, so as root the two permission cases would not be refused. The
    // path is made before this call, with the rights of the test itself.
    const std::string message = AsAnOrdinaryUser([&] {
        auto questions = std::make_unique<QuestionTable>();
        const QuizReadResult result = ReadQuizFile(path, *questions);
        // A wrong outcome or problem count becomes a text that holds none of the expected parts,
        // so the check below fails and prints it.
        if (result.outcome != ReadOutcome::Unopened || result.problems.size() != 1) {
            return std::string("(not refused as unopened)");
        }
        return result.problems[0].message;
    });
    // EXPECT, not ASSERT: returning here would skip giving the permissions back.
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    // Permissions taken away are given back, so that the folder can be removed.
    std::filesystem::permissions(
        folder.Path() / "locked", std::filesystem::perms::owner_all,
        std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow);
}

// Makes locked/quiz.tst and returns its path, with `kept` as the exact permissions of "locked".
// The file has no rights for others, so a user who is neither its owner nor in its group cannot
// read it, whatever `kept` allows.
std::filesystem::path Locked(const std::filesystem::path& folder, std::filesystem::perms kept) {
    // Opens the outer folder to other users, so that the refusal comes from "locked" or the file
    // in it and not from a folder above.
    std::filesystem::permissions(folder, std::filesystem::perms::all,
                                 std::filesystem::perm_options::add);
    const auto locked = folder / "locked";
    std::filesystem::create_directory(locked);
    TempFolder::WriteFile(locked / "quiz.tst", QuizLines({"T", "[end]"}));
    std::filesystem::permissions(locked / "quiz.tst", std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::remove);
    // Comes last, after the file is written and its own rights are set, and replaces the
    // permissions instead of adding to them.
    std::filesystem::permissions(locked, kept);
    return locked / "quiz.tst";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenedFileTest,
    testing::Values(UnopenedCase{"Missing",
                                 [](const std::filesystem::path& folder) {
                                     // This case does not need the folder, but the test's last
                                     // step changes its permissions and would throw if it were
                                     // missing.
                                     std::filesystem::create_directory(folder / "locked");
                                     return folder / "missing.tst";
                                 },
                                 "ファイルが見つかりません"},
                    UnopenedCase{"FolderOnTheWayMissing",
                                 [](const std::filesystem::path& folder) {
                                     std::filesystem::create_directory(folder / "locked");
                                     // Here a folder in the middle of the path is missing, not the
                                     // last name; the message is the same.
                                     return folder / "nowhere" / "quiz.tst";
                                 },
                                 "ファイルが見つかりません"},
                    UnopenedCase{
                        "LoopOfLinks",
                        [](const std::filesystem::path& folder) {
                            std::filesystem::create_directory(folder / "locked");
                            // A link may be made before its target exists: a.tst points to b.tst,
                            // then b.tst back to a.tst, so following either never ends.
                            std::filesystem::create_symlink(folder / "b.tst", folder / "a.tst");
                            std::filesystem::create_symlink(folder / "a.tst", folder / "b.tst");
                            return folder / "a.tst";
                        },
                        "リンクが輪になっていて"},
                    UnopenedCase{"NameTooLong",
                                 [](const std::filesystem::path& folder) {
                                     std::filesystem::create_directory(folder / "locked");
                                     // 300 letters and ".tst" make 304 bytes, above the 255 that a
                                     // name can have on the usual Linux file systems.
                                     return folder / (std::string(300, 'q') + ".tst");
                                 },
                                 "長すぎて"},
                    UnopenedCase{"FolderThatCannotBeSearched",
                                 [](const std::filesystem::path& folder) {
                                     // Others may list the folder but not search it, so the file
                                     // inside cannot even be looked at.
                                     return Locked(folder, std::filesystem::perms::owner_all |
                                                               std::filesystem::perms::others_read);
                                 },
                                 "読む権限がありません"},
                    UnopenedCase{"FileThatCannotBeRead",
                                 [](const std::filesystem::path& folder) {
                                     // The folder is open to everyone, so the look at the file
                                     // succeeds and its own missing read right stops the opening.
                                     return Locked(folder, std::filesystem::perms::all);
                                 },
                                 "読む権限がありません"}),
    [](const testing::TestParamInfo<UnopenedCase>& info) { return info.param.name; });

struct SwapCase {
    const char* name;
    // Puts something else where the quiz file was.
    void (*swap)(const std::filesystem::path& file);
    // The whole message, compared for equality.
    const char* message;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwappedBeforeOpeningTest : public testing::TestWithParam<SwapCase> {};

// Between looking at the path and opening it, another program replaces the file. A pipe must not
// block the opening (it would wait for a writer for ever): it is refused as a pipe found in the
// list is.
TEST_P(SwappedBeforeOpeningTest, IsRefusedAtOnce) {
    TempFolder folder;
    const auto file = folder.Write("quiz.tst", QuizLines({"T", "[end]"}));
    QuizFileOpener opener;
    // The quiz is removed first, because the replacement takes the same path; the case "Nothing"
    // adds none and leaves the path empty.
    opener.betweenLookingAndOpening = [](const std::filesystem::path& path) {
        std::filesystem::remove(path);
        GetParam().swap(path);
    };
    // Reads on a thread of its own, so that an opening that blocks shows as a timeout instead of
    // hanging the test here.
    auto reading = std::async(std::launch::async, [&] {
        auto questions = std::make_unique<QuestionTable>();
        return ReadQuizFile(file, *questions, {}, {}, opener);
    });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // A writer lets the blocked opening go on, so that the test can end.
        const int writer = ::open(file.c_str(), O_WRONLY);
        ::close(writer);
        // FAIL returns from the test, and the destructor of a future made by std::async waits for
        // its thread. The writer above must therefore come first, or the test would hang on
        // leaving.
        FAIL() << "the opening blocked";
    }
    const QuizReadResult result = reading.get();
    EXPECT_EQ(result.outcome, ReadOutcome::Unopened);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwappedBeforeOpeningTest,
    testing::Values(
        SwapCase{"Pipe", [](const std::filesystem::path& path) { ::mkfifo(path.c_str(), 0600); },
                 "普通のファイルではないので読み込めません。"},
        SwapCase{"Folder",
                 [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                 "これはフォルダーです。問題ファイルではありません。"},
        SwapCase{"Nothing", [](const std::filesystem::path&) {},
                 "ファイルが見つかりません。消されたか、名前が変えられた可能性があります。"}),
    [](const testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

// The pipe is there from the start, so no swap is needed for the same message as in the case
// "Pipe". Nothing opens it for writing.
TEST(QuizFileReader, APipeInPlaceOfAFileIsRefused) {
    TempFolder folder;
    const auto pipe = folder.Path() / "pipe.tst";
    // If the pipe could not be made, the reading would meet a missing file instead.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuizFile(pipe, *questions);
    EXPECT_EQ(result.outcome, ReadOutcome::Unopened);
    EXPECT_EQ(result.problems.at(0).message, "普通のファイルではないので読み込めません。");
}

// The memory of the process, read from its start, fails with an input/output error: a quiz name
// that links there must be refused, not abort the program.
TEST(ReadFailure, AFileThatFailsOnTheDiskIsRefused) {
    TempFolder folder;
    const auto link = folder.Path() / "memory.tst";
    // Address 0 is not mapped, so the file opens but its first read fails. That is why the outcome
    // is SystemFailed and not Unopened.
    std::filesystem::create_symlink("/proc/self/mem", link);
    auto questions = std::make_unique<QuestionTable>();
    QuizReadResult result;
    ASSERT_NO_THROW(result = ReadQuizFile(link, *questions));
    EXPECT_EQ(result.outcome, ReadOutcome::SystemFailed);
    ASSERT_EQ(result.problems.size(), 1u);
    // This is the C library's text for EIO, so the message has to carry the system's own reason.
    EXPECT_NE(result.problems[0].message.find("Input/output error"), std::string::npos)
        << result.problems[0].message;
}

}  // namespace
