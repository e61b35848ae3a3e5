#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "quiz/open_failure.h"
#include "quiz/quiz_file_bytes.h"

// What opening a quiz file gave: its bytes, or why there are none.
struct OpenedQuizFile {
    std::unique_ptr<QuizFileBytes> bytes;  // empty when the file could not be opened
    OpenFailure failure = OpenFailure::Other;
    std::string systemReason;  // the system's own words, for OpenFailure::Other
};

// Opens quiz files for reading, one implementation per platform (quiz_file_opener.cpp in
// src/platform/posix and src/platform/windows). Only a regular file is opened: a folder, a device
// or a pipe named like a quiz file is refused, also when it takes the file's place while it is
// opened.
struct QuizFileOpener {
    OpenedQuizFile Open(const std::filesystem::path& path) const;

    // Runs after the path was found to be a regular file and before it is opened; empty in the
    // program. Tests replace the file in that moment, as another program could.
    std::function<void(const std::filesystem::path&)> betweenLookingAndOpening;
};
