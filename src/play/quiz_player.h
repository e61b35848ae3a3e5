#pragma once

#include <string>

#include "play/quiz_state.h"
#include "play/random_source.h"
#include "play/window_operations.h"

// The text of the box that tells a wrong answer: it names the correct answer in quotes on a line
// of its own.
std::string WrongAnswerNotice(const std::string& correctAnswer);

// Asks the questions of a loaded quiz one after another, judges the answers and reports the score.
class QuizPlayer {
public:
    QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random);

    // Begins asking a freshly loaded quiz from zeroed counters.
    void StartQuiz();
    // Judges the answer entered for the record on show, tells the user, and moves on.
    void CheckAnswer();

private:
    // Shows the next record of the asking order; showing the closing record ends the quiz.
    void ShowNextQuestion();
    // The box that tells the user a correct answer, titled with the quiz.
    bool ShowQuizNotice(const std::string& text);
    // Reports the score, then puts the window back to choosing a quiz.
    void ShowResult();

    QuestionRecord& RecordOnShow();
    void OfferTextBox();
    void OfferList(QuestionRecord& r);
    void ShuffleAnswers(QuestionRecord& r);

    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
};
