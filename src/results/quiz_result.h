#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A question the student did not get right: where it stands in the quiz file and what it asked.
struct MissedQuestion {
    int number = 0;  // 1-based, in the order of the file
    std::string text;
};

// What the student gave for one question, in the order of the quiz file.
struct AnsweredQuestion {
    std::string answer;  // as typed, or the list line picked; empty when nothing was picked
    bool right = false;
};

// What one finished quiz leaves behind for the teacher. The name is kept as the student typed
// it; only the record file's name is made safe (see result_file_name.h).
struct QuizResult {
    std::string finished;  // ISO 8601 with the UTC offset, e.g. 2026-04-08T10:15:00+09:00
    std::string name;
    // The name the record file is named by, where it differs from `name` (a typed name evened,
    // so that one student's ways of typing it are one file); `name` when empty.
    std::string fileName;
    std::string computer;
    std::string quizFile;  // the quiz file's name, without its folder
    std::string title;
    std::int32_t points = 0;
    std::int32_t possiblePoints = 0;
    std::int64_t seconds = 0;
    int questionCount = 0;
    std::vector<MissedQuestion> missed;
    std::vector<AnsweredQuestion> answered;  // every question, in file order
    // From the class list, when the folder's settings name one; empty without.
    std::string rosterNumber;
    std::string rosterClass;

    // The score out of 100 as the score box shows it; nothing where the box says none can be
    // given (no points to be had).
    std::optional<std::int64_t> ScoreOutOf100() const;
};
