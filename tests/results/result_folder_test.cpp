#include "results/result_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "quiz/native_path.h"
#include "results/csv_records.h"
#include "results/result_csv.h"
#include "results/result_file_name.h"
#include "results/who_and_when.h"
#include "support/temp_folder.h"

namespace {

QuizResult ResultOf(const std::string& name, int try_) {
    QuizResult result;
    result.finished = "2026-04-08T10:15:0" + std::to_string(try_ % 10) + "+09:00";
    result.name = name;
    result.computer = "PC,01";
    result.quizFile = "quiz.txt";
    result.title = "題名, \"引用\"";
    result.points = try_;
    result.possiblePoints = 10;
    result.seconds = 30;
    result.questionCount = 10;
    result.missed = {{1, "一\n二"}, {try_ + 1, std::string(2000, 'x')}};
    return result;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path StudentFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / PathFromUtf8(ResultFileName(name, "PC,01"));
}

const std::string kStart = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();

TEST(ResultFolderTest, ANewFileGetsTheHeaderOnceThenOnlyRecords) {
    TempFolder temp;
    const ResultFolder folder(Utf8FromPath(temp.Path()));
    ASSERT_EQ(folder.Append(ResultOf("花子", 1)), "");
    ASSERT_EQ(folder.Append(ResultOf("花子", 2)), "");
    EXPECT_EQ(FileBytes(StudentFile(temp.Path(), "花子")),
              kStart + ResultCsvLine(ResultOf("花子", 1)) + ResultCsvLine(ResultOf("花子", 2)));
}

TEST(ResultFolderTest, AppendingKeepsWhatWasThereByteForByte) {
    TempFolder temp;
    // Whatever the file holds, even no line end at its end, stays exactly as it was.
    const std::string before = kStart + "someone's own line,\"x\"\r\nno line end";
    TempFolder::WriteFile(StudentFile(temp.Path(), "花子"), before);
    ASSERT_EQ(ResultFolder(Utf8FromPath(temp.Path())).Append(ResultOf("花子", 3)), "");
    EXPECT_EQ(FileBytes(StudentFile(temp.Path(), "花子")),
              before + ResultCsvLine(ResultOf("花子", 3)));
}

TEST(ResultFolderTest, MakesOnlyTheFoldersLastPart) {
    TempFolder temp;
    const std::filesystem::path made = temp.Path() / "結果";
    ASSERT_EQ(ResultFolder(Utf8FromPath(made)).Append(ResultOf("a/b", 1)), "");
    EXPECT_TRUE(std::filesystem::exists(StudentFile(made, "a/b")));

    // A file where the folder should be is left alone.
    const std::filesystem::path file = temp.Path() / "file";
    TempFolder::WriteFile(file, "kept");
    EXPECT_NE(ResultFolder(Utf8FromPath(file)).Append(ResultOf("a", 1)), "");
    EXPECT_EQ(FileBytes(file), "kept");

    const std::filesystem::path deeper = temp.Path() / "missing" / "結果";
    EXPECT_NE(ResultFolder(Utf8FromPath(deeper)).Append(ResultOf("a", 1)), "");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
}

// A shared folder that goes away (a lost network drive) fails with the system's reason, and the
// next record, once it is back, is written.
TEST(ResultFolderTest, AFolderThatDisappearsFailsWithTheReasonAndLaterWorks) {
    TempFolder temp;
    const std::filesystem::path share = temp.Path() / "share";
    std::filesystem::create_directory(share);
    const ResultFolder folder(Utf8FromPath(share / "結果"));
    ASSERT_EQ(folder.Append(ResultOf("花子", 1)), "");
    std::filesystem::remove_all(share);
    const std::string reason = folder.Append(ResultOf("花子", 2));
    EXPECT_NE(reason, "");
    EXPECT_FALSE(std::filesystem::exists(share));
    std::filesystem::create_directory(share);
    EXPECT_EQ(folder.Append(ResultOf("花子", 3)), "");
    EXPECT_EQ(FileBytes(StudentFile(share / "結果", "花子")),
              kStart + ResultCsvLine(ResultOf("花子", 3)));
}

// Programs on several computers write to one folder at once, each to its student's file: every
// record arrives whole and in order. Each Append opens the file afresh, as separate programs do.
// Two windows of one student share a file: appending keeps each record whole there too.
TEST(ResultFolderTest, StudentsWritingAtOnceKeepEveryRecordWhole) {
    TempFolder temp;
    const ResultFolder folder(Utf8FromPath(temp.Path() / "結果"));
    constexpr int kStudents = 6;
    constexpr int kTries = 40;
    const std::string twice = "二つの窓";
    ASSERT_EQ(folder.Append(ResultOf(twice, 0)), "");
    std::vector<std::thread> students;
    for (int s = 0; s < kStudents + 2; ++s) {
        const std::string name = s < kStudents ? "生徒" + std::to_string(s) : twice;
        students.emplace_back([&folder, name] {
            for (int t = 0; t < kTries; ++t) {
                if (!folder.Append(ResultOf(name, t)).empty()) return;
            }
        });
    }
    for (std::thread& student : students) student.join();
    for (int s = 0; s < kStudents; ++s) {
        const std::string name = "生徒" + std::to_string(s);
        std::string expected = kStart;
        for (int t = 0; t < kTries; ++t) expected += ResultCsvLine(ResultOf(name, t));
        EXPECT_EQ(FileBytes(StudentFile(temp.Path() / "結果", name)), expected) << name;
    }
    const std::vector<CsvRecord> shared =
        ReadCsvRecords(FileBytes(StudentFile(temp.Path() / "結果", twice)));
    ASSERT_EQ(shared.size(), 2u + 2 * kTries);
    std::vector<int> triesSeen(kTries, 0);
    for (std::size_t r = 2; r < shared.size(); ++r) {
        const int t = std::stoi(shared[r].fields[5]);
        ASSERT_TRUE(t >= 0 && t < kTries);
        ++triesSeen[t];
        EXPECT_EQ(ReadCsvRecords(ResultCsvLine(ResultOf(twice, t)))[0].fields, shared[r].fields);
    }
    EXPECT_EQ(triesSeen, std::vector<int>(kTries, 2));
}

// Who and when as each system tells it: the names are there, and the time has the form the
// summary reads, with the offset that makes it the same moment.
TEST(ResultFolderTest, TheSystemSaysWhoAndWhen) {
    EXPECT_NE(LoginName(), "");
    EXPECT_NE(ComputerName(), "");
    const std::string now = LocalTimeWithOffset(std::chrono::system_clock::now());
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        now, parts, std::regex(R"(\d{4}-\d\d-\d\dT(\d\d):(\d\d):\d\d([+-])(\d\d):(\d\d))")))
        << now;
    // Local minutes of the day less the offset are the UTC minutes of the day.
    const auto utcNow = std::chrono::system_clock::now();
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::minutes>(utcNow.time_since_epoch());
    const int utcMinutes = static_cast<int>(sinceEpoch.count() % (24 * 60));
    const int offset =
        (std::stoi(parts[4]) * 60 + std::stoi(parts[5])) * (parts[3] == "-" ? -1 : 1);
    const int localMinutes = std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
    const int difference = ((localMinutes - offset - utcMinutes) % 1440 + 1440) % 1440;
    EXPECT_TRUE(difference <= 1 || difference == 1439) << now;  // a minute may turn meanwhile
}

}  // namespace
