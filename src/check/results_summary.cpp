#include "check/results_summary.h"

#include "check/file_owner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <set>
#include <tuple>
#include <unordered_map>

#include "quiz/ascii_case.h"
#include "quiz/folder_files.h"
#include "quiz/native_path.h"
#include "quiz/quiz_file_opener.h"
#include "quiz/unicode_forms.h"
#include "results/csv_records.h"
#include "results/result_csv.h"
#include "results/result_file_name.h"
#include "results/score_report.h"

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
    kOldColumnCount,
    // Records written since answers were kept have four more columns.
    kAnswers = kOldColumnCount,
    kMarks,
    kNumber,
    kClass,
    kColumnCount
};

// The marks of 正誤, one a question.
constexpr std::string_view kRightMark = "○";
constexpr std::string_view kWrongMark = "×";

// Whether the mark stands at `at`: compared byte by byte, since a call to compare for every
// question of years of records costs more than the rest of the line.
bool MarkAt(const std::string& marks, std::size_t at, std::string_view mark) {
    if (marks.size() - at < mark.size()) return false;
    for (std::size_t i = 0; i < mark.size(); ++i)
        if (marks[at + i] != mark[i]) return false;
    return true;
}

// One record as the summary needs it.
struct ReadRecord {
    std::int64_t finished = 0;
    std::string name;
    std::string computer;
    std::string quizFile;
    std::string title;
    std::optional<std::int64_t> score;
    int questionCount = 0;
    // Views into the line's fields, which outlive the record.
    std::vector<std::pair<int, std::string_view>> missed;
    std::string marks;             // one byte a question: 'o' right, 'x' wrong
    std::string_view answersText;  // one a line, when the record keeps them; a view as above
    bool hasAnswers = false;       // the newer records do, the older ones not
    std::string number;
    std::string className;

    // Empties the record for the next line; its strings keep their room, so that years of
    // records need not make new ones each.
    void Clear() {
        score.reset();
        questionCount = 0;
        missed.clear();
        marks.clear();
        answersText = {};
        hasAnswers = false;
        number.clear();
        className.clear();
    }
};

template <typename Number>
bool ReadNumber(std::string_view text, Number& number) {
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

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// No place on Earth keeps a clock more than 14 hours from UTC.
constexpr int kLargestOffsetMinutes = 14 * 60;

bool DigitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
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
        !DigitsAt(text, 17, 2, second) || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    int offset = 0;
    if (text.size() == 20 && text[19] == 'Z') {
        offset = 0;
    } else {
        int offsetHours, offsetMinutes;
        if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || text[22] != ':' ||
            !DigitsAt(text, 20, 2, offsetHours) || !DigitsAt(text, 23, 2, offsetMinutes) ||
            offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > kLargestOffsetMinutes)
            return std::nullopt;
        offset = (offsetHours * 60 + offsetMinutes) * 60 * (text[19] == '-' ? -1 : 1);
    }
    return DaysSince1970(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second - offset;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The points, the score out of 100, the time taken and the number of questions, as the program
// can have written them: the points are the program's counters, the score is the one they give
// (none when there are no points to be had), and no count is below zero. Questions may be worth
// negative points, so the points themselves may lie outside 0 to the possible points.
bool ReadNumbers(const std::vector<std::string>& fields, ReadRecord& record, std::string& why) {
    std::int64_t points = 0, possible = 0, seconds = 0;
    if (!ReadNumber(fields[kPoints], points) || !ReadNumber(fields[kPossible], possible) ||
        !ReadNumber(fields[kSeconds], seconds) ||
        !ReadNumber(fields[kQuestionCount], record.questionCount)) {
        why = "数であるはずの列が数ではありません";
        return false;
    }
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    if (points < kLeast || points > kMost || possible < kLeast || possible > kMost || seconds < 0 ||
        record.questionCount < 0) {
        why = "得点、配点の合計、時間か問題数が、ありえない数です";
        return false;
    }
    if (!fields[kScore].empty()) {
        std::int64_t score = 0;
        if (!ReadNumber(fields[kScore], score)) {
            why = "100点満点中の点が数ではありません";
            return false;
        }
        record.score = score;
    }
    if (record.score !=
        ScoreOutOf100(static_cast<std::int32_t>(points), static_cast<std::int32_t>(possible))) {
        why = "100点満点中の点が、得点と配点の合計に合いません";
        return false;
    }
    return true;
}

// How often the character stands in the text, found with find (memchr), which looks at many bytes
// at a time where a loop over every byte looks at one.
std::size_t Occurrences(std::string_view text, char c) {
    std::size_t count = 0;
    for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1))
        ++count;
    return count;
}

