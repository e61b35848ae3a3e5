#pragma once

#include <string>

#include "play/quiz_state.h"
#include "play/random_source.h"
#include "play/result_recorder.h"
#include "play/window_operations.h"

// The text of the box that tells a wrong answer: it names the correct answer in quotes on a line
// of its own.
std::string WrongAnswerNotice(const std::string& correctAnswer);

// The text of the box that tells how many missed questions are asked again, and how many are
// left out because their answer cannot be typed.
std::string RetryNotice(std::size_t missedCount, std::size_t leftOutCount = 0);
// The words that tell how many missed questions are not asked again because their answer cannot
// be typed into the answer box.
std::string LeftOutNotice(std::size_t leftOutCount);
// The text of the box that tells that every missed question has been answered right.
extern const std::string kAllRetriedRightNotice;

// Asks the questions of a loaded quiz one after another, judges the answers and reports the score.
// When the folder's settings ask for it, the questions missed are then asked again, round after
// round in a new order each time, until every one has been answered right; those rounds score
// nothing. Each step ends by entering the form's phase it leaves the window in (Asking, Retrying,
// or Choosing once the file list is back); the score box and what follows it are in Closing.
class QuizPlayer {
public:
    QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random,
               ResultRecorder& recorder);

    // Begins asking a freshly loaded quiz from zeroed counters.
    void StartQuiz();
    // Judges the answer entered for the question on show, tells the user, and moves on: in
    // Asking, for the quiz's own round; in Retrying, for a round of the missed questions.
    void CheckAnswer();
    void CheckRetryAnswer();

private:
    // Shows the next record of the asking order; showing the closing record ends the quiz.
    void ShowNextQuestion();
    // Shows a record's question and offers its answer box or list.
    void ShowQuestion(QuestionRecord& r);
    // True when the answer entered for the record is its correct answer.
    bool IsAnswerRight(const QuestionRecord& r) const;
    // Tells the user whether the answer was right; false when the window was closed meanwhile.
    [[nodiscard]] bool TellJudgement(const QuestionRecord& r, bool correct);
    // Asks the missed questions again in a new order, after a box that says how many.
    void StartRetryRound();
    // Takes the typed questions whose answer cannot be typed out of `missed`; returns how many.
    std::size_t LeaveOutUntypable(std::vector<std::int16_t>& missed) const;
    // Where every question missed was left out: tells why none comes back, and ends the rounds.
    void EndRetriesWithNothingToAsk(std::size_t leftOut);
    // Puts the window back to choosing a quiz once no round is left.
    void ReturnAfterRetries();
    // After the last question of a round: another round for what was missed again, or the end.
    void EndRetryRound();
    // The box that tells the user a correct answer, titled with the quiz.
    [[nodiscard]] bool ShowQuizNotice(const std::string& text);
    // Records the quiz and reports the score (and a record that could not be written), then puts
    // the window back to choosing a quiz.
    void ShowResult();

    QuestionRecord& RecordOnShow();
    void OfferTextBox();
    void OfferList(QuestionRecord& r);
    void ShuffleAnswers(QuestionRecord& r);

    QuizState& state_;
    WindowOperations& window_;
    RandomSource& random_;
    ResultRecorder& recorder_;
};
