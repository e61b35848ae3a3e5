#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "results/roster.h"

// The summary of a results folder made into a page of its own in `intoFolder` (the user's
// temporary folder), for a browser to open: a new file each time, named for the time it was made,
// so that an earlier page still open is never overwritten. With the folder's class list, the
// page also shows who on it has not done which quiz.
struct ResultsPageFile {
    std::string path;     // UTF-8; empty when no page was made
    std::string problem;  // why not (Japanese); empty when the page was made
};

ResultsPageFile MakeResultsPageFile(const std::string& resultsFolder,
                                    const std::filesystem::path& intoFolder,
                                    std::chrono::system_clock::time_point now,
                                    const Roster* roster = nullptr);
