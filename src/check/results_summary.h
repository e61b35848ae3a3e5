#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// What a folder of record files says about a class: read by `burimora-check --results`.

// A line of a record file that was not read as a record, and why (Japanese).
struct SkippedLine {
    std::string file;
    int line = 0;
    std::string reason;
};

// One student's tries at one quiz, in the order they were finished.
struct StudentTries {
    int tries = 0;
    std::optional<std::int64_t> best;  // nothing when no try had a score
    std::optional<std::int64_t> last;
    std::int64_t lastFinished = 0;  // seconds since 1970 (UTC), to find the last try
};

// A question as students missed it. A question is its number and its text together: a new
// version of the quiz that moves or rewords it counts it as another.
struct MissedQuestionCount {
    int number = 0;
    std::string text;
    int students = 0;  // who missed it at least once
    int misses = 0;    // in every try of every student
};

struct QuizSummary {
    std::string quizFile;
    std::string title;                             // as the latest record has it
    std::map<std::string, StudentTries> students;  // by name as typed
    std::vector<MissedQuestionCount> missed;  // most students first, then most misses, then number
};

struct ResultsSummary {
    std::string folder;
    std::vector<std::string> files;         // record files read, sorted
    std::vector<std::string> foreignFiles;  // .csv files without the program's header
    // The first lines of each file that were skipped, then one line that counts the rest.
    std::vector<SkippedLine> skipped;
    int skippedCount = 0;  // every line and file skipped, also those not named one by one
    int records = 0;
    std::vector<std::string> students;  // every name, sorted
    std::vector<QuizSummary> quizzes;   // by quiz file name
};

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
