#include "play/clock_random.h"

#include <chrono>

void ClockRandom::ReseedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
}

double ClockRandom::Next() {
    // The top 53 bits make a double in [0, 1) exactly; std::generate_canonical may return 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}
