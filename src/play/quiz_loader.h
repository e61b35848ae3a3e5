#pragma once

#include <cstdint>
#include <string>

#include "play/window_operations.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/quiz_state.h"
#include "quiz/random_source.h"

inline const std::string kLoadingText = "ファイルを読み込んでいます・・・・";

// Reads the quiz file selected in the file list into the quiz state and deals the asking order,
// showing the window's loading look meanwhile.
class QuizLoader {
public:
    // `unloaded` turns true when the window is closed while the load lets events run.
    QuizLoader(QuizState& state, WindowOperations& window, RandomSource& random,
               const bool& unloaded);

    // True when the quiz is ready to be asked. False when the file could not be read (the user has
    // been told and the window is back to choosing) or the window was closed meanwhile.
    bool LoadQuiz();
    // Exchanges QuestionOrder[i] with QuestionOrder[j] for a random j in 1..i.
    void DealOrderStep(std::int16_t i);

private:
    // Tells the user why the file cannot be asked and puts the window back to choosing.
    void ReportFailure(const std::string& fileName, const QuizReadResult& result);

    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
    const bool& unloaded_;
};
