#pragma once

#include <cstddef>

// The most of a text, up to `upper` characters, that a box has room for, found by halving: both
// windows measure their boxes their own way and ask here which length to try next. `fits(n)` lays
// out the text shortened to n characters and tells whether it fits; a length that does not fit
// rules out every longer one, and none at all (only "…" and the kept end) is taken to fit. About
// log2(upper) lengths are measured.
template <typename Fits>
std::size_t MostThatFits(std::size_t upper, Fits fits) {
    if (fits(upper)) return upper;
    std::size_t fitting = 0;
    std::size_t tooMany = upper;
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooMany = middle;
    }
    return fitting;
}
