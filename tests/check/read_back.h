#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "quiz/text_encoding.h"

// A quiz file as the program's own reader gives it back, with question texts as shown.
struct ReadBackQuestion {
    std::string text;                // escapes expanded, "\n" for a line break
    std::vector<std::string> lines;  // the answer lines: one for a typed question
    int points = 0;
    bool operator==(const ReadBackQuestion&) const = default;
};

struct ReadBackQuiz {
    bool loaded = false;
    bool withoutProblems = false;  // not even a warning
    std::string title;
    TextEncoding encoding = TextEncoding::Cp932;
    std::vector<ReadBackQuestion> questions;
};

ReadBackQuiz ReadBack(const std::filesystem::path& file);

void PrintTo(const ReadBackQuestion& question, std::ostream* out);