// The text's lines, also the empty ones: n line breaks part n + 1 lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// The field as it was before the writer kept a formula from running, as a view into it. Only a
// field that starts with "'" can have been kept from running.
std::string_view WrittenView(const std::string& field) {
    if (field.empty() || field.front() != '\'') return field;
    return std::string_view(field).substr(field.size() - TextAsWritten(field).size());
}

// Copies the field as written into `text`, in the room it has already.
void AssignWritten(std::string& text, const std::string& field) { text.assign(WrittenView(field)); }

// What a newer record adds: the answers and the marks, one a question.
bool ReadAnswers(const std::vector<std::string>& fields, ReadRecord& record, std::string& why) {
    const std::string& marks = fields[kMarks];
    // The two marks are of different lengths in UTF-8 (○ three bytes, × two).
    for (std::size_t at = 0; at < marks.size();) {
        if (MarkAt(marks, at, kRightMark)) {
            record.marks += 'o';
            at += kRightMark.size();
        } else if (MarkAt(marks, at, kWrongMark)) {
            record.marks += 'x';
            at += kWrongMark.size();
        } else {
            why = "正誤の列に ○ と × のほかの文字があります";
            return false;
        }
    }
    if (record.marks.size() != static_cast<std::size_t>(record.questionCount)) {
        why = "正誤の数が問題数に合いません";
        return false;
    }
    if (record.questionCount > 0) {
        // Split only for the first tries, which are the only ones the figures use.
        record.hasAnswers = true;
        record.answersText = WrittenView(fields[kAnswers]);
        if (Occurrences(record.answersText, '\n') + 1 != record.marks.size()) {
            why = "解答の数が問題数に合いません";
            return false;
        }
    }
    return true;
}

// An older record keeps no marks: every question not missed was answered right.
void MarksFromMissed(ReadRecord& record) {
    record.marks.assign(static_cast<std::size_t>(record.questionCount), 'o');
    for (const auto& [number, text] : record.missed)
        record.marks[static_cast<std::size_t>(number - 1)] = 'x';
}

// How many parts the separator parts the text into; none for an empty text.
std::size_t PartCount(std::string_view text, char separator) {
    if (text.empty()) return 0;
    return Occurrences(text, separator) + 1;
}

// The part of the text from `start` to the next separator; `start` moves past it.
std::string_view NextPart(std::string_view text, char separator, std::size_t& start) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    const std::string_view part = text.substr(start, end - start);
    start = end + 1;
    return part;
}

// The missed questions, each a number of the quiz's questions with its text. Walked in place,
// with no list of the parts made for every record.
bool ReadMissed(const std::vector<std::string>& fields, ReadRecord& record, std::string& why) {
    const std::string_view numbers = fields[kMissedNumbers];
    const std::size_t count = PartCount(numbers, ' ');
    if (count > static_cast<std::size_t>(record.questionCount)) {
        why = "間違えた問題が問題数より多くあります";
        return false;
    }
    const std::string_view texts = WrittenView(fields[kMissedTexts]);
    if (count != PartCount(texts, '\n')) {
        why = "間違えた問題の番号と文の数が合いません";
        return false;
    }
    std::size_t numberAt = 0, textAt = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int questionNumber = 0;
        if (!ReadNumber(NextPart(numbers, ' ', numberAt), questionNumber) || questionNumber < 1 ||
            questionNumber > record.questionCount) {
            why = "間違えた問題の番号が読めません";
            return false;
        }
        record.missed.emplace_back(questionNumber, NextPart(texts, '\n', textAt));
    }
    return true;
}

