// The fuzzer's seeds and the inputs that once made it fail (tools/fuzz keeps them). Each must now
// read to an answer: a quiz, or a refusal that says why; and the checker must be able to report it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "check/quiz_check.h"
#include "quiz/quiz_file_reader.h"
#include "support/fuzz_inputs.h"

namespace {

TEST(FuzzInputs, EveryInputReadsToAQuizOrAReason) {
    const std::vector<std::filesystem::path> inputs = FuzzInputs();
    ASSERT_FALSE(inputs.empty());
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        auto questions = std::make_unique<QuestionTable>();
        QuizReadResult result;
        ASSERT_NO_THROW(result = ReadQuizFile(input, *questions));
        if (result.outcome == ReadOutcome::Loaded) {
            EXPECT_EQ((*questions)[result.recordCount].QuestionText, kClosingRecordText);
            EXPECT_EQ((*questions)[result.recordCount].Points, result.totalPoints);
        } else {
            ASSERT_FALSE(result.problems.empty());
            EXPECT_EQ(result.problems.back().severity, Severity::Error);
        }
        EXPECT_NO_THROW(QuizReportJson(input.filename().string(), result, *questions,
                                       QuizFileHints(input, result))
                            .dump());
    }
}

}  // namespace
