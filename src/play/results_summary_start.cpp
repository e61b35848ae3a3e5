#include "play/results_summary_start.h"

#include <optional>
#include <system_error>

#include "play/results_page_showing.h"
#include "quiz/folder_settings.h"
#include "quiz/native_path.h"
#include "quiz/quiz_folder.h"
#include "results/roster.h"

namespace {

// A results folder with the class list that goes with it, as a folder's settings name them.
struct NamedResults {
    std::string folder;  // empty when the settings name none
    std::string rosterWritten;
    std::string rosterPath;
};

NamedResults ResultsNamedIn(const std::string& quizFolder) {
    const std::string settingsFolder = AddBackslash(quizFolder);
    const SettingsFileChoice file = FindSettingsFile(settingsFolder);
    const SettingsReadResult settings = ReadSettingsFile(PathFromUtf8(settingsFolder + file.name));
    NamedResults named;
    named.folder = ResultsFolderPath(settingsFolder, settings.results.folder);
    // As in the quiz window: a class list counts only where results are recorded.
    if (named.folder.empty() || settings.results.roster.empty()) return named;
    named.rosterWritten = settings.results.roster;
    named.rosterPath = ResultsFolderPath(settingsFolder, settings.results.roster);
    return named;
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(PathFromUtf8(path), error);
}

// The same folder however written (letter case, a trailing separator, the extended form).
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && !b.empty() &&
           std::filesystem::equivalent(PathFromUtf8(a), PathFromUtf8(b), error) && !error;
}

// What the chosen folder sums up: the results of a quiz folder chosen, else the folder itself,
// with the class list of the quiz folder's settings when it is their results folder.
NamedResults SummedUp(const std::string& chosen, const NamedResults& named) {
    NamedResults ofChosen = ResultsNamedIn(chosen);
    if (!ofChosen.folder.empty()) return ofChosen;
    if (SameFolder(chosen, named.folder)) return {chosen, named.rosterWritten, named.rosterPath};
    return {chosen, {}, {}};
}

}  // namespace

bool ShowChosenResultsSummary(WindowOperations& window, const ResultsSummaryStart& start,
                              WallClock& clock) {
    const NamedResults named = ResultsNamedIn(start.quizFolder);
    const std::optional<std::string> chosen =
        window.ChooseResultsFolder(IsFolder(named.folder) ? named.folder : start.otherwiseFolder);
    if (!chosen) return true;
    const NamedResults summed = SummedUp(*chosen, named);
    std::optional<Roster> roster;
    if (!summed.rosterPath.empty()) {
        RosterReadResult read = ReadRosterFile(PathFromUtf8(summed.rosterPath));
        roster = std::move(read.roster);
        // The page still shows every record; only who has not done a quiz is left out.
        if (!roster && !window.ShowMessage("名簿「" + summed.rosterWritten + "」を使えません：" +
                                               read.problem + "\r\n名簿なしでまとめます。",
                                           kResultsSummaryTitle, MessageIcon::Exclamation))
            return false;
    }
    return ShowResultsPage(window, summed.folder, roster ? &*roster : nullptr, start.pageFolder,
                           clock.Now());
}
