/*
 * Supplies the real time through the WallClock interface.
 */
#include "play/wall_clock.h"

namespace {

class SystemClock final : public WallClock {
public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace

WallClock& SystemWallClock() {
    // Static, so the reference stays valid after the return.
    static SystemClock clock;
    return clock;
}
