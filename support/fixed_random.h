#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "play/random_source.h"

// Gives the numbers it was handed, in order, starting over when they run out (0.0 when it has
// none). Counts the draws and the reseeds.
class FixedRandom : public RandomSource {
public:
    FixedRandom() = default;
    explicit FixedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {}

    void ReseedFromClock() override { ++reseeds; }
    double Next() override {
        ++draws;
        if (numbers_.empty()) return 0.0;
        double x = numbers_[next_ % numbers_.size()];
        ++next_;
        return x;
    }

    int draws = 0;
    int reseeds = 0;

private:
    std::vector<double> numbers_;
    std::size_t next_ = 0;
};
