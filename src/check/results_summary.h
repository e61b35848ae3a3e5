#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What a folder of record files says about a class: read by `burimora-check --results`.

// A line of a record file that was not read as a record, and why (Japanese).
struct SkippedLine {
    std::string file;
    int line = 0;
    std::string reason;
};

// Where a student's tries at a quiz came from: a record file they stand in and the computer they
// name, with how many tries and what looks wrong about them. The file and the computer are places
// in ResultsSummary's lists, and tries from one place are counted together, so that years of
// tries keep no copy of their own.
struct TrySource {
    int file = 0;      // in ResultsSummary::files
    int computer = 0;  // in ResultsSummary::computers
    int tries = 0;
    // The records' name, evened, is not the one their file is named for.
    bool nameNotTheFiles = false;
    // The file's owner (ResultsSummary::fileOwners) is a login other than the one the records
    // name.
    bool ownerNotTheLogin = false;
};

// One student's tries at one quiz.
struct StudentTries {
    int tries = 0;
    std::optional<std::int64_t> first;  // nothing when the try had no score
    std::optional<std::int64_t> best;   // nothing when no try had a score
    std::optional<std::int64_t> last;
    std::int64_t firstFinished = 0;  // seconds since 1970 (UTC)
    std::int64_t lastFinished = 0;
    std::vector<TrySource> sources;  // in the order they were read
};

// A question as students missed it. A question is its number and its text together: a new
// version of the quiz that moves or rewords it counts it as another.
struct MissedQuestionCount {
    int number = 0;
    std::string text;
    int students = 0;  // who missed it at least once
    int misses = 0;    // in every try of every student
};

// A wrong answer and how many students gave it at their first try.
struct WrongAnswerCount {
    std::string answer;
    int students = 0;
};

// One question of a quiz as the students' first tries answered it.
struct QuestionFigures {
    int number = 0;
    int firstTries = 0;                          // students whose first try reached the question
    int right = 0;                               // of them, those who answered it right
    std::vector<WrongAnswerCount> wrongAnswers;  // the most given first, at most kWrongAnswersShown
};

struct QuizSummary {
    std::string quizFile;
    std::string title;
    std::map<std::string, StudentTries> students;  // by the student's key (StudentSummary::key)
    std::vector<MissedQuestionCount> missed;  // most students first, then most misses, then number
    std::vector<QuestionFigures> questions;   // by number
};

// A student as the records name them: typed names that mean the same person are one person.
struct StudentSummary {
    // Who the records mean: the class and number when they give a number, else the name evened.
    std::string key;
    std::string name;                     // as the latest record types it
    std::string number;                   // 出席番号, empty without one
    std::string className;                // クラス
    std::vector<std::string> otherNames;  // the other ways the records type the name, sorted
    // Files named for other students that hold this student's records, sorted.
    std::vector<std::string> filesOfOthers;
};

struct ResultsSummary {
    std::string folder;
    std::vector<std::string> files;         // record files read, sorted
    std::vector<std::string> fileOwners;    // the login owning each of them, empty when unknown
    std::vector<std::string> computers;     // every computer the records name
    std::vector<std::string> foreignFiles;  // .csv files without the program's header
    // The first lines of each file that were skipped, then one line that counts the rest.
    std::vector<SkippedLine> skipped;
    int skippedCount = 0;  // every line and file skipped, also those not named one by one
    int records = 0;
    std::vector<StudentSummary> students;  // by class and number, then by name
    std::vector<QuizSummary> quizzes;      // by quiz file name, then title
};

// The file, the computer and the owner a try came from; the owner only when it is another login
// than the record names, else empty.
const std::string& FileOf(const ResultsSummary& summary, const TrySource& source);
const std::string& ComputerOf(const ResultsSummary& summary, const TrySource& source);
std::string OtherOwnerOf(const ResultsSummary& summary, const TrySource& source);

// How many of a question's wrong answers are shown: the ones most given.
inline constexpr std::size_t kWrongAnswersShown = 5;

// Below this many students a figure is only a hint, and the reports say so.
inline constexpr int kFewStudents = 5;

// The most a record file may hold. A class's year of records is a few megabytes at most; students
// can write into the folder, and a file far beyond any real one is skipped rather than read.
inline constexpr std::size_t kRecordFileBytes = 64 * 1024 * 1024;

// How many skipped lines of one file are named one by one; the rest are only counted, so that a
// file of millions of broken lines costs no more memory than one of records.
inline constexpr int kNamedSkippedLines = 100;

// What the summary is read against: the program's clock and limits, which tests change.
struct ResultsReading {
    // A record finished more than a day after this is refused: no clock is that far off, and a
    // record dated in the future would stay a student's last try for good.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    std::size_t fileBytes = kRecordFileBytes;
    // Runs after a record file was found to be a regular file and before it is opened; empty in
    // the program. Tests replace the file in that moment, as a student could.
    std::function<void(const std::filesystem::path&)> betweenLookingAndOpening;
};

// Reads every file ending in .csv in the folder whose first line is the program's header. A line
// that is no sound record, and a file that is no regular file, cannot be read or is larger than
// `reading.fileBytes`, is skipped and named, never fatal. `error` tells why the folder itself
// could not be read.
ResultsSummary ReadResultsFolder(const std::string& folder, std::error_code& error,
                                 const ResultsReading& reading = {});

// The same for record files already read, given as (file name, bytes); for tests and benchmarks.
ResultsSummary SummarizeResults(const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& files,
                                const ResultsReading& reading = {});

// A record file given to the summary: its name, its bytes and the login that owns it (empty when
// the system tells none).
struct RecordFileText {
    std::string name;
    std::string bytes;
    std::string owner;
};

ResultsSummary SummarizeResultFiles(const std::string& folder,
                                    const std::vector<RecordFileText>& files,
                                    const ResultsReading& reading = {});
