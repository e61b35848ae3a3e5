#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "play/window_operations.h"
#include "results/roster.h"

// The title of the boxes that tell why no page of the summary could be shown.
inline const std::string kResultsSummaryTitle = "結果のまとめ";

// Makes the summary of `resultsFolder` (with who on `roster` has not done which quiz, when there
// is one) into a page in `pageFolder` (the user's temporary folder when empty) and hands it to
// the system's browser. What stops it is told in a stop box, and no page is left behind. False
// when it was told, or when the window was closed from the box.
bool ShowResultsPage(WindowOperations& window, const std::string& resultsFolder,
                     const Roster* roster, const std::filesystem::path& pageFolder,
                     std::chrono::system_clock::time_point now);
