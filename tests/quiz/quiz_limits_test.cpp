// What a quiz file may make the program hold, and what happens past it.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <sstream>

#include "quiz/quiz_file_reader.h"
#include "quiz/text_unit_source.h"
#include "support/quiz_files.h"

namespace {

QuizReadResult Read(const std::string& bytes, const ReadLimits& limits = {}) {
    auto questions = std::make_unique<QuestionTable>();
    std::istringstream in(bytes);
    return ReadQuiz(in, *questions, {}, limits);
}

struct LimitCase {
    const char* name;
    std::string bytes;
    ReadLimits limits;
    int line;  // of the refusal, 0 when the file loads
    const char* messagePart;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, LoadsUpToTheLimitAndIsRefusedPastIt) {
    const LimitCase& c = GetParam();
    const QuizReadResult result = Read(c.bytes, c.limits);
    if (c.line == 0) {
        EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
        return;
    }
    EXPECT_EQ(result.outcome, ReadOutcome::Refused);
    ASSERT_FALSE(result.problems.empty());
    EXPECT_EQ(result.problems.back().line, c.line);
    EXPECT_NE(result.problems.back().message.find(c.messagePart), std::string::npos)
        << result.problems.back().message;
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Every read of this quiz takes one byte but the last, "[end]": ten bytes in all.
const std::string kTenBytes = "T\r\n1,1\r\nQ\r\nA\r\n[end]\r\n";

// Blanks around a field count towards its line, so no stretch of them is read without end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitTest,
    testing::Values(
        LimitCase{"TotalAtTheLimit", kTenBytes, {64, 10}, 0, ""},
        LimitCase{"TotalPastTheLimit", kTenBytes, {64, 9}, 5, "1 つのファイルは 9 バイトまで"},
        LimitCase{"LineAtTheLimit",
                  "T\r\n1,1\r\nQ\r\n" + std::string(64, 'a') + "\r\n[end]",
                  {64, 1000},
                  0,
                  ""},
        LimitCase{"LinePastTheLimit",
                  "T\r\n1,1\r\nQ\r\n" + std::string(65, 'a') + "\r\n[end]",
                  {64, 1000},
                  4,
                  "1 行は 64 バイトまで"},
        LimitCase{"BlanksBeforeAField",
                  "T\r\n" + std::string(64, ' ') + "1,1\r\nQ\r\nA\r\n",
                  {64, 1000},
                  2,
                  "長すぎます"},
        LimitCase{"TextAfterAQuote",
                  "\"T\"" + std::string(64, 'x') + "\r\n[end]\r\n",
                  {64, 1000},
                  1,
                  "長すぎます"},
        LimitCase{"BlanksCountTowardsTheTotal",
                  "T\r\n    1,1\r\nQ\r\nA\r\n[end]\r\n",
                  {64, 13},
                  5,
                  "1 つのファイルは 13 バイトまで"},
        LimitCase{"TrailingBlankLinesCountTowardsTheTotal",
                  "T\r\n1,1\r\nQ\r\nA\r\n" + std::string(20, '\n'),
                  {64, 24},
                  5,
                  "1 つのファイルは 24 バイトまで"},
        LimitCase{"TrailingBlankLinesWithinTheTotal",
                  "T\r\n1,1\r\nQ\r\nA\r\n" + std::string(20, '\n'),
                  {64, 25},
                  0,
                  ""},
        // 44 bytes of code page 932 are 66 of UTF-8: the refusal says how text is counted.
        LimitCase{
            "Cp932LineCountedAsUtf8",
            Cp932("T\r\n1,1\r\nQ\r\n" + Repeated("あ", 22) + "\r\n[end]\r\n"),
            {64, 1000},
            4,
            "1 行は 64 バイトまでです。英数字は 1 字 1 バイト、かなや漢字（半角カナも）は 1 字 "
            "3 バイトとして数えます"},
        LimitCase{"DefaultLineLimit",
                  "T\r\n1,1\r\n" + std::string(64 * 1024 + 1, 'q'),
                  {},
                  3,
                  "1 行は 64KB まで"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// 1000 questions of five answer lines, each line `lineBytes` long.
std::string FullQuiz(std::size_t lineBytes) {
    const std::string line(lineBytes, 'x');
    std::string quiz = "Big\r\n";
    quiz.reserve(1000 * 6 * (lineBytes + 2) + 1000 * 10);
    for (int i = 0; i < 1000; ++i) {
        quiz += "5,1\r\n";
        for (int k = 0; k < 6; ++k) quiz += line + "\r\n";
    }
    return quiz + "[end]\r\n";
}

TEST(QuizLimits, ALargeQuizOfManyLinesLoadsAndALargerOneIsRefused) {
    // 6000 lines of 2,700 bytes: about 16.2 million bytes, within 16 MiB (16,777,216).
    const QuizReadResult within = Read(FullQuiz(2700));
    EXPECT_EQ(within.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(within.recordCount, 1001);

    // 6000 lines of 2,800 bytes pass 16 MiB near the end.
    const QuizReadResult beyond = Read(FullQuiz(2800));
    EXPECT_EQ(beyond.outcome, ReadOutcome::Refused);
    ASSERT_EQ(beyond.problems.size(), 1u);
    EXPECT_GT(beyond.problems[0].line, 5000);
    EXPECT_NE(beyond.problems[0].message.find("16MB"), std::string::npos);
}

// A quiz whose question text never ends (100 MiB of one repeated unit), counting what the reader
// takes from it.
class EndlessLine : public std::streambuf {
public:
    EndlessLine(std::string start, std::string unit) : start_(std::move(start)) {
        while (chunk_.size() < 4096) chunk_ += unit;
        setg(start_.data(), start_.data(), start_.data() + start_.size());
        given_ = start_.size();
    }

    std::size_t Given() const { return given_; }

protected:
    int_type underflow() override {
        if (given_ >= kLength) return traits_type::eof();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        given_ += chunk_.size();
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr std::size_t kLength = 100 * 1024 * 1024;
    std::string start_;
    std::string chunk_;
    std::size_t given_ = 0;
};

struct EndlessCase {
    const char* name;
    std::string start;
    std::string unit;
};

void PrintTo(const EndlessCase& c, std::ostream* os) { *os << c.name; }

class EndlessLineTest : public testing::TestWithParam<EndlessCase> {};

// A line over the limit is refused as soon as it passes the limit, not after all of it has been
// read: what the reader takes is bounded by the limit and the decision window.
TEST_P(EndlessLineTest, ReadingStopsAtTheLimit) {
    EndlessLine buffer(GetParam().start, GetParam().unit);
    std::istream in(&buffer);
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuiz(in, *questions);
    EXPECT_EQ(result.outcome, ReadOutcome::Refused);
    ASSERT_FALSE(result.problems.empty());
    EXPECT_NE(result.problems.back().message.find("長すぎます"), std::string::npos);
    // A UTF-16 unit is two bytes; a look-ahead buffer may hold a few kilobytes more.
    const std::size_t bound = 2 * ReadLimits{}.lineBytes + TextUnitSource::kWindowBytes + 16 * 1024;
    EXPECT_LE(buffer.Given(), bound);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndlessLineTest,
    testing::Values(EndlessCase{"Ascii", "T\r\n1,1\r\n", "x"},
                    EndlessCase{"Cp932", Cp932("題\r\n1,1\r\n"), Cp932("あ")},
                    EndlessCase{"Utf8", "題\r\n1,1\r\n", "あ"},
                    EndlessCase{"Utf16", "\xFF\xFE" + Encoded("T\r\n1,1\r\n", "UTF-16LE"),
                                Encoded("あ", "UTF-16LE")}),
    [](const testing::TestParamInfo<EndlessCase>& info) { return info.param.name; });

// A stream that gives the start of a quiz and then runs out of memory, as any read that has to
// grow a buffer may.
class MemoryRunsOut : public std::streambuf {
public:
    explicit MemoryRunsOut(std::string start) : start_(std::move(start)) {
        setg(start_.data(), start_.data(), start_.data() + start_.size());
    }

protected:
    int_type underflow() override { throw std::bad_alloc(); }

private:
    std::string start_;
};

// The file may be sound, so the reading ends as a failure of the system, not as a refusal of the
// file (the checker exits with 2 for it, as for a file it cannot read).
TEST(QuizLimits, RunningOutOfMemoryEndsTheReadingAsASystemFailure) {
    for (const std::string& start :
         {std::string(), std::string("T\r\n1,1\r\nQ\r\nA\r\n1,"), Cp932("日本\r\n1")}) {
        SCOPED_TRACE(start);
        MemoryRunsOut buffer(start);
        std::istream in(&buffer);
        auto questions = std::make_unique<QuestionTable>();
        QuizReadResult result;
        ASSERT_NO_THROW(result = ReadQuiz(in, *questions));
        EXPECT_EQ(result.outcome, ReadOutcome::SystemFailed);
        ASSERT_EQ(result.problems.size(), 1u);
        EXPECT_EQ(result.problems[0].severity, Severity::Error);
        EXPECT_NE(result.problems[0].message.find("メモリが足りない"), std::string::npos);
    }
}

}  // namespace
