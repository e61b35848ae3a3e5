#include "check/results_summary.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "quiz/ascii_case.h"
#include "quiz/folder_files.h"
#include "quiz/native_path.h"
#include "results/csv_records.h"
#include "results/result_csv.h"

namespace {

const char* const kWrittenAgain =
    "前の行と同じ記録です（書けなかった記録を、もう一度書いたものです）";

enum Column {
    kFinished,
    kName,
    kComputer,
    kQuizFile,
    kTitle,
    kPoints,
    kPossible,
    kScore,
    kSeconds,
    kQuestionCount,
    kMissedNumbers,
    kMissedTexts,
    kColumnCount
};

// One record as the summary needs it.
struct ReadRecord {
    std::int64_t finished = 0;
    std::string name;
    std::string quizFile;
    std::string title;
    std::optional<std::int64_t> score;
    std::vector<std::pair<int, std::string>> missed;
};

template <typename Number>
bool ReadNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

std::int64_t DaysSince1970(std::int64_t year, unsigned month, unsigned day) {
    // Days from the civil date, counting years from March so that the leap day comes last.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool DigitsAt(const std::string& text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    return ReadNumber(text.substr(at, count), value);
}

// "2026-04-08T10:15:00+09:00" (or with Z) as seconds since 1970 in UTC.
std::optional<std::int64_t> Iso8601Seconds(const std::string& text) {
    int year, month, day, hour, minute, second;
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || !DigitsAt(text, 0, 4, year) ||
        !DigitsAt(text, 5, 2, month) || !DigitsAt(text, 8, 2, day) ||
        !DigitsAt(text, 11, 2, hour) || !DigitsAt(text, 14, 2, minute) ||
        !DigitsAt(text, 17, 2, second) || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    int offset = 0;
    if (text.size() == 20 && text[19] == 'Z') {
        offset = 0;
    } else {
        int offsetHours, offsetMinutes;
        if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || text[22] != ':' ||
            !DigitsAt(text, 20, 2, offsetHours) || !DigitsAt(text, 23, 2, offsetMinutes))
            return std::nullopt;
        offset = (offsetHours * 60 + offsetMinutes) * 60 * (text[19] == '-' ? -1 : 1);
    }
    return DaysSince1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second - offset;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The record, or why the line is none (Japanese).
std::optional<ReadRecord> RecordOf(const CsvRecord& csv, std::string& why) {
    if (csv.broken) {
        why = "CSV として壊れています（引用符の対応が取れていません）";
        return std::nullopt;
    }
    const std::vector<std::string>& fields = csv.fields;
    if (fields.size() != kColumnCount) {
        why = "列の数が " + std::to_string(kColumnCount) + " ではありません（" +
              std::to_string(fields.size()) + " 列）";
        return std::nullopt;
    }
    ReadRecord record;
    const std::optional<std::int64_t> finished = Iso8601Seconds(fields[kFinished]);
    if (!finished) {
        why = "日時が読めません";
        return std::nullopt;
    }
    record.finished = *finished;
    std::int64_t number = 0;
    for (const Column column : {kPoints, kPossible, kSeconds, kQuestionCount}) {
        if (!ReadNumber(fields[column], number)) {
            why = "数であるはずの列が数ではありません";
            return std::nullopt;
        }
    }
    if (!fields[kScore].empty()) {
        if (!ReadNumber(fields[kScore], number)) {
            why = "100点満点中の点が数ではありません";
            return std::nullopt;
        }
        record.score = number;
    }
    const std::vector<std::string> numbers = Split(fields[kMissedNumbers], ' ');
    const std::vector<std::string> texts = Split(TextAsWritten(fields[kMissedTexts]), '\n');
    if (numbers.size() != texts.size()) {
        why = "間違えた問題の番号と文の数が合いません";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        int questionNumber = 0;
        if (!ReadNumber(numbers[i], questionNumber) || questionNumber < 1) {
            why = "間違えた問題の番号が読めません";
            return std::nullopt;
        }
        record.missed.emplace_back(questionNumber, texts[i]);
    }
    record.name = TextAsWritten(fields[kName]);
    record.quizFile = TextAsWritten(fields[kQuizFile]);
    record.title = TextAsWritten(fields[kTitle]);
    return record;
}

const std::vector<std::string>& HeaderFields() {
    static const std::vector<std::string> fields = ReadCsvRecords(ResultCsvHeader())[0].fields;
    return fields;
}

// What the summary gathers of one quiz while the records come in.
struct QuizTally {
    std::string title;
    std::int64_t titleFinished = 0;
    std::map<std::string, StudentTries> students;
    std::map<std::pair<int, std::string>, std::pair<std::set<std::string>, int>> missed;
};

class ResultsTally {
public:
    explicit ResultsTally(std::string folder) { summary_.folder = std::move(folder); }

