#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>

// The source of the random numbers that deal the asking order and shuffle answer lists.
// The program seeds it from the clock; tests give fixed numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void ReseedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double Next() = 0;
};

// A number in [0, 1) made exactly from the top 53 bits of a 64-bit random number, as many as a
// double holds; std::generate_canonical may round up to 1.0.
constexpr double UnitFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// A position from 1 to `count`, each as likely, from the next random number: the integer part of
// the number times `count`, plus 1.
inline int DrawPosition(RandomSource& random, int count) {
    const double x = random.Next();
    assert(x >= 0.0 && x < 1.0);
    return static_cast<int>(std::floor(x * count)) + 1;
}
