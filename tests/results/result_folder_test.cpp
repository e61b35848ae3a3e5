#include "results/result_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <thread>

#include "quiz/native_path.h"
#include "results/csv_records.h"
#include "results/local_time.h"
#include "results/record_files.h"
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

std::filesystem::path StudentFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / PathFromUtf8(ResultFileName(name, "PC,01"));
}

const std::string kStart = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The system's files with one fault put in: a disk that fills up halfway through a write, or a
// flush that fails.
enum class Fault { None, FullDiskMidway, FailingFlush };
const std::string kFullDisk = "No space left on device";
const std::string kFlushFailed = "Input/output error";

class FaultyFile : public RecordFile {
public:
    FaultyFile(std::unique_ptr<RecordFile> file, Fault fault)
        : file_(std::move(file)), fault_(fault) {}
    void TakeTurn() override { file_->TakeTurn(); }
    void EndTurn() override { file_->EndTurn(); }
    std::string Size(std::uint64_t& size) override { return file_->Size(size); }
    std::string ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) override {
        return file_->ReadAt(offset, count, bytes);
    }
    std::string Append(std::string_view bytes) override {
        if (fault_ != Fault::FullDiskMidway) return file_->Append(bytes);
        file_->Append(bytes.substr(0, bytes.size() / 2));
        return kFullDisk;
    }
    std::string Flush() override {
        return fault_ == Fault::FailingFlush ? kFlushFailed : file_->Flush();
    }
    std::string Close() override { return file_->Close(); }

private:
    std::unique_ptr<RecordFile> file_;
    Fault fault_;
};

class FaultyFiles : public RecordFiles {
public:
    FolderLook LookAtFolder(const std::string& folder, std::string& reason) override {
        return SystemRecordFiles().LookAtFolder(folder, reason);
    }
    std::string MakeFolder(const std::string& folder) override {
        return SystemRecordFiles().MakeFolder(folder);
    }
    OpenedRecordFile Open(const std::string& folder, const std::string& fileName,
                          OpenMode mode) override {
        OpenedRecordFile opened = SystemRecordFiles().Open(folder, fileName, mode);
        if (opened.file) opened.file = std::make_unique<FaultyFile>(std::move(opened.file), fault);
        return opened;
    }
    Fault fault = Fault::None;
};

TEST(ResultFolderTest, ANewFileGetsTheHeaderOnceThenOnlyRecords) {
    TempFolder temp;
    const ResultFolder folder(Utf8FromPath(temp.Path()), MissingFolder::MustExist);
    ASSERT_EQ(folder.Append(ResultOf("花子", 1)), "");
    ASSERT_EQ(folder.Append(ResultOf("花子", 2)), "");
    EXPECT_EQ(TempFolder::ReadFile(StudentFile(temp.Path(), "花子")),
              kStart + ResultCsvLine(ResultOf("花子", 1)) + ResultCsvLine(ResultOf("花子", 2)));
}

// Whatever the file holds stays exactly as it was; the record starts on a line of its own, also
// after one that a failed write left without its line end. A file left empty or cut short within
// the header (a first write that failed) is completed.
TEST(ResultFolderTest, ARecordStartsOnALineOfItsOwnAndNothingThereChanges) {
    const std::string line = ResultCsvLine(ResultOf("花子", 3));
    const std::string record = kStart + "someone's own line,\"x\"\r\n";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"whole lines", record, record + line},
        {"a line cut short", record + "2026-04-08,花", record + "2026-04-08,花\r\n" + line},
        {"a line ended by CR only", record + "x\r", record + "x\r\r\n" + line},
        {"a line cut inside a quoted field", record + "x,\"a,\"\"b\nc",
         record + "x,\"a,\"\"b\nc\"\r\n" + line},
        {"a line cut after a quoted field", record + "x,\"a\",b", record + "x,\"a\",b\r\n" + line},
        {"only the header", kStart, kStart + line},
        {"the header without the mark", ResultCsvHeader(), ResultCsvHeader() + line},
        {"the twelve-column header", std::string(kUtf8ByteOrderMark) + ResultCsvHeaderOfTwelve(),
         std::string(kUtf8ByteOrderMark) + ResultCsvHeaderOfTwelve() + line},
        {"the twelve-column header and a record", ResultCsvHeaderOfTwelve() + "a,b\r\n",
         ResultCsvHeaderOfTwelve() + "a,b\r\n" + line},
        {"empty", "", kStart + line},
        {"the header cut short", kStart.substr(0, 9), kStart + line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        TempFolder::WriteFile(StudentFile(temp.Path(), "花子"), c.before);
        ASSERT_EQ(ResultFolder(Utf8FromPath(temp.Path()), MissingFolder::MustExist)
                      .Append(ResultOf("花子", 3)),
                  "");
        EXPECT_EQ(TempFolder::ReadFile(StudentFile(temp.Path(), "花子")), c.after);
    }
}