    void AddFile(const std::string& file, const std::string& bytes) {
        const std::vector<CsvRecord> records = ReadCsvRecords(bytes);
        if (records.empty() || records[0].line != 1 || records[0].fields != HeaderFields()) {
            summary_.foreignFiles.push_back(file);
            return;
        }
        summary_.files.push_back(file);
        for (std::size_t i = 1; i < records.size(); ++i) {
            std::string why;
            // The program writes a record again when writing it failed, and the failure may have
            // come after the record reached the file (a network drive lost while flushing): the
            // second copy follows the first at once and is no try of its own.
            if (i > 1 && records[i].fields == records[i - 1].fields) {
                summary_.skipped.push_back({file, records[i].line, kWrittenAgain});
                continue;
            }
            if (const std::optional<ReadRecord> record = RecordOf(records[i], why)) {
                Add(*record);
            } else {
                summary_.skipped.push_back({file, records[i].line, why});
            }
        }
    }

    void AddUnreadable(const std::string& file) {
        summary_.skipped.push_back({file, 0, "ファイルを読めません"});
    }

    ResultsSummary Finish() {
        std::set<std::string> students;
        for (auto& [quizFile, tally] : quizzes_) {
            QuizSummary quiz{quizFile, tally.title, std::move(tally.students), {}};
            for (const auto& [name, tries] : quiz.students) students.insert(name);
            for (const auto& [question, who] : tally.missed) {
                quiz.missed.push_back({question.first, question.second,
                                       static_cast<int>(who.first.size()), who.second});
            }
            std::sort(quiz.missed.begin(), quiz.missed.end(),
                      [](const MissedQuestionCount& a, const MissedQuestionCount& b) {
                          return std::tie(b.students, b.misses, a.number, a.text) <
                                 std::tie(a.students, a.misses, b.number, b.text);
                      });
            summary_.quizzes.push_back(std::move(quiz));
        }
        summary_.students.assign(students.begin(), students.end());
        return std::move(summary_);
    }

private:
    void Add(const ReadRecord& record) {
        ++summary_.records;
        QuizTally& quiz = quizzes_[record.quizFile];
        if (quiz.title.empty() || record.finished >= quiz.titleFinished) {
            quiz.title = record.title;
            quiz.titleFinished = record.finished;
        }
        StudentTries& tries = quiz.students[record.name];
        if (tries.tries == 0 || record.finished >= tries.lastFinished) {
            tries.last = record.score;
            tries.lastFinished = record.finished;
        }
        ++tries.tries;
        if (record.score && (!tries.best || *record.score > *tries.best)) tries.best = record.score;
        std::set<std::pair<int, std::string>> seen;  // a question listed twice counts once
        for (const auto& question : record.missed) {
            if (!seen.insert(question).second) continue;
            auto& who = quiz.missed[question];
            who.first.insert(record.name);
            ++who.second;
        }
    }

    ResultsSummary summary_;
    std::map<std::string, QuizTally> quizzes_;
};

bool IsCsvName(const std::string& name) {
    return name.size() > 4 && LoweredAscii(name.substr(name.size() - 4)) == ".csv";
}

}  // namespace

ResultsSummary SummarizeResults(const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& files) {
    ResultsTally tally(folder);
    for (const auto& [file, bytes] : files) tally.AddFile(file, bytes);
    return tally.Finish();
}

ResultsSummary ReadResultsFolder(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names = FolderFiles(folder, IsCsvName, error);
    if (error) return {};
    // Sorted, so that the summary is the same whatever order the system lists the folder in.
    std::sort(names.begin(), names.end());
    ResultsTally tally(folder);
    for (const std::string& name : names) {
        std::ifstream in(PathFromUtf8(folder) / PathFromUtf8(name), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad() || !in.is_open()) {
            tally.AddUnreadable(name);
        } else {
            tally.AddFile(name, bytes);
        }
    }
    return tally.Finish();
}
