#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include <chrono>
#include <future>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "quiz/native_path.h"
#include "results/local_time.h"
#include "results/result_file_name.h"
#include "results/result_folder.h"
#include "results/who_and_when.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace {

// A folder the student may not write to: the system's reason comes back, and the file that was
// there is left as it was.
TEST(ResultFolderPosixTest, AReadOnlyFolderGivesTheSystemsReason) {
    TempFolder temp;
    const std::filesystem::path locked = temp.Path() / "locked";
    std::filesystem::create_directory(locked);
    const std::string before = "kept\r\n";
    TempFolder::WriteFile(locked / PathFromUtf8(ResultFileName("花子", "PC")), before);
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::all,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all |
                                             std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
    std::filesystem::permissions(
        locked / PathFromUtf8(ResultFileName("花子", "PC")),
        std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
    QuizResult result;
    result.computer = "PC";
    const std::string reasons = AsAnOrdinaryUser([&] {
        result.name = "太郎";  // a new file in the folder
        std::string text =
            ResultFolder(Utf8FromPath(locked), MissingFolder::MustExist).Append(result) + "\n";
        result.name = "花子";  // the student's own file, not writable
        return text + ResultFolder(Utf8FromPath(locked), MissingFolder::MustExist).Append(result);
    });
    std::filesystem::permissions(locked, std::filesystem::perms::all);
    EXPECT_EQ(reasons, "Permission denied\nPermission denied");
    std::ifstream in(locked / PathFromUtf8(ResultFileName("花子", "PC")), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    EXPECT_FALSE(std::filesystem::exists(locked / PathFromUtf8(ResultFileName("太郎", "PC"))));
}

// Any student can leave a pipe or a link to a device under another student's file name. The
// program neither waits on it nor writes into it: the record waits, and the reason names it.
TEST(ResultFolderPosixTest, OnlyAFileOnADiskIsAppendedTo) {
    struct Case {
        const char* what;
        NotAFileKind kind;
    };
    const Case cases[] = {{"pipe", NotAFileKind::Pipe}, {"device", NotAFileKind::Device}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const std::string fileName = ResultFileName("花子", "PC");
        const std::filesystem::path file = temp.Path() / PathFromUtf8(fileName);
        if (c.kind == NotAFileKind::Pipe) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
        } else {
            std::filesystem::create_symlink("/dev/null", file);
        }
        QuizResult result;
        result.name = "花子";
        result.computer = "PC";
        auto appended = std::async(std::launch::async, [&] {
            return ResultFolder(Utf8FromPath(temp.Path()), MissingFolder::MustExist).Append(result);
        });
        // A guard against a hang, not a measure of speed: a writer that waits on the pipe is let
        // go by a reader, so that the test ends and fails.
        if (appended.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the program waited on the " << c.what;
            const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            appended.wait();
            ::close(reader);
        }
        EXPECT_EQ(appended.get(), NotAFileReason(fileName, c.kind));
    }
}

// The offset is the one of the time zone at that moment, summer time included, and its sign is
// right on both sides of UTC.
TEST(ResultFolderPosixTest, LocalTimeCarriesTheUtcOffset) {
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    const auto moment = std::chrono::system_clock::from_time_t(1775610900);  // 01:15:00Z
    struct Case {
        const char* zone;
        const char* text;
    };
    const Case cases[] = {
        {"JST-9", "2026-04-08T10:15:00+09:00"},
        {"UTC0", "2026-04-08T01:15:00+00:00"},
        {"<-0330>3:30", "2026-04-07T21:45:00-03:30"},
        {"EST5EDT,M3.2.0,M11.1.0", "2026-04-07T21:15:00-04:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(LocalTimeWithOffset(moment), c.text);
    }
    if (saved) {
        ::setenv("TZ", before.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    EXPECT_NE(LoginName(), "");
    EXPECT_NE(ComputerName(), "");
}

}  // namespace