// A file under the student's name that the program did not start is someone else's: it is not
// appended to, and the reason says so.
TEST(ResultFolderTest, AFileNotStartedByTheProgramIsLeftAlone) {
    for (const std::string& foreign :
         {std::string("名前,点数\r\n花子,3\r\n"), std::string(kUtf8ByteOrderMark) + "日時,名前\r\n",
          kStart.substr(0, 5) + "x", std::string("x") + kStart}) {
        SCOPED_TRACE(foreign);
        TempFolder temp;
        TempFolder::WriteFile(StudentFile(temp.Path(), "花子"), foreign);
        EXPECT_EQ(ResultFolder(Utf8FromPath(temp.Path()), MissingFolder::MustExist)
                      .Append(ResultOf("花子", 1)),
                  NotAResultsFileReason(ResultFileName("花子", "PC,01")));
        EXPECT_EQ(TempFolder::ReadFile(StudentFile(temp.Path(), "花子")), foreign);
    }
}

TEST(ResultFolderTest, MakesOnlyTheLastPartOfAFolderBesideTheQuizzes) {
    TempFolder temp;
    const std::filesystem::path made = temp.Path() / "結果";
    ASSERT_EQ(
        ResultFolder(Utf8FromPath(made), MissingFolder::MakeLastPart).Append(ResultOf("a/b", 1)),
        "");
    EXPECT_TRUE(std::filesystem::exists(StudentFile(made, "a/b")));

    const std::filesystem::path deeper = temp.Path() / "missing" / "結果";
    EXPECT_NE(
        ResultFolder(Utf8FromPath(deeper), MissingFolder::MakeLastPart).Append(ResultOf("a", 1)),
        "");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
}

// A file where the folder should be is left alone, whether the folder may be made or not.
TEST(ResultFolderTest, AFileWhereTheFolderShouldBeIsTold) {
    TempFolder temp;
    const std::filesystem::path file = temp.Path() / "file";
    TempFolder::WriteFile(file, "kept");
    for (const MissingFolder missing : {MissingFolder::MakeLastPart, MissingFolder::MustExist}) {
        EXPECT_EQ(ResultFolder(Utf8FromPath(file), missing).Append(ResultOf("a", 1)),
                  NotAFolderReason());
        EXPECT_EQ(TempFolder::ReadFile(file), "kept");
    }
}

// A share that goes away leaves its mount point, or the drive, without the folder: an absolute
// folder is never made, so the record is not written where the teacher never looks, and the
// reason says the folder is missing. Once the share is back, the next record is written there.
TEST(ResultFolderTest, AFolderAwayIsToldAndNeverMadeInItsPlace) {
    TempFolder temp;
    const std::filesystem::path share = temp.Path() / "share";
    std::filesystem::create_directories(share / "結果");
    const ResultFolder folder(Utf8FromPath(share / "結果"), MissingFolder::MustExist);
    ASSERT_EQ(folder.Append(ResultOf("花子", 1)), "");
    std::filesystem::remove_all(share / "結果");
    EXPECT_EQ(folder.Append(ResultOf("花子", 2)), FolderMissingReason());
    EXPECT_FALSE(std::filesystem::exists(share / "結果"));
    std::filesystem::create_directory(share / "結果");
    EXPECT_EQ(folder.Append(ResultOf("花子", 3)), "");
    EXPECT_EQ(TempFolder::ReadFile(StudentFile(share / "結果", "花子")),
              kStart + ResultCsvLine(ResultOf("花子", 3)));
}