// Reads the line into `record`, or tells why the line is none (Japanese).
bool RecordOf(const CsvRecord& csv, ReadRecord& record, std::string& why) {
    if (csv.broken) {
        why = "CSV として壊れています（引用符の対応が取れていません）";
        return false;
    }
    const std::vector<std::string>& fields = csv.fields;
    if (csv.fieldCount != kOldColumnCount && csv.fieldCount != kColumnCount) {
        why = "列の数が " + std::to_string(kOldColumnCount) + " か " +
              std::to_string(kColumnCount) + " ではありません（" + std::to_string(csv.fieldCount) +
              " 列）";
        return false;
    }
    record.Clear();
    const std::optional<std::int64_t> finished = Iso8601Seconds(fields[kFinished]);
    if (!finished) {
        why = "日時が読めません";
        return false;
    }
    record.finished = *finished;
    if (!ReadNumbers(fields, record, why) || !ReadMissed(fields, record, why)) return false;
    // A newer record whose marks are empty says no more of its answers than an older one.
    const bool newer = csv.fieldCount == kColumnCount;
    if (newer && !fields[kMarks].empty()) {
        if (!ReadAnswers(fields, record, why)) return false;
    } else {
        MarksFromMissed(record);
    }
    if (newer) {
        AssignWritten(record.number, fields[kNumber]);
        AssignWritten(record.className, fields[kClass]);
    }
    AssignWritten(record.name, fields[kName]);
    AssignWritten(record.computer, fields[kComputer]);
    AssignWritten(record.quizFile, fields[kQuizFile]);
    AssignWritten(record.title, fields[kTitle]);
    return true;
}

// The header of the older records, and of the newer ones with their four more columns.
const std::vector<std::string>& OldHeaderFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all = ReadCsvRecords(ResultCsvHeader())[0].fields;
        all.resize(kOldColumnCount);
        return all;
    }();
    return fields;
}

const std::vector<std::string>& NewHeaderFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all = OldHeaderFields();
        for (const char* added : {"解答", "正誤", "出席番号", "クラス"}) all.emplace_back(added);
        return all;
    }();
    return fields;
}

bool IsHeader(const CsvRecord& record) {
    return record.line == 1 &&
           (record.fields == OldHeaderFields() || record.fields == NewHeaderFields());
}

// What one student's tries at one quiz have given so far.
struct StudentQuizTally {
    StudentTries tries;
    std::vector<int> missed;   // the quiz's question ids the student missed at least once
    std::string firstMarks;    // the first try's, one byte a question
    std::string firstAnswers;  // the first try's wrong answers only, one a line
    bool firstHasAnswers = false;
};

// Questions by number and text, found also by a view of the text.
struct QuestionOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        // Compared as views: a tuple of a string and one of a view do not compare in every
        // standard library.
        if (a.first != b.first) return a.first < b.first;
        return std::string_view(a.second) < std::string_view(b.second);
    }
};

// What the summary gathers of one quiz while the records come in.
struct QuizTally {
    std::map<std::string, StudentQuizTally> students;
    std::map<std::pair<int, std::string>, int, QuestionOrder> questionIds;  // to its place below
    std::vector<int> misses;                                                // by question id
};

// What the records tell of one student.
struct StudentTally {
    std::string name;
    std::int64_t nameFinished = 0;
    std::string number;
    std::string className;
    std::set<std::string> typedNames;
    std::set<std::string> filesOfOthers;
};

// The file name part a student's records go to: the name made safe as the program makes it.
std::string FileNamePart(const std::string& fileName) {
    const std::size_t at = fileName.rfind('@');
    return at == std::string::npos ? std::string() : fileName.substr(0, at);
}

bool TriedBefore(std::int64_t finished, const StudentTries& tries) {
    return tries.tries == 0 || finished < tries.firstFinished;
}

bool TriedAfter(std::int64_t finished, const StudentTries& tries) {
    return tries.tries == 0 || finished >= tries.lastFinished;
}

// The answers of the questions a record marks wrong, one a line: the right ones take no part in
// the figures, and a class's years of first tries need not keep them.
std::string WrongAnswers(const ReadRecord& record) {
    std::string wrong;
    if (!record.hasAnswers) return wrong;
    const std::vector<std::string_view> answers = Lines(record.answersText);
    bool first = true;
    for (std::size_t i = 0; i < answers.size() && i < record.marks.size(); ++i) {
        if (record.marks[i] != 'x') continue;
        if (!first) wrong += '\n';
        first = false;
        wrong.append(answers[i]);
    }
    return wrong;
}

// The most given answers first, then in the order of the text.
std::vector<WrongAnswerCount> MostGiven(const std::map<std::string, int>& answers) {
    std::vector<WrongAnswerCount> most;
    for (const auto& [answer, students] : answers) most.push_back({answer, students});
    std::stable_sort(most.begin(), most.end(),
                     [](const WrongAnswerCount& a, const WrongAnswerCount& b) {
                         return a.students > b.students;
                     });
    if (most.size() > kWrongAnswersShown) most.resize(kWrongAnswersShown);
    return most;
}

