/*
 * Supplies random numbers from a Mersenne Twister whose fixed seed 0 repeats the same sequence
 * until reseeded.
 */
#pragma once

#include <cstdint>
#include <random>

#include "play/random_source.h"

class ClockRandom : public RandomSource {
public:
    void ReseedFromClock() override;
    double Next() override;

private:
    std::mt19937_64 engine_{0};
};
