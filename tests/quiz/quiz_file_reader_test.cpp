/*
 * Checks how quiz text turns into a question table, and what the author is told when it does not.
 * Most tests hand bytes to Read, which runs ReadQuiz over a string stream and returns the filled
 * table beside the result; a few go through ReadQuizFile to cover opening and reading from disk.
 * In a loaded table the questions stand from slot 1, and a closing record titled 最高得点, holding the
 * sum of the points, comes right after the last one, so recordCount is one more than the number of
 * questions. Problems carry line numbers counted from 1, with 0 for a problem of the file as a
 * whole. Two parameterised suites hold the refusals and the wording of their messages.
 */
#include "quiz/quiz_file_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "quiz/quiz_text_reader.h"
#include "support/quiz_files.h"

namespace {

using namespace std::string_literals;

// Owns the table through a pointer so that a test can move it out of one reading and hand it to
// the next, which is how the tests on leftovers from an earlier quiz work.
struct Loaded {
    std::unique_ptr<QuestionTable> questions = std::make_unique<QuestionTable>();
    QuizReadResult result;
};

// A table passed in replaces the fresh one and keeps what it held, so the reading runs over old
// records. With none passed, the reading starts from a new table.
Loaded Read(const std::string& bytes, std::unique_ptr<QuestionTable> table = nullptr) {
    Loaded loaded;
    if (table) loaded.questions = std::move(table);
    std::istringstream in(bytes);
    loaded.result = ReadQuiz(in, *loaded.questions);
    return loaded;
}

// The last problem's message, for the message of a failed assertion.
std::string LastMessage(const QuizReadResult& result) {
    // The check for an empty list comes first because back() on an empty vector is undefined, and
    // a failing assertion may well meet a result without problems.
    return result.problems.empty() ? "(no problem)" : result.problems.back().message;
}

// A quiz of n typed questions "Qi" with answer "Ai" and i points, without an end marker.
std::string TypedQuestions(int n) {
    std::string text = "Many\r\n";
    for (int i = 1; i <= n; ++i) {
        text += "1," + std::to_string(i % 7) + "\r\nQ" + std::to_string(i) + "\r\nA" +
                std::to_string(i) + "\r\n";
    }
    return text;
}

// Goes through ReadQuizFile with a real example, so BURIMORA_EXAMPLES must be defined by the build
// as the folder that holds it.
TEST(QuizFileReader, ReadsTheWorldCapitalsExample) {
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result =
        ReadQuizFile(std::string(BURIMORA_EXAMPLES) + "/world_capitals.tst", *questions);
    ASSERT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(result.title, "World capitals");
    EXPECT_EQ(result.recordCount, 3);
    // The marker is given back as written, capitals included.
    EXPECT_EQ(result.endMarker, "[END]");
    EXPECT_TRUE(result.problems.empty());

    const QuestionRecord& first = (*questions)[1];
    EXPECT_EQ(first.ChoiceCount, 2);
    EXPECT_EQ(first.Points, 10);
    // The escape stays two characters, a backslash and an n; reading does not turn it into a line
    // break.
    EXPECT_EQ(first.QuestionText, "Capital of France?\\n(one word)");
    // With several answer lines, slots 1 to n hold them in order and slot 0 holds the first one
    // again. A question with a single line has it in slot 0, as Tokyo below.
    EXPECT_EQ(first.Choices[0], "Paris");
    EXPECT_EQ(first.Choices[1], "Paris");
    EXPECT_EQ(first.Choices[2], "Lyon");

    const QuestionRecord& second = (*questions)[2];
    EXPECT_EQ(second.ChoiceCount, 1);
    EXPECT_EQ(second.Points, 5);
    EXPECT_EQ(second.QuestionText, "Capital of Japan?");
    EXPECT_EQ(second.Choices[0], "Tokyo");

    // Two questions were read, so slot 3 is the closing record, with 10 + 5 = 15 points, the same
    // number as totalPoints.
    EXPECT_EQ((*questions)[3].QuestionText, "最高得点");
    EXPECT_EQ((*questions)[3].Points, 15);
    EXPECT_EQ(result.totalPoints, 15);
}

// The markers share their square brackets but differ in words, case and leading blanks. A complete
// question follows each one, so reading on past the marker would change the record count.
TEST(QuizFileReader, EveryEndMarkerEndsTheQuestions) {
    for (const char* marker : {"[EOQ]", "[End Of Data]", "[終]", "   [end]", "[FINE]", "[eod]"}) {
        const Loaded loaded =
            Read(QuizLines({"T", "1,1", "Q", "A", marker, "1,1", "never read", "x"}));
        ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded) << marker;
        EXPECT_EQ(loaded.result.recordCount, 2) << marker;
        EXPECT_EQ((*loaded.questions)[2].QuestionText, "最高得点");
    }
}