// The correct rate and the wrong answers of each question, over the students' first tries.
std::vector<QuestionFigures> FirstTryFigures(const QuizTally& tally) {
    std::vector<QuestionFigures> questions;
    std::vector<std::map<std::string, int>> wrong;
    for (const auto& [key, student] : tally.students) {
        const std::string& marks = student.firstMarks;
        const std::vector<std::string_view> answers =
            student.firstHasAnswers ? Lines(student.firstAnswers) : std::vector<std::string_view>();
        if (questions.size() < marks.size()) {
            for (std::size_t i = questions.size(); i < marks.size(); ++i)
                questions.push_back({static_cast<int>(i) + 1, 0, 0, {}});
            wrong.resize(marks.size());
        }
        std::size_t wrongSoFar = 0;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            ++questions[i].firstTries;
            if (marks[i] == 'o') {
                ++questions[i].right;
            } else if (wrongSoFar < answers.size()) {
                ++wrong[i][std::string(answers[wrongSoFar++])];
            }
        }
    }
    for (std::size_t i = 0; i < questions.size(); ++i)
        questions[i].wrongAnswers = MostGiven(wrong[i]);
    return questions;
}

std::vector<MissedQuestionCount> MissedCounts(const QuizTally& tally) {
    std::vector<MissedQuestionCount> missed(tally.questionIds.size());
    for (const auto& [question, id] : tally.questionIds)
        missed[static_cast<std::size_t>(id)] = {question.first, question.second, 0,
                                                tally.misses[static_cast<std::size_t>(id)]};
    for (const auto& [key, student] : tally.students)
        for (const int id : student.missed) ++missed[static_cast<std::size_t>(id)].students;
    std::sort(missed.begin(), missed.end(),
              [](const MissedQuestionCount& a, const MissedQuestionCount& b) {
                  return std::tie(b.students, b.misses, a.number, a.text) <
                         std::tie(a.students, a.misses, b.number, b.text);
              });
    return missed;
}

// Numbered students first, by class and number (as numbers where they are), then by name.
bool ComesBefore(const StudentSummary& a, const StudentSummary& b) {
    const auto order = [](const StudentSummary& s) {
        std::int64_t number = 0;
        const bool numeric = ReadNumber(s.number, number);
        return std::make_tuple(s.number.empty(), s.className, !numeric, number, s.number, s.name,
                               s.key);
    };
    return order(a) < order(b);
}

class ResultsTally {
public:
    ResultsTally(std::string folder, const ResultsReading& reading)
        : latestFinished_(LatestFinished(reading.now)) {
        summary_.folder = std::move(folder);
    }

    void AddFile(const std::string& file, const std::string& bytes, const std::string& owner) {
        FileTally tally(file, owner);
        tally.namedFor = EvenedName(FileNamePart(file));
        tally.index = static_cast<int>(summary_.files.size());
        bool foreign = true;
        ForEachCsvRecord(bytes, kColumnCount + 1, [&](CsvRecord& record) {
            if (tally.lines++ == 0) {
                foreign = !IsHeader(record);
                return !foreign;
            }
            AddLine(record, tally);
            return true;
        });
        if (foreign) {
            summary_.foreignFiles.push_back(file);
            return;
        }
        summary_.files.push_back(file);
        summary_.fileOwners.push_back(owner);
        if (tally.skipped > kNamedSkippedLines) {
            summary_.skipped.push_back(
                {file, 0,
                 "ほかにも " + std::to_string(tally.skipped - kNamedSkippedLines) +
                     " 行、記録として読めない行があります（最初の " +
                     std::to_string(kNamedSkippedLines) + " 行だけを挙げました）"});
        }
    }

    void AddUnreadable(const std::string& file, const std::string& why) {
        summary_.skipped.push_back({file, 0, why});
        ++summary_.skippedCount;
    }

