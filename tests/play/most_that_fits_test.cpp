#include "play/most_that_fits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <set>

namespace {

constexpr int kLine = 17;
constexpr int kAroundText = 120;  // the frame, the margins and the OK button's row

// A box whose text wraps every `perLine` characters, after `fixedLines` lines of the text's
// opening written shorter (`openingPerLine` each), and is cut at `mostLines` lines (the rule of
// the shortened text); "…" and the kept end take a line of their own. `widest` characters are
// as wide as the box may be (a path, which wraps nowhere).
struct ModelBox {
    std::size_t perLine = 60;
    std::size_t mostLines = 100;
    std::size_t fixedLines = 0;
    std::size_t openingPerLine = 1;
    std::size_t widest = SIZE_MAX;

    int Lines(std::size_t characters) const {
        const std::size_t opening = std::min(characters, fixedLines * openingPerLine);
        const std::size_t openingLines = (opening + openingPerLine - 1) / openingPerLine;
        const std::size_t rest = (characters - opening + perLine - 1) / perLine;
        return static_cast<int>(std::min(openingLines + rest, mostLines) + 1);
    }
    BoxMeasure Measure(std::size_t characters, int room) const {
        const int height = kAroundText + Lines(characters) * kLine;
        return {height <= room && characters <= widest, height};
    }
};

struct FitCase {
    const char* what;
    ModelBox box;
    int room;
    std::size_t upper;
    std::size_t mostTries;  // lengths measured besides the whole text
};

// The length found fits (or is none at all), and no more would show: it is the whole text, one
// more character does not fit, or the box is within a line of the room. Texts that wrap evenly
// take a few tries from the estimate; those whose height misleads it still take few.
TEST(MostThatFits, FitsTheBoxToWithinALineOfTheRoomInFewTries) {
    // About as many as halving would take.
    const auto halvings = [](std::size_t upper) { return std::bit_width(upper) + 1u; };
    ModelBox kanji;
    kanji.perLine = 25;
    ModelBox lines;  // "問題" and a line break, over and over
    lines.perLine = 4;
    ModelBox shortOpening;
    shortOpening.fixedLines = 30;
    shortOpening.openingPerLine = 2;
    ModelBox path;
    path.widest = 37;
    ModelBox wideFarDown;  // too wide only past most of the text
    wideFarDown.widest = 3500;
    for (const FitCase& c : {
             FitCase{"letters", ModelBox{}, 700, 4000, 3},
             FitCase{"letters on a tall screen", ModelBox{}, 1100, 4000, 3},
             FitCase{"kanji", kanji, 1000, 4000, 3},
             FitCase{"lines cut at their most", lines, 700, 4000, halvings(4000)},
             FitCase{"a short opening", shortOpening, 700, 4000, halvings(4000)},
             FitCase{"a path as wide as the screen", path, 700, 200, halvings(200)},
             FitCase{"too wide far down", wideFarDown, 1400, 4000, halvings(4000)},
             FitCase{"the whole text", ModelBox{}, 2000, 1000, 0},
             FitCase{"no room for any", ModelBox{}, 100, 4000, halvings(4000)},
             FitCase{"one character", ModelBox{}, 100, 1, 0},
         }) {
        std::set<std::size_t> tried;
        const auto measure = [&](std::size_t n) {
            EXPECT_LT(n, c.upper) << c.what << ": the whole text is measured again";
            tried.insert(n);
            return c.box.Measure(n, c.room);
        };
        const std::size_t found =
            MostThatFits(c.upper, c.box.Measure(c.upper, c.room), {c.room, kLine}, measure);
        ASSERT_LE(found, c.upper) << c.what;
        const BoxMeasure shown = c.box.Measure(found, c.room);
        EXPECT_TRUE(found == 0 || shown.fits) << c.what << ": " << found << " do not fit";
        EXPECT_TRUE(found == c.upper || !c.box.Measure(found + 1, c.room).fits ||
                    shown.height + kLine > c.room)
            << c.what << ": " << found << " leave room for more";
        EXPECT_LE(tried.size(), c.mostTries) << c.what;
    }
}

}  // namespace
