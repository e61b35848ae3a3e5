#include "results/quiz_result.h"

#include "results/score_report.h"

std::optional<std::int64_t> QuizResult::ScoreOutOf100() const {
    // The score box's own computation, so that the record never disagrees with what was shown.
    return ::ScoreOutOf100(points, possiblePoints);
}
