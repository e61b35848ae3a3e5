#pragma once

// The source of the random numbers that deal the asking order and shuffle answer lists.
// The program seeds it from the clock; tests give fixed numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void ReseedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double Next() = 0;
};