TEST(QuizFileReader, HeadDecidesHowManyAnswerLinesFollow) {
    const Loaded loaded = Read(QuizLines({"T",      "3",        "1",    "Three", "a", "b", "c",  //
                                          "2.5,1",  "Two",      "a",    "b",                     //
                                          "3.5,1",  "Four",     "a",    "b",     "c", "d",       //
                                          "none,1", "Zero",                                      //
                                          "-2,1",   "Negative", "[eoq]"}));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded) << LastMessage(loaded.result);
    const QuestionTable& q = *loaded.questions;
    EXPECT_EQ(q[1].ChoiceCount, 3);
    EXPECT_EQ(q[2].ChoiceCount, 2);
    EXPECT_EQ(q[3].ChoiceCount, 4);
    EXPECT_EQ(q[3].Choices[4], "d");
    EXPECT_EQ(q[4].ChoiceCount, 0);
    EXPECT_EQ(q[4].QuestionText, "Zero");
    // A negative head is stored as it stands, not raised to 0, and takes no answer lines: the end
    // marker follows the question text directly.
    EXPECT_EQ(q[5].ChoiceCount, -2);
    EXPECT_EQ(q[5].QuestionText, "Negative");
    EXPECT_EQ(loaded.result.recordCount, 6);
    // Questions without answer lines load, with a warning each for the author.
    EXPECT_EQ(loaded.result.problems.size(), 2u);
    EXPECT_EQ(loaded.result.problems[0].line, 18);
}

// Title, head and points are fields that a comma or a line end closes, and quotes let a title hold
// a comma. Question text and answers run to the end of their line, so commas and quotes stay in
// them. Text behind the points on the same line is the question text.
TEST(QuizFileReader, FieldsAndLinesShareLines) {
    const Loaded loaded =
        Read(QuizLines({"\"Quiz, the first\"", "1,5,Capital of Japan?", "Tokyo, \"the\" capital",
                        "1", "2", "He said \"hi\", then left", "a,b", "[end]"}));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.title, "Quiz, the first");
    EXPECT_EQ((*loaded.questions)[1].Points, 5);
    EXPECT_EQ((*loaded.questions)[1].QuestionText, "Capital of Japan?");
    EXPECT_EQ((*loaded.questions)[1].Choices[0], "Tokyo, \"the\" capital");
    EXPECT_EQ((*loaded.questions)[2].QuestionText, "He said \"hi\", then left");
    EXPECT_EQ((*loaded.questions)[2].Choices[0], "a,b");
}

TEST(QuizFileReader, TitleWithUnquotedCommaSpillsIntoTheFirstHead) {
    // "A, 1" is title A; the rest, " 1", is the first head.
    const Loaded loaded = Read(QuizLines({"A, 1", "5", "Q", "ans", "[end]"}));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.title, "A");
    EXPECT_EQ((*loaded.questions)[1].ChoiceCount, 1);
    EXPECT_EQ((*loaded.questions)[1].Choices[0], "ans");
}

// Without questions the closing record moves up to slot 1 and its sum is 0.
TEST(QuizFileReader, NoQuestionsGivesTheClosingRecordAlone) {
    const Loaded loaded = Read(QuizLines({"Empty", "[end]"}));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.recordCount, 1);
    EXPECT_EQ((*loaded.questions)[1].QuestionText, "最高得点");
    EXPECT_EQ((*loaded.questions)[1].Points, 0);
}

