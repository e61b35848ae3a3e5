// How long the teacher waits for the summary of a year of a school's records: 300 students,
// 50 quizzes, 10 tries each (150,000 records, a file per student), read from a real folder and
// summarized in text and as the HTML page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "check/results_html.h"
#include "check/results_report.h"
#include "check/results_summary.h"
#include "quiz/native_path.h"
#include "results/result_folder.h"
#include "support/temp_folder.h"

namespace {

constexpr int kStudents = 300;
constexpr int kQuizzes = 50;
constexpr int kTries = 10;
constexpr int kQuestions = 20;

QuizResult ResultOf(int student, int quiz, int try_) {
    QuizResult result;
    char finished[32];
    std::snprintf(finished, sizeof finished, "2026-%02d-%02dT10:%02d:00+09:00", 4 + try_ / 4,
                  10 + try_ % 4, 10 + quiz);
    result.finished = finished;
    result.name = "生徒" + std::to_string(student);
    result.computer = "PC-" + std::to_string(student % 40);
    result.quizFile = "小テスト" + std::to_string(quiz) + ".txt";
    result.title = "第" + std::to_string(quiz) + "回 漢字の読み, 書き";
    result.possiblePoints = kQuestions;
    result.questionCount = kQuestions;
    result.seconds = 60 + try_;
    // A few questions missed each time, some by most students, as a class does.
    for (int q = 1; q <= kQuestions; ++q) {
        if ((q * 7 + student * 3 + try_ * 5) % 9 < 2 || q == quiz % kQuestions + 1) {
            result.missed.push_back({q, "問題" + std::to_string(q) + "「次の漢字の読みは？」"});
        }
    }
    result.points = kQuestions - static_cast<int>(result.missed.size());
    return result;
}

// The folder, written once through the program's own writer.
const std::filesystem::path& RecordFolder() {
    static TempFolder temp;
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = temp.Path() / "結果";
        const ResultFolder writer(Utf8FromPath(path), MissingFolder::MakeLastPart);
        for (int s = 0; s < kStudents; ++s) {
            for (int q = 0; q < kQuizzes; ++q) {
                for (int t = 0; t < kTries; ++t) writer.Append(ResultOf(s, q, t));
            }
        }
        return path;
    }();
    return folder;
}

void ReportRecords(benchmark::State& state, const ResultsSummary& summary) {
    state.counters["records"] = summary.records;
    if (summary.records != kStudents * kQuizzes * kTries || !summary.skipped.empty())
        state.SkipWithError("not every record was read");
}

void BM_ReadResultsFolder(benchmark::State& state) {
    const std::string folder = Utf8FromPath(RecordFolder());
    ResultsSummary summary;
    for (auto _ : state) {
        std::error_code error;
        summary = ReadResultsFolder(folder, error);
        benchmark::DoNotOptimize(summary);
    }
    ReportRecords(state, summary);
}
BENCHMARK(BM_ReadResultsFolder)->Unit(benchmark::kMillisecond);

void BM_SummaryTextAndHtml(benchmark::State& state) {
    std::error_code error;
    const ResultsSummary summary = ReadResultsFolder(Utf8FromPath(RecordFolder()), error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultsReportText(summary));
        benchmark::DoNotOptimize(ResultsReportHtml(summary));
    }
    ReportRecords(state, summary);
}
BENCHMARK(BM_SummaryTextAndHtml)->Unit(benchmark::kMillisecond);

}  // namespace
