#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A question as a quiz file holds it; the first answer is the right one.
struct QuizQuestion {
    std::string text;
    int points;
    std::vector<std::string> answers;
};

struct Quiz {
    std::string title;
    std::vector<QuizQuestion> questions;
};

// A folder of its own for one test, removed with everything in it afterwards.
class QuizFolder {
public:
    QuizFolder();
    ~QuizFolder();
    QuizFolder(const QuizFolder&) = delete;
    QuizFolder& operator=(const QuizFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes the quiz as a teacher's file is written: code page 932, CR LF.
    std::filesystem::path Write(const std::string& name, const Quiz& quiz) const;
    // Writes the lines as they are, in code page 932 with CR LF.
    std::filesystem::path WriteLines(const std::string& name,
                                     const std::vector<std::string>& lines) const;

private:
    std::filesystem::path path_;
};