TEST(QuizFileReader, MissingEndMarkerIsOnlyAWarning) {
    // Blank lines, a line of spaces and the old DOS end-of-file character 0x1A at the end count as
    // the end of the file. The same blank line with a question behind it would be read as a head,
    // as the BlankLineBetweenQuestions case shows.
    for (const std::string& ending : {std::string(""), std::string("\r\n\r\n  \r\n\x1A")}) {
        const Loaded loaded = Read(TypedQuestions(3) + ending);
        ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(loaded.result.recordCount, 4);
        EXPECT_FALSE(loaded.result.endMarker.has_value());
        ASSERT_EQ(loaded.result.problems.size(), 1u);
        EXPECT_EQ(loaded.result.problems[0].severity, Severity::Warning);
    }
}

TEST(QuizFileReader, ReadsAtMostAThousandQuestions) {
    // 1000 questions and a marker, and 1200 questions: both stop at the 1001st head.
    const Loaded exact = Read(TypedQuestions(1000) + "[end]\r\n");
    const Loaded over = Read(TypedQuestions(1200) + "[end]\r\n");
    for (const Loaded* loaded : {&exact, &over}) {
        ASSERT_EQ(loaded->result.outcome, ReadOutcome::Loaded);
        EXPECT_EQ(loaded->result.recordCount, 1001);
        EXPECT_EQ((*loaded->questions)[1000].QuestionText, "Q1000");
        EXPECT_EQ((*loaded->questions)[1001].QuestionText, "最高得点");
    }
    // The marker directly after question 1000 is still recognised, so a quiz that fills the limit
    // exactly loads without a warning.
    EXPECT_TRUE(exact.result.problems.empty());
    EXPECT_EQ(exact.result.endMarker, "[end]");
    // The marker is there, but behind 200 unread questions, so it is not reached.
    EXPECT_FALSE(over.result.endMarker.has_value());
    ASSERT_EQ(over.result.problems.size(), 1u);
    EXPECT_EQ(over.result.problems[0].severity, Severity::Warning);
    EXPECT_EQ(over.result.problems[0].line, 1 + 3 * 1000 + 1);
}

// Reading does not clear the table. Whoever uses it must stop at recordCount and must not trust
// the choices of the closing record.
TEST(QuizFileReader, AShorterQuizLeavesStaleSlotsBehind) {
    std::unique_ptr<QuestionTable> table =
        Read(QuizLines({"Five", "1,1", "Q1", "A1", "1,1", "Q2", "A2", "3,1", "Q3", "x", "y", "z",
                        "1,1", "Q4", "A4", "1,1", "Q5", "A5", "[end]"}))
            .questions;
    const Loaded second =
        Read(QuizLines({"Two", "1,2", "R1", "B1", "1,3", "R2", "B2", "[end]"}), std::move(table));
    ASSERT_EQ(second.result.outcome, ReadOutcome::Loaded);
    // Only the text and the points are written into the closing record, here 2 + 3 = 5. The choice
    // count of 3 and the choices x to z are left from Q3 of the first quiz, and Q4 survives in the
    // slot beyond.
    const QuestionRecord& closing = (*second.questions)[3];
    EXPECT_EQ(closing.QuestionText, "最高得点");
    EXPECT_EQ(closing.Points, 5);
    EXPECT_EQ(closing.ChoiceCount, 3);
    EXPECT_EQ(closing.Choices[0], "x");
    EXPECT_EQ(closing.Choices[3], "z");
    EXPECT_EQ((*second.questions)[4].QuestionText, "Q4");
}

