#pragma once

#include <chrono>

// The time of day as the program reads it: when a quiz starts and when its score box is shown.
// The program reads the system's clock; tests set the time.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

// The system's clock.
WallClock& SystemWallClock();
