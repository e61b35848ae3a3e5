#pragma once

#include <cstdint>
#include <string>

#include "play/quiz_state.h"
#include "play/random_source.h"
#include "play/window_operations.h"
#include "quiz/quiz_file_reader.h"

inline const std::string kLoadingText = "ファイルを読み込んでいます・・・・";

// Reads the quiz file selected in the file list into the quiz state and deals the asking order,
// showing the window's loading look meanwhile.
class QuizLoader {
public:
    QuizLoader(QuizState& state, WindowOperations& window, RandomSource& random);

    // True when the quiz is ready to be asked. False when the file could not be read (the user has
    // been told and the window is back to choosing) or the window was closed meanwhile.
    [[nodiscard]] bool LoadQuiz();

private:
    // Reads the file into a copy of the question table; a refusal says why.
    QuizReadResult ReadSelectedFile(const std::string& fileName, QuestionTable& questions);
    // Exchanges QuestionOrder[i] with QuestionOrder[j] for a random j in 1..i.
    void DealOrderStep(std::int16_t i);
    // Tells the user why the file cannot be asked and puts the window back to choosing.
    void ReportFailure(const std::string& fileName, const QuizReadResult& result);

    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
};
