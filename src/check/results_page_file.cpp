#include "check/results_page_file.h"

#include <ctime>
#include <new>
#include <random>
#include <system_error>

#include "check/results_html.h"
#include "check/results_roster.h"
#include "check/results_summary.h"
#include "check/safe_file_write.h"
#include "quiz/native_path.h"

namespace {

std::string TimeInName(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    char text[32] = {};
    if (const std::tm* local = std::localtime(&seconds)) {
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", local);
    }
    return text;
}

// The time tells the pages apart for the teacher; the random part keeps two made in one second
// (or by two programs) apart.
std::filesystem::path PageName(const std::filesystem::path& intoFolder,
                               std::chrono::system_clock::time_point now) {
    std::random_device random;
    return intoFolder / PathFromUtf8("burimora-結果-" + TimeInName(now) + "-" +
                                     std::to_string(random() % 1'000'000) + ".html");
}

ResultsPageFile WritePage(const std::string& page, const std::filesystem::path& intoFolder,
                          std::chrono::system_clock::time_point now) {
    std::string problem;
    // Without replacing: a file of that name already there is someone else's.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::filesystem::path file = PageName(intoFolder, now);
        problem = WriteWholeFile(file, page, false);
        if (problem.empty()) return {Utf8FromPath(file), {}};
    }
    return {{}, "まとめのページを一時フォルダーに書き出せませんでした：" + problem};
}

}  // namespace

ResultsPageFile MakeResultsPageFile(const std::string& resultsFolder,
                                    const std::filesystem::path& intoFolder,
                                    std::chrono::system_clock::time_point now,
                                    const Roster* roster) {
    try {
        std::error_code error;
        const ResultsSummary summary = ReadResultsFolder(resultsFolder, error);
        if (error) {
            return {{},
                    "結果のフォルダー「" + resultsFolder + "」を読めません（" + error.message() +
                        "）。"};
        }
        if (!roster) return WritePage(ResultsReportHtml(summary), intoFolder, now);
        const RosterProgress progress = CompareWithRoster(summary, *roster);
        return WritePage(ResultsReportHtml(summary, &progress), intoFolder, now);
    } catch (const std::bad_alloc&) {
        // Record files are bounded one by one, but a folder may still hold more than fits.
        return {{}, "メモリが足りないため、結果のまとめを作れませんでした。"};
    }
}
