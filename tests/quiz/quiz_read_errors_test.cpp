// Reads that the system fails in the middle of a quiz file: the file is refused with the system's
// reason, wherever the failure comes, and nothing escapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ios>
#include <memory>
#include <sstream>

#include "quiz/buffered_file_bytes.h"
#include "quiz/quiz_file_reader.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kReason = "Input/output error";

// A file whose bytes after the first `good` fail to read, as on a failing USB stick. It gives them
// a few at a time, so that the failure also comes in the middle of the reader's own reads.
class FailsAfter : public QuizFileBytes {
public:
    FailsAfter(std::string bytes, std::size_t good) : bytes_(std::move(bytes)), good_(good) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const std::size_t end = std::min({given_ + 7, good_, bytes_.size()});
        if (given_ == end) {
            if (given_ == good_ && good_ < bytes_.size()) SetReadError(kReason);
            return traits_type::eof();
        }
        setg(bytes_.data() + given_, bytes_.data() + given_, bytes_.data() + end);
        given_ = end;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string bytes_;
    std::size_t good_;
    std::size_t given_ = 0;
};

// The same failure met through the buffering that both systems' quiz files share: the system
// gives the first `good` bytes, then fails the next read.
class FailingBlocks : public BufferedFileBytes {
public:
    FailingBlocks(std::string bytes, std::size_t good) : bytes_(std::move(bytes)), good_(good) {}

protected:
    std::optional<std::size_t> ReadBlock(char* into, std::size_t size,
                                         std::string& error) override {
        if (position_ == good_ && good_ < bytes_.size()) {
            error = kReason;
            return std::nullopt;
        }
        const std::size_t count = std::min({size, good_ - position_, bytes_.size() - position_});
        std::copy_n(bytes_.data() + position_, count, into);
        position_ += count;
        return count;
    }
    std::optional<std::int64_t> MoveTo(std::int64_t offset, std::ios_base::seekdir way) override {
        const std::int64_t from = way == std::ios_base::cur ? static_cast<std::int64_t>(position_)
                                  : way == std::ios_base::end
                                      ? static_cast<std::int64_t>(bytes_.size())
                                      : 0;
        if (from + offset < 0) return std::nullopt;
        position_ = static_cast<std::size_t>(from + offset);
        return from + offset;
    }

private:
    std::string bytes_;
    std::size_t good_;
    std::size_t position_ = 0;
};

struct FailureCase {
    const char* name;
    std::string bytes;
    std::size_t good;  // bytes read before the failure
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ReadFailureTest : public testing::TestWithParam<FailureCase> {};

void ExpectRefusedWithTheSystemsReason(QuizFileBytes& file) {
    auto questions = std::make_unique<QuestionTable>();
    QuizReadResult result;
    ASSERT_NO_THROW(result = ReadQuiz(file, *questions));
    EXPECT_EQ(result.outcome, ReadOutcome::SystemFailed);
    ASSERT_FALSE(result.problems.empty());
    const ReadProblem& problem = result.problems.back();
    EXPECT_EQ(problem.severity, Severity::Error);
    EXPECT_EQ(problem.line, 0);
    EXPECT_NE(problem.message.find(kReason), std::string::npos) << problem.message;
    EXPECT_NE(problem.message.find("読み込みをやめました"), std::string::npos) << problem.message;
}

TEST_P(ReadFailureTest, RefusesTheFileWithTheSystemsReason) {
    FailsAfter file(GetParam().bytes, GetParam().good);
    ExpectRefusedWithTheSystemsReason(file);
}

TEST_P(ReadFailureTest, RefusesTheFileWithTheSystemsReasonThroughTheSharedBuffer) {
    FailingBlocks file(GetParam().bytes, GetParam().good);
    ExpectRefusedWithTheSystemsReason(file);
}

// Two questions without an end marker: a file cut after the first one would load as a whole quiz
// of one question.
const std::string kTwoQuestions = "T\r\n1,1\r\nQ1\r\nA1\r\n1,1\r\nQ2\r\nA2\r\n";

std::string Utf8Quiz() { return "日本\r\n1,1\r\n" + std::string(300, 'q') + "\r\nA\r\n[end]\r\n"; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailureTest,
    testing::Values(
        FailureCase{"AtTheStart", kTwoQuestions, 0},
        FailureCase{"WhileLookingForAByteOrderMark", kTwoQuestions, 2},
        FailureCase{"InTheTitle", kTwoQuestions, 1 + 4},
        FailureCase{"InALine", kTwoQuestions, kTwoQuestions.find("Q1") + 1},
        FailureCase{"WhereTheFileCouldHaveEnded", kTwoQuestions, kTwoQuestions.find("1,1\r\nQ2")},
        FailureCase{"InBlankLinesAtTheEnd", "T\r\n1,1\r\nQ\r\nA\r\n\r\n\r\n\r\n\r\n",
                    std::string("T\r\n1,1\r\nQ\r\nA\r\n\r\n").size()},
        FailureCase{"InTheDecisionWindow", Utf8Quiz(), std::string("日本\r\n1,1\r\n").size() + 20},
        // Behind the first of the shared buffer's blocks, in a line that runs across two.
        FailureCase{"InALaterBlock",
                    "T\r\n1,1\r\n" + std::string(40'000, 'q') + "\r\nA\r\n[end]\r\n", 20'000},
        FailureCase{"InCodePage932", Cp932("日本\r\n1,1\r\n問題\r\n答え\r\n[end]\r\n"), 12},
        FailureCase{"InUtf16", "\xFF\xFE" + Encoded("T\r\n1,1\r\nQ\r\nA\r\n[end]\r\n", "UTF-16LE"),
                    9}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ReadFailure, BehindTheEndMarkerIsNeverRead) {
    const std::string quiz = "T\r\n1,1\r\nQ\r\nA\r\n[end]\r\n";
    FailsAfter file(quiz + "anything", quiz.size());
    auto questions = std::make_unique<QuestionTable>();
    const QuizReadResult result = ReadQuiz(file, *questions);
    EXPECT_EQ(result.outcome, ReadOutcome::Loaded);
    EXPECT_TRUE(result.problems.empty());
}

// A stream buffer that fails by throwing, as the standard file buffer does.
class ThrowsAfter : public std::streambuf {
public:
    explicit ThrowsAfter(std::string start) : start_(std::move(start)) {
        setg(start_.data(), start_.data(), start_.data() + start_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("cannot read the disk"); }

private:
    std::string start_;
};

TEST(ReadFailure, AThrowingStreamIsASystemFailureToo) {
    for (const std::string& start : {std::string(), std::string("T\r\n1,1\r\nQ")}) {
        SCOPED_TRACE(start);
        ThrowsAfter buffer(start);
        std::istream in(&buffer);
        auto questions = std::make_unique<QuestionTable>();
        QuizReadResult result;
        ASSERT_NO_THROW(result = ReadQuiz(in, *questions));
        EXPECT_EQ(result.outcome, ReadOutcome::SystemFailed);
        ASSERT_FALSE(result.problems.empty());
        EXPECT_NE(result.problems.back().message.find("cannot read the disk"), std::string::npos);
    }
}

}  // namespace