TEST(ResultFolderTest, AFolderUnderTheRecordsNameIsRefused) {
    TempFolder temp;
    std::filesystem::create_directory(StudentFile(temp.Path(), "花子"));
    EXPECT_EQ(ResultFolder(Utf8FromPath(temp.Path()), MissingFolder::MustExist)
                  .Append(ResultOf("花子", 1)),
              NotAFileReason(ResultFileName("花子", "PC,01"), NotAFileKind::Folder));
}

// A disk that fills up halfway through a record leaves half a line, here cut inside its last
// (quoted) field: the next record starts on a line of its own, after the quote that closes that
// field, so that the summary reads every record after it (and the half line is one it names and
// skips). A flush that fails is told as well.
TEST(ResultFolderTest, AWriteOrFlushThatFailsIsToldAndTheNextRecordStandsApart) {
    TempFolder temp;
    FaultyFiles files;
    const ResultFolder folder(Utf8FromPath(temp.Path()), MissingFolder::MustExist, files);
    ASSERT_EQ(folder.Append(ResultOf("花子", 1)), "");
    files.fault = Fault::FullDiskMidway;
    EXPECT_EQ(folder.Append(ResultOf("花子", 2)), kFullDisk);
    files.fault = Fault::FailingFlush;
    EXPECT_EQ(folder.Append(ResultOf("花子", 3)), kFlushFailed);
    files.fault = Fault::None;
    ASSERT_EQ(folder.Append(ResultOf("花子", 4)), "");
    const std::string second = ResultCsvLine(ResultOf("花子", 2));
    const std::string bytes = TempFolder::ReadFile(StudentFile(temp.Path(), "花子"));
    EXPECT_EQ(bytes, kStart + ResultCsvLine(ResultOf("花子", 1)) +
                         second.substr(0, second.size() / 2) + "\"\r\n" +
                         ResultCsvLine(ResultOf("花子", 3)) + ResultCsvLine(ResultOf("花子", 4)));
    const std::vector<CsvRecord> records = ReadCsvRecords(bytes);
    ASSERT_EQ(records.size(), 5u);
    for (const int try_ : {3, 4}) {
        EXPECT_EQ(records[try_].fields,
                  ReadCsvRecords(ResultCsvLine(ResultOf("花子", try_)))[0].fields);
    }
}

// Programs that make the same new file at once (two windows of one student): one of them writes
// the header, every record arrives whole.
TEST(ResultFolderTest, ANewFileMadeByManyAtOnceHasOneHeader) {
    constexpr int kRounds = 10;
    constexpr int kWriters = 20;
    for (int round = 0; round < kRounds; ++round) {
        TempFolder temp;
        const ResultFolder folder(Utf8FromPath(temp.Path()), MissingFolder::MustExist);
        std::atomic<bool> go{false};
        std::vector<std::thread> writers;
        std::vector<std::string> reasons(kWriters);
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&, w] {
                while (!go) std::this_thread::yield();
                reasons[w] = folder.Append(ResultOf("花子", w));
            });
        }
        go = true;
        for (std::thread& writer : writers) writer.join();
        EXPECT_EQ(reasons, std::vector<std::string>(kWriters));
        const std::string bytes = TempFolder::ReadFile(StudentFile(temp.Path(), "花子"));
        EXPECT_EQ(bytes.rfind(kStart, 0), 0u);
        ASSERT_EQ(CountOf(bytes, ResultCsvHeader()), 1u) << "round " << round;
        EXPECT_EQ(ReadCsvRecords(bytes).size(), 1u + kWriters);
    }
}

// Programs on several computers write to one folder at once, each to its student's file: every
// record arrives whole and in order. Each Append opens the file afresh, as separate programs do.
// Two windows of one student share a file: appending keeps each record whole there too.
TEST(ResultFolderTest, StudentsWritingAtOnceKeepEveryRecordWhole) {
    TempFolder temp;
    const ResultFolder folder(Utf8FromPath(temp.Path() / "結果"), MissingFolder::MakeLastPart);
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
        EXPECT_EQ(TempFolder::ReadFile(StudentFile(temp.Path() / "結果", name)), expected) << name;
    }
    const std::vector<CsvRecord> shared =
        ReadCsvRecords(TempFolder::ReadFile(StudentFile(temp.Path() / "結果", twice)));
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
