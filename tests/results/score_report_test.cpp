/*
 * Checks how a score is scaled to 100 and how the Japanese report words it, including quizzes
 * whose points add up to 0, where no scaled score exists.
 */
#include "results/score_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

struct ScoreCase {
    std::int32_t score;
    std::int32_t possible;
    std::optional<std::int64_t> outOf100;
};

// The value is score times 100 divided by possible, rounded down: 7 of 9 is 77.7, so 77, and
// -32768 of 32767 is just below -100, so -101. Two negatives give a positive, as -5 of -5 is 100.
const ScoreCase kScoreCases[] = {
    {7, 9, 77},
    {10, 10, 100},
    {0, 9, 0},
    {2, 3, 66},
    {-5, 10, -50},
    {-1, 3, -34},  // floored, not cut toward 0
    {-5, -5, 100},
    {0, -5, 0},
    {328, 400, 82},
    {32767, 32767, 100},
    {30000, 32767, 91},
    {-32768, 32767, -101},
    {16'383'500, 16'383'500, 100},  // about the largest running score a quiz can reach
    {16'383'500, 1, 1'638'350'000},
    {0, 0, std::nullopt},
    {5, 0, std::nullopt},
    {-5, 0, std::nullopt},
};

TEST(ScoreReportTest, ScoreOutOf100IsFlooredAndAbsentWithoutPoints) {
    for (const ScoreCase& c : kScoreCases) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.possible));
        EXPECT_EQ(ScoreOutOf100(c.score, c.possible), c.outOf100);
    }
}

TEST(ScoreReportTest, ReportNamesThePointsAndTheScore) {
    EXPECT_EQ(ScoreReport(7, 9), "あなたの得点は、\r\nトータル：7点\r\n100点満点中：77点");
    EXPECT_EQ(ScoreReport(-5, 10), "あなたの得点は、\r\nトータル：-5点\r\n100点満点中：-50点");
}

TEST(ScoreReportTest, ReportWithoutPointsAtStakeShowsNoNumberAsTheScore) {
    for (const std::int32_t score : {0, 5}) {
        EXPECT_EQ(ScoreReport(score, 0),
                  "あなたの得点は、\r\nトータル：" + std::to_string(score) +
                      "点\r\n100点満点中：計算できません（配点の合計が0点です）");
    }
}

}  // namespace
