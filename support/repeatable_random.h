#pragma once

#include <random>

#include "play/random_source.h"

// A random source whose "clock" always reads the same, so that an input that once failed fails
// again when it is run on its own.
class RepeatableRandom : public RandomSource {
public:
    void ReseedFromClock() override { engine_.seed(1); }
    double Next() override { return UnitFromBits(engine_()); }

private:
    std::mt19937_64 engine_{1};
};
