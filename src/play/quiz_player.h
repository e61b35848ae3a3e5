#pragma once

#include <string>

#include "play/window_operations.h"
#include "quiz/quiz_state.h"
#include "quiz/random_source.h"

// Asks the questions of a loaded quiz one after another, judges the answers and reports the score.
class QuizPlayer {
public:
    QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random);

    void StartQuiz();
    void ShowNextQuestion();
    void CheckAnswer();
    void ShowQuizNotice(const std::string& text);
    void ShowResult();

    static void SwapValues(std::string& a, std::string& b);

private:
    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
};