    ResultsSummary Finish() {
        for (auto& [quiz, tally] : quizzes_) {
            QuizSummary summary{
                quiz.first, quiz.second, {}, MissedCounts(tally), FirstTryFigures(tally)};
            for (auto& [key, student] : tally.students)
                summary.students.emplace(key, std::move(student.tries));
            tally = QuizTally();  // what it held is in the summary now
            summary_.quizzes.push_back(std::move(summary));
        }
        for (auto& [key, student] : students_) {
            student.typedNames.erase(student.name);
            summary_.students.push_back(
                {key, student.name, student.number, student.className,
                 std::vector<std::string>(student.typedNames.begin(), student.typedNames.end()),
                 std::vector<std::string>(student.filesOfOthers.begin(),
                                          student.filesOfOthers.end())});
        }
        std::sort(summary_.students.begin(), summary_.students.end(), ComesBefore);
        return std::move(summary_);
    }

private:
    // What one file has given so far.
    struct FileTally {
        FileTally(const std::string& name, const std::string& ownerLogin)
            : file(name), owner(ownerLogin) {}
        const std::string& file;
        const std::string& owner;
        std::string namedFor;  // the student the file is named for, evened
        int index = 0;         // in the summary's files
        // The quiz and the student of the record before: a file's records are mostly one
        // student's tries at one quiz after another, and finding them again costs more than
        // the rest of a record.
        std::string lastQuizFile, lastTitle, lastKey;
        QuizTally* lastQuiz = nullptr;
        StudentQuizTally* lastStudent = nullptr;
        int lines = 0;
        int skipped = 0;
        std::size_t previousFieldCount = 0;
        std::vector<std::string> previousFields;
    };

    // What the summary keeps of a name as typed, found once however often it is typed.
    struct NameFacts {
        std::string key;             // the student's key when the record gives no number: the
                                     // name evened
        std::string evenedFilePart;  // the part of the file name the program makes of it
        bool isLogin = false;
    };

    static std::int64_t LatestFinished(std::chrono::system_clock::time_point now) {
        constexpr std::int64_t kDay = 24 * 60 * 60;
        return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() +
               kDay;
    }

    void AddLine(CsvRecord& line, FileTally& tally) {
        // The program writes a record again when writing it failed, and the failure may have
        // come after the record reached the file (a network drive lost while flushing): the
        // second copy follows the first at once and is no try of its own.
        const bool again = tally.lines > 2 && line.fieldCount == tally.previousFieldCount &&
                           line.fields == tally.previousFields;
        std::string why;
        if (again) {
            why = kWrittenAgain;
        } else if (RecordOf(line, record_, why)) {
            if (record_.finished > latestFinished_) {
                why = "日時が、まとめる時より 1 日以上先です";
            } else {
                Add(record_, tally);
            }
        }
        if (!why.empty()) Skip(tally, line.line, why);
        tally.previousFieldCount = line.fieldCount;
        std::swap(tally.previousFields, line.fields);  // the scanner fills the older one again
    }

    void Skip(FileTally& tally, int line, const std::string& why) {
        ++summary_.skippedCount;
        if (++tally.skipped <= kNamedSkippedLines)
            summary_.skipped.push_back({tally.file, line, why});
    }

    int ComputerIndex(const std::string& computer) {
        const auto [found, added] =
            computers_.emplace(computer, static_cast<int>(summary_.computers.size()));
        if (added) summary_.computers.push_back(computer);
        return found->second;
    }

    const NameFacts& FactsOf(const std::string& name) {
        auto found = names_.find(name);
        if (found != names_.end()) return found->second;
        NameFacts facts{"=" + EvenedName(name), EvenedName(FileNamePart(ResultFileName(name, "c"))),
                        IsLoginName(name)};
        return names_.emplace(name, std::move(facts)).first->second;
    }

    // Who the record means: the class and number when it gives a number, else the evened name.
    // Valid until the next record's key is asked for.
    const std::string& StudentKey(const ReadRecord& record, const NameFacts& facts) {
        if (record.number.empty()) return facts.key;
        numberKey_.assign("#").append(record.className).append(1, '\x1F').append(record.number);
        return numberKey_;
    }

    StudentQuizTally& StudentAtQuiz(const ReadRecord& record, const std::string& key,
                                    FileTally& file) {
        if (!file.lastQuiz || record.quizFile != file.lastQuizFile ||
            record.title != file.lastTitle) {
            file.lastQuiz = &quizzes_[{record.quizFile, record.title}];
            file.lastQuizFile = record.quizFile;
            file.lastTitle = record.title;
            file.lastStudent = nullptr;
        }
        if (!file.lastStudent || key != file.lastKey) {
            file.lastStudent = &file.lastQuiz->students[key];
            file.lastKey = key;
        }
        return *file.lastStudent;
    }

