// How long the shortening of the longest quiz line takes for each control, for its worst shapes:
// the cut looks for character boundaries only near itself, so every shape must cost about as much
// as a plain line of letters, linear in the line's length.
#include <benchmark/benchmark.h>

#include <string>

#include "play/shortened_text.h"
#include "support/repeated.h"

namespace {

constexpr std::size_t kLongestLine = 64 * 1024;

void BM_Shortened(benchmark::State& state, const std::string& line, ShownLength most) {
    for (auto _ : state) benchmark::DoNotOptimize(Shortened(line, most));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

const std::string kLetters(kLongestLine, 'x');
const std::string kKanji = Repeated("漢", kLongestLine / 3);
// One character: a letter and tens of thousands of marks.
const std::string kMarks = "a" + Repeated("\u0301", kLongestLine / 2 - 1);
// A run of regional indicators, whose pairs are counted from the run's start.
const std::string kFlags = Repeated("🇯🇵", kLongestLine / 8);
// Emoji joined into one sequence.
const std::string kJoined = Repeated("👨‍", kLongestLine / 7);

BENCHMARK_CAPTURE(BM_Shortened, LettersInALabel, kLetters, kLabelShownLength);
BENCHMARK_CAPTURE(BM_Shortened, KanjiInABox, kKanji, kBoxShownLength);
BENCHMARK_CAPTURE(BM_Shortened, MarksInALabel, kMarks, kLabelShownLength);
BENCHMARK_CAPTURE(BM_Shortened, FlagsInALabel, kFlags, kLabelShownLength);
BENCHMARK_CAPTURE(BM_Shortened, JoinedEmojiInATitle, kJoined, kTitleShownLength);

}  // namespace
