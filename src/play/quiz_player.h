#pragma once

#include <string>

#include "play/window_operations.h"
#include "quiz/quiz_state.h"
#include "quiz/random_source.h"

// Asks the questions of a loaded quiz one after another, judges the answers and reports the score.
class QuizPlayer {
public:
    QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random);

    // Begins asking a freshly loaded quiz from zeroed counters.
    void StartQuiz();
    // Shows the next record of the asking order; showing the closing record ends the quiz.
    void ShowNextQuestion();
    // Judges the answer entered for the record on show, tells the user, and moves on.
    void CheckAnswer();
    // The box that tells the user a correct answer, titled with the quiz.
    void ShowQuizNotice(const std::string& text);
    // Reports the score, then puts the window back to choosing a quiz.
    void ShowResult();

    static void SwapValues(std::string& a, std::string& b);

private:
    QuestionRecord& RecordOnShow();
    void OfferTextBox();
    void OfferList(QuestionRecord& r);
    void ShuffleAnswers(QuestionRecord& r);

    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
};
