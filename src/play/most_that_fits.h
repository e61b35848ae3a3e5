#pragma once

#include <cstddef>

// What a box measured with its text shortened to some length: whether it fits the screen, and
// its height in pixels.
struct BoxMeasure {
    bool fits;
    int height;
};

// The height a box may take, and the height one more line of its text adds to it.
struct BoxRoom {
    int height;
    int line;
};

namespace most_that_fits {

// A length and the height of its box.
struct Measured {
    std::size_t length;
    int height;
};

// The length strictly between `fitting` and `tooMany` whose box the line through the two
// measures reaches `aim` at; the middle where that line does not rise or leads outside.
inline std::size_t NextLength(std::size_t fitting, std::size_t tooMany, Measured last,
                              Measured before, double aim) {
    const std::size_t middle = fitting + (tooMany - fitting) / 2;
    const double slope = static_cast<double>(last.height - before.height) /
                         (static_cast<double>(last.length) - static_cast<double>(before.length));
    if (!(slope > 0)) return middle;
    const double estimate = static_cast<double>(last.length) + (aim - last.height) / slope;
    if (!(estimate > static_cast<double>(fitting) && estimate < static_cast<double>(tooMany)))
        return middle;
    const auto length = static_cast<std::size_t>(estimate);
    return length <= fitting ? fitting + 1 : length;
}

}  // namespace most_that_fits

// The most of a text, up to `upper` characters, that a box has room for: both windows measure
// their boxes their own way and ask here which length to try next. `measure(n)` lays out the text
// shortened to n characters and tells whether the box fits and how tall it is; `whole` is that
// measure for `upper`, which the box knows already. A length that does not fit rules out every
// longer one, and none at all (only "…" and the kept end) is taken to fit.
//
// Each length tried is a layout of that much text, so the search aims at the room from the
// heights measured so far (a box grows about evenly with its text) rather than halving from the
// whole text down, and it stops once the box is within a line of the room: no further line would
// fit. Where the heights mislead (a text cut at its most lines, a width that does not fit), the
// estimate falls outside the lengths left or the heights do not rise, and it halves instead.
template <typename Measure>
std::size_t MostThatFits(std::size_t upper, BoxMeasure whole, BoxRoom room, Measure measure) {
    using most_that_fits::Measured;
    if (whole.fits) return upper;
    std::size_t fitting = 0;
    int fittingHeight = 0;
    std::size_t tooMany = upper;
    // The two lengths measured last; a text of none is taken to be of no height, as it is never
    // measured.
    Measured last{upper, whole.height};
    Measured before{0, 0};
    // Aimed at the middle of the room's last line, half a line from either side.
    const double aim = room.height - room.line / 2.0;
    while (tooMany - fitting > 1) {
        if (fitting > 0 && fittingHeight + room.line > room.height) break;
        const std::size_t next = most_that_fits::NextLength(fitting, tooMany, last, before, aim);
        const BoxMeasure measured = measure(next);
        if (measured.fits) {
            fitting = next;
            fittingHeight = measured.height;
        } else {
            tooMany = next;
        }
        before = last;
        last = {next, measured.height};
    }
    return fitting;
}
