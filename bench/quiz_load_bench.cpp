// How long a quiz takes to load. The huge file holds the same first 1000 questions as the
// thousand-question one and then about 100 MB more; since reading stops at the 1001st head, both
// must cost about the same. And how long the checker takes over a file it refuses far down: its
// hints read the file a second time, which must cost far less than the first.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "bench_quiz_files.h"
#include "check/quiz_check.h"
#include "play/clock_random.h"
#include "play/quiz_loader.h"
#include "quiz/quiz_file_reader.h"
#include "support/null_window.h"

namespace {

void ReportFileSize(benchmark::State& state, const std::filesystem::path& file) {
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

// The reader alone, as the checker uses it.
void BM_ReadQuizFile(benchmark::State& state, const char* name) {
    const std::filesystem::path file = BenchQuizFiles::Get().Folder() / name;
    auto questions = std::make_unique<QuestionTable>();
    for (auto _ : state) {
        QuizReadResult result = ReadQuizFile(file, *questions);
        if (result.outcome != ReadOutcome::Loaded || result.recordCount != kMaxRecords) {
            state.SkipWithError("the quiz did not load 1000 questions");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    ReportFileSize(state, file);
}

// The whole load as the OK button runs it: the loading look, the read, the asking order.
void BM_LoadQuiz(benchmark::State& state, const char* name) {
    const BenchQuizFiles& files = BenchQuizFiles::Get();
    auto quiz = std::make_unique<QuizState>();
    quiz->QuizFolder = (files.Folder() / "").string();
    NullWindow window(name);
    ClockRandom random;
    QuizLoader loader(*quiz, window, random);
    for (auto _ : state) {
        if (!loader.LoadQuiz() || quiz->RecordCount != kMaxRecords) {
            state.SkipWithError("the quiz did not load 1000 questions");
            break;
        }
        benchmark::ClobberMemory();
    }
    ReportFileSize(state, files.Folder() / name);
}

// The whole checker, its reading, its hints and its text report, on one file.
void BM_CheckQuizFile(benchmark::State& state, const char* name) {
    const std::filesystem::path file = BenchQuizFiles::Get().Folder() / name;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunQuizCheck({file.string()}, out, err) != 0) {
            state.SkipWithError("the checker did not take the whole file");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    ReportFileSize(state, file);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReadQuizFile, thousand_questions, BenchQuizFiles::kThousand)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadQuizFile, huge_file, BenchQuizFiles::kHuge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadQuiz, thousand_questions, BenchQuizFiles::kThousand)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadQuiz, huge_file, BenchQuizFiles::kHuge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckQuizFile, long_questions, BenchQuizFiles::kLongQuestions)
    ->Unit(benchmark::kMillisecond);