    void Add(ReadRecord& record, FileTally& file) {
        ++summary_.records;
        const NameFacts& facts = FactsOf(record.name);
        const std::string& key = StudentKey(record, facts);
        TrySource source;
        source.file = file.index;
        source.computer = ComputerIndex(record.computer);
        source.nameNotTheFiles = facts.evenedFilePart != file.namedFor;
        source.ownerNotTheLogin = !file.owner.empty() && facts.isLogin && file.owner != record.name;
        AddStudent(record, key, source, file.file);
        StudentQuizTally& student = StudentAtQuiz(record, key, file);
        QuizTally& quiz = *file.lastQuiz;
        AddMissed(record, quiz, student);
        AddTry(record, std::move(source), student);
    }

    void AddStudent(const ReadRecord& record, const std::string& key, const TrySource& source,
                    const std::string& file) {
        StudentTally& student = students_[key];
        if (student.typedNames.empty() || record.finished >= student.nameFinished) {
            student.name = record.name;
            student.nameFinished = record.finished;
            student.number = record.number;
            student.className = record.className;
        }
        student.typedNames.insert(record.name);
        if (source.nameNotTheFiles) student.filesOfOthers.insert(file);
    }

    static void AddTry(ReadRecord& record, TrySource source, StudentQuizTally& student) {
        StudentTries& tries = student.tries;
        if (TriedBefore(record.finished, tries)) {
            tries.first = record.score;
            tries.firstFinished = record.finished;
            student.firstAnswers = WrongAnswers(record);  // before the marks move away
            student.firstMarks = std::move(record.marks);
            student.firstHasAnswers = record.hasAnswers;
        }
        if (TriedAfter(record.finished, tries)) {
            tries.last = record.score;
            tries.lastFinished = record.finished;
        }
        ++tries.tries;
        if (record.score && (!tries.best || *record.score > *tries.best)) tries.best = record.score;
        const auto same = std::find_if(
            tries.sources.begin(), tries.sources.end(), [&source](const TrySource& place) {
                return place.file == source.file && place.computer == source.computer &&
                       place.nameNotTheFiles == source.nameNotTheFiles &&
                       place.ownerNotTheLogin == source.ownerNotTheLogin;
            });
        if (same == tries.sources.end()) {
            source.tries = 1;
            tries.sources.push_back(source);
        } else {
            ++same->tries;
        }
    }

    static void AddMissed(ReadRecord& record, QuizTally& quiz, StudentQuizTally& student) {
        // A question listed twice in one record is one miss.
        std::sort(record.missed.begin(), record.missed.end());
        record.missed.erase(std::unique(record.missed.begin(), record.missed.end()),
                            record.missed.end());
        for (const auto& question : record.missed) {
            auto found = quiz.questionIds.find(question);
            if (found == quiz.questionIds.end()) {
                found = quiz.questionIds
                            .emplace(std::pair(question.first, std::string(question.second)),
                                     static_cast<int>(quiz.questionIds.size()))
                            .first;
                quiz.misses.push_back(0);
            }
            const int id = found->second;
            ++quiz.misses[static_cast<std::size_t>(id)];
            const auto at = std::lower_bound(student.missed.begin(), student.missed.end(), id);
            if (at == student.missed.end() || *at != id) student.missed.insert(at, id);
        }
    }

    std::int64_t latestFinished_;
    ReadRecord record_;      // the line being read, its room kept from line to line
    std::string numberKey_;  // the key of a record with a number, made in the same room
    ResultsSummary summary_;
    std::map<std::pair<std::string, std::string>, QuizTally> quizzes_;
    std::unordered_map<std::string, StudentTally> students_;
    std::unordered_map<std::string, NameFacts> names_;
    std::unordered_map<std::string, int> computers_;
};

bool IsCsvName(const std::string& name) {
    return name.size() > 4 && LoweredAscii(name.substr(name.size() - 4)) == ".csv";
}

std::string SizeWords(std::size_t bytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " バイト";
}

// Why a file over the bound is not read; with its size when the system tells it.
std::string TooLarge(std::size_t most, std::optional<std::uint64_t> size = std::nullopt) {
    const std::string sized = size ? std::to_string(*size) + " バイトあり、" : std::string();
    return SizeWords(most) + " より大きいので、読みませんでした（" + sized +
           "記録のファイルにしては大きすぎます）";
}

