#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The score out of 100: the largest whole number not above score × 100 ÷ possibleScore. Nothing
// when possibleScore is 0, as then no score can be given.
std::optional<std::int64_t> ScoreOutOf100(std::int32_t score, std::int32_t possibleScore);

// The text of the box that ends a quiz: the points earned and the score out of 100.
std::string ScoreReport(std::int32_t score, std::int32_t possibleScore);