TEST(QuizFileReader, QuestionWithoutAnswerLinesTakesNoAnswerFromAnEarlierQuiz) {
    std::unique_ptr<QuestionTable> table =
        Read(QuizLines({"First", "1,1", "Q1", "old answer", "[end]"})).questions;
    const Loaded second =
        Read(QuizLines({"Second", "0,1", "No answers", "[end]"}), std::move(table));
    ASSERT_EQ(second.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ((*second.questions)[1].ChoiceCount, 0);
    // Unlike the closing record, a real question has slot 0 emptied when it brings no answer;
    // otherwise "old answer" would pass for the answer to this question.
    EXPECT_EQ((*second.questions)[1].Choices[0], "");
}

struct BrokenCase {
    // Also becomes the end of the test's name, so it must be unique in the suite and hold letters
    // and digits only.
    const char* name;
    // Some cases hold a NUL, which needs the s suffix on the literal: converted from a plain
    // literal, the string would end at the NUL.
    std::string bytes;
    int line;
    const char* messagePart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenQuizTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenQuizTest, IsRefusedWithTheLineAndTheReason) {
    const Loaded loaded = Read(GetParam().bytes);
    EXPECT_EQ(loaded.result.outcome, ReadOutcome::Refused);
    ASSERT_FALSE(loaded.result.problems.empty());
    // The error that stopped the reading is the last problem; warnings may stand before it.
    const ReadProblem& problem = loaded.result.problems.back();
    EXPECT_EQ(problem.severity, Severity::Error);
    EXPECT_EQ(problem.line, GetParam().line);
    EXPECT_NE(problem.message.find(GetParam().messagePart), std::string::npos) << problem.message;
    // A window takes a NUL for the end of its text.
    EXPECT_EQ(problem.message.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenQuizTest,
    testing::Values(
        BrokenCase{"EndsBeforePoints", "T\r\n1,1\r\nQ\r\nA\r\n2", 5, "配点がありません"},
        BrokenCase{"EndsBeforeText", "T\r\n1,1\r\nQ\r\nA\r\n2,3\r\n", 6, "問題文がありません"},
        BrokenCase{"EndsBeforeAnAnswer", "T\r\n3,1\r\nQ\r\na\r\nb\r\n", 6,
                   "解答の 3 行目がありません"},
        BrokenCase{"SixAnswerLines", "T\r\n1,1\r\nQ\r\nA\r\n6,1\r\nQ\r\n", 5, "5 行まで"},
        BrokenCase{"HugeHead", "T\r\n99999,1\r\nQ\r\n", 2, "5 行まで"},
        BrokenCase{"PointsNotANumber", "T\r\n1\r\nten\r\nQ\r\nA\r\n[end]\r\n", 3, "「ten」"},
        BrokenCase{"NulInThePoints", "T\r\n1,1\0x\r\nQ\r\nA\r\n[end]\r\n"s, 2,
                   "配点「1\u2400x」が整数"},
        BrokenCase{"PointsOutOfRange", "T\r\n1,40000\r\nQ\r\nA\r\n[end]\r\n", 2, "「40000」"},
        BrokenCase{"LineOverTheLimit",
                   "T\r\n1,1\r\n" + std::string(ReadLimits{}.lineBytes + 1, 'q'), 3, "長すぎます"},
        // The blank line reads as a head of no answer lines, and the reading goes one line
        // off; the fault shows up later, but the blank line is what the author must fix.
        BrokenCase{
            "BlankLineBetweenQuestions", "T\r\n1,1\r\nQ1\r\nA1\r\n\r\n1,1\r\nQ2\r\nA2\r\n[end]\r\n",
            5,
            "空の行があります（解答の行数が空です）。問題と問題の間に空の行は置けません。"
            "ここから読み取りがずれたため、7 行目で次のエラーになりました：「Q2」は「答えの数,"
            "配点」の形になっていません"},
        BrokenCase{"BlankLineAfterTheTitle", "T\r\n\r\n1,1\r\nQ\r\nA\r\n[end]\r\n", 2,
                   "4 行目で次のエラーになりました：「Q」は「答えの数,配点」の形"},
        BrokenCase{"SumOutOfRange", "T\r\n1,30000\r\nQ\r\nA\r\n1,30000\r\nQ\r\nA\r\n[end]\r\n", 5,
                   "60000"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// A question's head line as authors write it, followed by the question text and its answer: a
// head line that is no "answers,points" is named itself, in words a teacher reads, and the
// reading of every file stays as it was.
struct HeadLineCase {
    const char* name;
    std::vector<std::string> headLines;  // between the title and the question text
    ReadOutcome outcome;
    int line;             // of the error, for a refused file
    const char* message;  // the whole error, for a refused file
    // 0 when no head is at fault. A refused file may have 0 too, when its points are what is
    // wrong.
    int misshapenHeadLine;
};

void PrintTo(const HeadLineCase& c, std::ostream* os) { *os << c.name; }

class HeadLineTest : public testing::TestWithParam<HeadLineCase> {};

TEST_P(HeadLineTest, NamesAMisshapenHeadLineItself) {
    const HeadLineCase& c = GetParam();
    std::string text = "地理\r\n";
    for (const std::string& line : c.headLines) text += line + "\r\n";
    text += "日本の首都は？\r\n東京\r\n[END]\r\n";
    const Loaded loaded = Read(Cp932(text));
    ASSERT_EQ(loaded.result.outcome, c.outcome) << LastMessage(loaded.result);
    EXPECT_EQ(loaded.result.misshapenHeadLine, c.misshapenHeadLine);
    if (c.outcome == ReadOutcome::Loaded) {
        EXPECT_EQ((*loaded.questions)[1].Choices[0], "東京");
        return;
    }
    ASSERT_FALSE(loaded.result.problems.empty());
    EXPECT_EQ(loaded.result.problems.back().line, c.line);
    EXPECT_EQ(loaded.result.problems.back().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadLineTest,
    testing::Values(
        HeadLineCase{"Text",
                     {"問題1"},
                     ReadOutcome::Refused,
                     2,
                     "「問題1」は「答えの数,配点」の形になっていません（例: 1,10）。",
                     2},
        HeadLineCase{"MissingComma",
                     {"1 10"},
                     ReadOutcome::Refused,
                     2,
                     "「1 10」は「答えの数,配点」の形になっていません（例: 1,10）。",
                     2},
        HeadLineCase{"FullWidthDigits",
                     {"１，１０"},
                     ReadOutcome::Refused,
                     2,
                     "「１，１０」は「答えの数,配点」の形になっていません（例: 1,10）。",
                     2},
        HeadLineCase{"QuestionTextWhereTheHeadBelongs",
                     {},
                     ReadOutcome::Refused,
                     2,
                     "「日本の首都は？」は「答えの数,配点」の形になっていません（例: 1,10）。",
                     2},
        // A number alone may have its points on the next line: that line is named, and the
        // head's line as the other place to look.
        HeadLineCase{"NumberAloneWithoutPoints",
                     {"1"},
                     ReadOutcome::Refused,
                     3,
                     "配点「日本の首都は？」が整数（-32768～32767）ではありません。"
                     "2 行目の「1」のあとに配点を書き忘れていませんか（例: 1,10）。",
                     0},
        // Points beside the head are named where they stand.
        HeadLineCase{"PointsNotANumber",
                     {"1,十"},
                     ReadOutcome::Refused,
                     2,
                     "配点「十」が整数（-32768～32767）ではありません。",
                     0},
        HeadLineCase{"Good", {"1,10"}, ReadOutcome::Loaded, 0, "", 0},
        HeadLineCase{"GoodOnTwoLines", {"1", "10"}, ReadOutcome::Loaded, 0, "", 0},
        // Text behind the head's number is not read, today as before.
        HeadLineCase{"TextBesideAGoodHead", {"1 問目,10"}, ReadOutcome::Loaded, 0, "", 0}),
    [](const testing::TestParamInfo<HeadLineCase>& info) { return info.param.name; });

// NULs are kept as read, and the author hears of them once a line.
TEST(QuizFileReader, NulsAreWarnedOfOnceALine) {
    const Loaded loaded = Read("T\r\n1,1\r\nQ\0\0\r\nA\0\r\n1,1\r\nQ\r\nA\r\n[end]\r\n"s);
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ((*loaded.questions)[1].QuestionText, "Q\0\0"s);
    std::vector<int> lines;
    for (const ReadProblem& problem : loaded.result.problems) {
        EXPECT_EQ(problem.severity, Severity::Warning);
        EXPECT_EQ(
            problem.message,
            "NUL 文字（コード 0 の文字）があります。テキストの問題ファイルには入らない文字で、"
            "画面ではそこで文字が途切れることがあります。");
        lines.push_back(problem.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 4}));
    // A few stray NULs must not make the file pass for UTF-16 without a byte-order mark.
    EXPECT_FALSE(loaded.result.unmarkedUtf16.has_value());
}

TEST(QuizFileReader, FilesThatCannotBeOpened) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder.tst");
    QuestionTable questions;
    const std::pair<std::filesystem::path, OpenFailure> cases[] = {
        {folder.Path() / "missing.tst", OpenFailure::Missing},
        {folder.Path() / "folder.tst", OpenFailure::Folder},
    };
    for (const auto& [path, failure] : cases) {
        const QuizReadResult result = ReadQuizFile(path, questions);
        EXPECT_EQ(result.outcome, ReadOutcome::Unopened);
        EXPECT_EQ(result.openFailure, failure);
        ASSERT_EQ(result.problems.size(), 1u);
        // No line was read, so the problem belongs to the file as a whole.
        EXPECT_EQ(result.problems[0].line, 0);
    }
}

TEST(OpenFailure, SystemErrorsMapToTheirCause) {
    // A path that runs through something that is not a directory counts as Missing, since no file
    // can exist there. Linux gives no_such_device_or_address when a socket is opened, hence
    // NotAFile.
    const std::pair<std::errc, OpenFailure> cases[] = {
        {std::errc::no_such_file_or_directory, OpenFailure::Missing},
        {std::errc::not_a_directory, OpenFailure::Missing},
        {std::errc::is_a_directory, OpenFailure::Folder},
        {std::errc::permission_denied, OpenFailure::NoPermission},
        {std::errc::operation_not_permitted, OpenFailure::NoPermission},
        {std::errc::too_many_symbolic_link_levels, OpenFailure::LinkLoop},
        {std::errc::filename_too_long, OpenFailure::NameTooLong},
        {std::errc::no_such_device_or_address, OpenFailure::NotAFile},
        {std::errc::io_error, OpenFailure::Other},
    };
    for (const auto& [error, failure] : cases) {
        EXPECT_EQ(OpenFailureOf(std::make_error_code(error)), failure)
            << std::make_error_code(error).message();
    }
    // Where nothing better can be said, the system's own words are passed on.
    EXPECT_NE(
        FileOpenFailureText(OpenFailure::Other, "Input/output error").find("Input/output error"),
        std::string::npos);
}

// The program's own file buffer goes back where the reader asks it to (it looks ahead over blank
// lines at the end and comes back when a question follows): reading from the disk gives what
// reading from memory gives, also across the buffer's edges.
TEST(QuizFileReader, ReadsFromTheDiskAsFromMemory) {
    TempFolder folder;
    const std::string blanks = "\r\n" + std::string(20000, ' ') + "\r\n";
    // The four endings are a marker, blanks up to the end, blanks with a question behind them, and
    // more questions than are read. The third is the one where looking ahead finds text and the
    // reading has to return over the 20000 spaces.
    const std::vector<std::string> quizzes = {
        TypedQuestions(3) + "[end]\r\n",
        TypedQuestions(3) + blanks,
        TypedQuestions(3) + blanks + "1,1\r\nQ\r\nA\r\n",
        TypedQuestions(2000),
    };
    for (const std::string& quiz : quizzes) {
        const auto file = folder.Write("quiz.tst", quiz);
        auto fromDisk = std::make_unique<QuestionTable>();
        const QuizReadResult disk = ReadQuizFile(file, *fromDisk);
        const Loaded memory = Read(quiz);
        EXPECT_EQ(disk.outcome, memory.result.outcome);
        EXPECT_EQ(disk.recordCount, memory.result.recordCount);
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(disk.problems.size(), memory.result.problems.size());
        for (std::size_t i = 0; i < disk.problems.size(); ++i) {
            EXPECT_EQ(disk.problems[i].line, memory.result.problems[i].line);
            EXPECT_EQ(disk.problems[i].message, memory.result.problems[i].message);
        }
    }
}

TEST(QuizFileReader, CallerMayBreakTheReadingOff) {
    int calls = 0;
    QuestionTable questions;
    std::istringstream in(TypedQuestions(10));
    // The callback returns true to go on. Its third call returns false, and the count staying at 3
    // shows that it is not asked again after that.
    const QuizReadResult result = ReadQuiz(in, questions, [&] { return ++calls < 3; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(result.outcome, ReadOutcome::Abandoned);
}

}  // namespace
