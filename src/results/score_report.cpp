#include "results/score_report.h"

#include <cmath>

namespace {

// Shown in place of the score when the asked questions were worth 0 points in all (a quiz
// without questions, or one whose points are all 0 or cancel out). A number there, 0 or
// anything else, would pass for a score the user earned, so the line says plainly that there
// is none and why, keeping the "100点満点中：" the user looks for.
const std::string kNoScore = "計算できません（配点の合計が0点です）";

}  // namespace

std::optional<std::int64_t> ScoreOutOf100(std::int32_t score, std::int32_t possibleScore) {
    if (possibleScore == 0) return std::nullopt;
    // Formed in 64 bits: a score above 327 (or below -327) times 100 no longer fits 16 bits, and
    // one of the largest running sums would not fit 32 either. Doubles hold these exactly.
    const std::int64_t hundredfold = std::int64_t{score} * 100;
    return static_cast<std::int64_t>(
        std::floor(static_cast<double>(hundredfold) / static_cast<double>(possibleScore)));
}

std::string ScoreReport(std::int32_t score, std::int32_t possibleScore) {
    const std::optional<std::int64_t> outOf100 = ScoreOutOf100(score, possibleScore);
    return "あなたの得点は、\r\nトータル：" + std::to_string(score) + "点\r\n100点満点中：" +
           (outOf100 ? std::to_string(*outOf100) + "点" : kNoScore);
}
