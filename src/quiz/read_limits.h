#pragma once

#include <cstddef>

// How much text one quiz file may make the program hold, counted as UTF-8 (so the same text meets
// the same limits in every encoding). A real question or answer line is well under a kilobyte,
// and a full quiz of 1000 questions with five answer lines each holds one or two megabytes; the
// limits leave ample room above that while keeping what a broken or hostile file can cost small.
// A file beyond them is refused.
struct ReadLimits {
    // One read: a line, or a field together with the blanks and stray text around it.
    std::size_t lineBytes = 64 * 1024;
    // All text read from one file, the blanks and stray text that are passed over included.
    std::size_t totalBytes = 16 * 1024 * 1024;
};
