#include "play/most_that_fits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>

namespace {

struct FitCase {
    std::size_t upper;
    std::size_t room;  // the longest length that fits
    std::size_t found;
};

// Whatever the room, the longest fitting length is found, never one that does not fit, and by
// few measurements.
TEST(MostThatFits, FindsTheLongestLengthThatFits) {
    for (const FitCase& c : {FitCase{4000, 4000, 4000}, FitCase{4000, 5000, 4000},
                             FitCase{4000, 1234, 1234}, FitCase{4000, 1, 1}, FitCase{4000, 0, 0},
                             FitCase{1, 0, 0}, FitCase{0, 0, 0}, FitCase{4000, 3999, 3999}}) {
        std::set<std::size_t> measured;
        const std::size_t found = MostThatFits(c.upper, [&](std::size_t n) {
            measured.insert(n);
            return n <= c.room;
        });
        EXPECT_EQ(found, c.found) << c.upper << " with room for " << c.room;
        EXPECT_LE(measured.size(), 13u) << c.upper << " with room for " << c.room;
    }
}

}  // namespace
