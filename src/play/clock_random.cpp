/*
 * Seeds the engine from the clock's tick count and turns each 64-bit draw into one double.
 */
#include "play/clock_random.h"

#include <chrono>

void ClockRandom::ReseedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
}

double ClockRandom::Next() { return UnitFromBits(engine_()); }
