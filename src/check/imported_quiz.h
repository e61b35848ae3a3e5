#pragma once

#include <optional>
#include <string>
#include <vector>

// A question as a spreadsheet or a learning platform gave it, before it is written as a quiz file.
struct ImportedQuestion {
    std::string where;  // for messages: "3 行目", or the question's name
    int order = 0;      // where it stands in the source: its line, or its number
    // The text as shown, with "\n" for each line break.
    std::string text;
    // Typed: the accepted answers (several become "a|b|c"). A list: the right answer first.
    std::vector<std::string> answers;
    bool typed = true;
    int points = 10;
};

// A row or question that could not be taken, and why (Japanese, for teachers).
struct SkippedQuestion {
    std::string where;
    std::string reason;
    int order = 0;  // as ImportedQuestion's
};

struct ImportedQuiz {
    std::optional<std::string> title;  // when the source names one
    std::vector<ImportedQuestion> questions;
    std::vector<SkippedQuestion> skipped;
    // Set when the source cannot be read at all (Japanese); nothing is written then.
    std::string fault;
};

// The title a learning platform's category path gives: the path without the context in front
// ("$course$/国語" is 国語).
inline std::string TitleOfCategory(std::string path) {
    if (!path.empty() && path[0] == '$') {
        const std::size_t slash = path.find("$/");
        return slash == std::string::npos ? std::string() : path.substr(slash + 2);
    }
    return path;
}