std::string OpenFailureWords(const OpenedQuizFile& opened) {
    switch (opened.failure) {
        case OpenFailure::Folder:
            return "フォルダーなので、読みませんでした";
        case OpenFailure::NotAFile:
            return "普通のファイルではない（デバイスやパイプなど）ので、読みませんでした";
        default:
            return FileOpenFailureText(opened.failure, opened.systemReason);
    }
}

// The whole file, or why it is not read. The size the opened file has is looked at first, and the
// read itself stops past `most` too: a file may grow while it is read, and a device or a system
// file may tell no size at all.
std::optional<std::string> BoundedBytes(QuizFileBytes& file, std::size_t most, std::string& why) {
    std::string bytes;
    const std::streampos end = file.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    if (end != std::streampos(std::streamoff(-1))) {
        const auto size = static_cast<std::uint64_t>(std::streamoff(end));
        if (size > most) {
            why = TooLarge(most, size);
            return std::nullopt;
        }
        file.pubseekpos(0, std::ios_base::in);
        bytes.reserve(static_cast<std::size_t>(size));  // read once, never moved as it grows
    }
    std::array<char, 64 * 1024> block;
    for (;;) {
        const std::streamsize got = file.sgetn(block.data(), block.size());
        if (got <= 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > most) {
            why = TooLarge(most);
            return std::nullopt;
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
    if (file.ReadError()) {
        why = "読んでいる途中で、読めなくなりました（システムの理由: " + *file.ReadError() + "）";
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> RecordFileBytes(const std::filesystem::path& path,
                                           const ResultsReading& reading, std::string& why) {
    // Only a regular file is opened, without waiting: a pipe named .csv must not stop the summary.
    QuizFileOpener opener;
    opener.betweenLookingAndOpening = reading.betweenLookingAndOpening;
    const OpenedQuizFile opened = opener.Open(path);
    if (!opened.bytes) {
        why = OpenFailureWords(opened);
        return std::nullopt;
    }
    return BoundedBytes(*opened.bytes, reading.fileBytes, why);
}

}  // namespace

const std::string& FileOf(const ResultsSummary& summary, const TrySource& source) {
    return summary.files[static_cast<std::size_t>(source.file)];
}

const std::string& ComputerOf(const ResultsSummary& summary, const TrySource& source) {
    return summary.computers[static_cast<std::size_t>(source.computer)];
}

std::string OtherOwnerOf(const ResultsSummary& summary, const TrySource& source) {
    return source.ownerNotTheLogin ? summary.fileOwners[static_cast<std::size_t>(source.file)]
                                   : std::string();
}

ResultsSummary SummarizeResults(const std::string& folder,
                                const std::vector<std::pair<std::string, std::string>>& files,
                                const ResultsReading& reading) {
    ResultsTally tally(folder, reading);
    for (const auto& [file, bytes] : files) tally.AddFile(file, bytes, {});
    return tally.Finish();
}

ResultsSummary SummarizeResultFiles(const std::string& folder,
                                    const std::vector<RecordFileText>& files,
                                    const ResultsReading& reading) {
    ResultsTally tally(folder, reading);
    for (const RecordFileText& file : files) tally.AddFile(file.name, file.bytes, file.owner);
    return tally.Finish();
}

ResultsSummary ReadResultsFolder(const std::string& folder, std::error_code& error,
                                 const ResultsReading& reading) {
    // Every entry named .csv, not only the regular files: a folder, a device or a pipe of that
    // name is named as skipped, so that the teacher sees what a student put there.
    std::vector<std::string> names;
    for (FolderEntry& entry : FolderEntries(folder, IsCsvName, error))
        names.push_back(std::move(entry.name));
    if (error) return {};
    // Sorted, so that the summary is the same whatever order the system lists the folder in.
    std::sort(names.begin(), names.end());
    ResultsTally tally(folder, reading);
    for (const std::string& name : names) {
        std::string why;
        const std::filesystem::path path = PathFromUtf8(folder) / PathFromUtf8(name);
        const std::optional<std::string> bytes = RecordFileBytes(path, reading, why);
        if (bytes) {
            tally.AddFile(name, *bytes, FileOwnerLogin(path));
        } else {
            tally.AddUnreadable(name, why);
        }
    }
    return tally.Finish();
}
