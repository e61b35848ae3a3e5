// How long the teacher waits for the summary of a school's records over one, three and ten
// years: 300 students a year, 50 quizzes, 10 tries each (150,000 records a year, a file per
// student), read from a real folder and summarized in text, as JSON and as the HTML page. The
// cost should grow in proportion to the records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "check/results_html.h"
#include "check/results_report.h"
#include "check/results_summary.h"
#include "quiz/native_path.h"
#include "results/result_csv.h"
#include "results/result_file_name.h"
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

// The folder of so many years, written once with the program's own header and lines, a file a
// student.
const std::filesystem::path& RecordFolder(int years) {
    static TempFolder temp;
    static std::map<int, std::filesystem::path> folders;
    auto found = folders.find(years);
    if (found != folders.end()) return found->second;
    const std::filesystem::path path = temp.Path() / ("結果" + std::to_string(years));
    std::filesystem::create_directories(path);
    for (int s = 0; s < kStudents * years; ++s) {
        std::string text = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();
        QuizResult result = ResultOf(s, 0, 0);
        for (int q = 0; q < kQuizzes; ++q) {
            for (int t = 0; t < kTries; ++t) text += ResultCsvLine(ResultOf(s, q, t));
        }
        std::ofstream(path / PathFromUtf8(ResultFileName(result.name, result.computer)),
                      std::ios::binary)
            << text;
    }
    return folders.emplace(years, path).first->second;
}

int Years(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void ReportRecords(benchmark::State& state, const ResultsSummary& summary) {
    state.counters["records"] = summary.records;
    if (summary.records != kStudents * Years(state) * kQuizzes * kTries || !summary.skipped.empty())
        state.SkipWithError("not every record was read");
}

void BM_ReadResultsFolder(benchmark::State& state) {
    const std::string folder = Utf8FromPath(RecordFolder(Years(state)));
    ResultsSummary summary;
    for (auto _ : state) {
        std::error_code error;
        summary = ReadResultsFolder(folder, error);
        benchmark::DoNotOptimize(summary);
    }
    ReportRecords(state, summary);
}
BENCHMARK(BM_ReadResultsFolder)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SummaryTextAndHtml(benchmark::State& state) {
    std::error_code error;
    const ResultsSummary summary =
        ReadResultsFolder(Utf8FromPath(RecordFolder(Years(state))), error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResultsReportText(summary));
        benchmark::DoNotOptimize(ResultsReportHtml(summary));
        std::ostringstream json;
        WriteResultsReportJson(summary, json);
        benchmark::DoNotOptimize(json);
    }
    ReportRecords(state, summary);
}
BENCHMARK(BM_SummaryTextAndHtml)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
