#pragma once

#include <cstdint>
#include <filesystem>

#include "support/temp_folder.h"

// 1000 questions of the benchmarks' realistic mix and an end marker, the most a quiz can hold,
// written to `file`.
void WriteThousandQuestionQuiz(const std::filesystem::path& file);

// The quiz files the benchmarks load, written once per run into a temporary folder that is
// removed when the program ends.
class BenchQuizFiles {
public:
    static const BenchQuizFiles& Get();

    BenchQuizFiles(const BenchQuizFiles&) = delete;
    BenchQuizFiles& operator=(const BenchQuizFiles&) = delete;

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    // 1000 questions and an end marker: the most a quiz can hold.
    static constexpr const char* kThousand = "thousand.tst";
    // The same 1000 questions followed by many more, about 100 MB in all.
    static constexpr const char* kHuge = "huge.tst";
    static constexpr std::uintmax_t kHugeBytes = 100'000'000;
    // 1000 questions of about 11 KB each, 11 MB in all: as UTF-8 just within the reader's limit
    // on the text a file may hold, so that the whole file is read.
    static constexpr const char* kLongQuestions = "long_questions.tst";

private:
    BenchQuizFiles();

    TempFolder folder_;
};
