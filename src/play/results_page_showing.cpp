/*
 * Makes the results page as a file and then hands it to the browser; a failure of either step ends
 * in a message box and false.
 */
#include "play/results_page_showing.h"

#include <system_error>

#include "check/results_page_file.h"
#include "quiz/native_path.h"

namespace {

ResultsPageFile MakePage(const std::string& resultsFolder, const Roster* roster,
                         const std::filesystem::path& pageFolder,
                         std::chrono::system_clock::time_point now) {
    // An empty `pageFolder` selects the system's temporary folder.
    if (!pageFolder.empty()) return MakeResultsPageFile(resultsFolder, pageFolder, now, roster);
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    // The empty path marks the failure for ShowResultsPage, which shows this text as the problem.
    if (error) return {{}, "一時フォルダーが見つかりません（" + error.message() + "）。"};
    return MakeResultsPageFile(resultsFolder, temporary, now, roster);
}

}  // namespace

// The page is left for the browser, which reads it after this returns; the system empties the
// temporary folder in its own time.
bool ShowResultsPage(WindowOperations& window, const std::string& resultsFolder,
                     const Roster* roster, const std::filesystem::path& pageFolder,
                     std::chrono::system_clock::time_point now) {
    window.SetBusyPointer(true);
    const ResultsPageFile page = MakePage(resultsFolder, roster, pageFolder, now);
    // Restored before either message box can open, so no box waits for the user under a busy
    // pointer.
    window.SetBusyPointer(false);
    if (page.path.empty()) {
        static_cast<void>(
            window.ShowMessage(page.problem, kResultsSummaryTitle, MessageIcon::Stop));
        return false;
    }
    if (window.OpenInBrowser(page.path)) return true;
    std::error_code error;
    // No browser will read the page now. The error is ignored, so a failed removal neither throws
    // nor keeps the box below from showing.
    std::filesystem::remove(PathFromUtf8(page.path), error);
    static_cast<void>(window.ShowMessage("まとめのページをブラウザーで開けませんでした。",
                                         kResultsSummaryTitle, MessageIcon::Stop));
    return false;
}
