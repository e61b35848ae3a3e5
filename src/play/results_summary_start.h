#pragma once

#include <filesystem>
#include <string>

#include "play/wall_clock.h"
#include "play/window_operations.h"

// The summary of a results folder the teacher chooses, made into a page and opened in the
// system's browser with no quiz window: 「結果のまとめ」 of the Windows Start menu, for a teacher
// who never opens a command prompt.
struct ResultsSummaryStart {
    // The quiz folder whose settings name the results folder the chooser opens at, and whose
    // class list comes with the page of that folder.
    std::string quizFolder;
    // Where the chooser opens when those settings name no folder that is there: the documents.
    std::string otherwiseFolder;
    // Where the page is made: the user's temporary folder unless a test says.
    std::filesystem::path pageFolder;
};

// Asks for the folder, then shows its page as the file list's menu does (a failure told in a
// stop box). A quiz folder chosen, one whose settings record results, stands for the results
// folder they name. Cancelling the chooser does nothing more. False when a box told why no page
// was shown.
bool ShowChosenResultsSummary(WindowOperations& window, const ResultsSummaryStart& start,
                              WallClock& clock = SystemWallClock());
