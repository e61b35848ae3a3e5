#pragma once

#include <optional>
#include <string>

// Where the program finds its quizzes when it starts.
struct QuizLocation {
    std::string folder;   // the folder to list
    std::string file;     // the file to pick in that folder; empty for none
    std::string problem;  // why the path given cannot be used (Japanese); empty when it can
};

// Without a path, the program's own folder. With a folder, that folder; with a quiz file, its
// folder with the file picked. A relative path is taken from the working folder. Any other path,
// and a folder that cannot be read, leaves the program's own folder, with the problem (its real
// cause: missing, no permission, a loop of links, too long) to tell the user.
QuizLocation LocateQuizzes(const std::string& programFolder,
                           const std::optional<std::string>& path);
