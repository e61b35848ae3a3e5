#include "play/quiz_player.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "play/answer_matching.h"
#include "play/choosing.h"
#include "play/form_design.h"
#include "quiz/answer_box.h"
#include "quiz/escape_expansion.h"
#include "results/score_report.h"

namespace {

const std::string kCorrectNotice = "正解です！";

std::string QuestionLabel(const std::string& shownText, std::int16_t points) {
    return shownText + "(" + std::to_string(points) + "点)";
}

// The reader never gives a record more answer lines than it has slots, nor fewer than none.
int AnswerSlotsInUse(const QuestionRecord& record) {
    assert(record.ChoiceCount >= 0 && record.ChoiceCount <= QuestionRecord::kMaxChoiceCount);
    return record.ChoiceCount;
}

}  // namespace

std::string RetryNotice(std::size_t missedCount, std::size_t leftOutCount) {
    std::string notice = "間違えた " + std::to_string(missedCount) + " 問を、もう一度出題します。";
    if (leftOutCount > 0) notice += LeftOutNotice(leftOutCount);
    return notice;
}

std::string LeftOutNotice(std::size_t leftOutCount) {
    return "解答を入力できない " + std::to_string(leftOutCount) +
           " 問（解答が長すぎるか、NUL 文字があります）は、もう一度は出題しません。";
}

const std::string kAllRetriedRightNotice = "間違えた問題に、全部正解しました。";

// Its break is a single LF, which a message box shows as a line break all the same.
std::string WrongAnswerNotice(const std::string& correctAnswer) {
    return "残念！　正解は、\n\"" + correctAnswer + "\"でした。";
}

QuizPlayer::QuizPlayer(QuizState& state, WindowOperations& window, RandomSource& random,
                       ResultRecorder& recorder)
    : state_(state), window_(window), random_(random), recorder_(recorder) {}

void QuizPlayer::StartQuiz() {
    window_.SetCaption(state_.QuizTitle);
    state_.CurrentNumber = 0;
    state_.Score = 0;
    state_.PossibleScore = 0;
    state_.Missed.clear();
    state_.RetryOrder.clear();
    recorder_.NoteStart();
    ShowNextQuestion();
}

void QuizPlayer::ShowNextQuestion() {
    ++state_.CurrentNumber;
    ShowQuestion(RecordOnShow());
    // The closing record takes no answer: showing it ends the quiz. OK stays as the load left it,
    // enabled, behind the score box too; a press there is dropped, the form being in Closing.
    if (state_.CurrentNumber == state_.RecordCount) return ShowResult();
    state_.EnterPhase(FormPhase::Asking);
}

void QuizPlayer::ShowQuestion(QuestionRecord& r) {
    const ExpandedText shown = ExpandEscapes(r.QuestionText);
    if (shown.beep) window_.Beep();
    window_.SetLabelText(QuestionLabel(shown.text, r.Points));

    window_.Hide(Control::AnswerBox);
    window_.Hide(Control::AnswerList);
    if (r.ChoiceCount == 1) {
        OfferTextBox();
    } else {
        OfferList(r);
    }
}

void QuizPlayer::CheckAnswer() {
    // Only a question takes an answer. The form judges only in Asking, never while the closing
    // record is on show; judging that would move past the end of the asking order.
    if (state_.CurrentNumber < 1 || state_.CurrentNumber >= state_.RecordCount) return;
    const QuestionRecord& r = RecordOnShow();
    const bool correct = IsAnswerRight(r);
    const std::int16_t slot = state_.QuestionOrder[state_.CurrentNumber];
    recorder_.NoteAnswer(slot,
                         r.ChoiceCount != 1 ? window_.SelectedChoice() : window_.AnswerText());
    if (!correct) state_.Missed.push_back(slot);
    const bool windowOpen = TellJudgement(r, correct);
    if (correct) state_.Score += r.Points;
    state_.PossibleScore += r.Points;
    if (windowOpen) ShowNextQuestion();
}

bool QuizPlayer::IsAnswerRight(const QuestionRecord& r) const {
    // A pick is the line as listed, compared exactly. A typed answer is compared exactly too
    // (letter case counts and nothing is trimmed) unless the folder's settings forgive more.
    if (r.ChoiceCount != 1) return window_.SelectedChoice() == r.Choices[0];
    return TypedAnswerMatches(window_.AnswerText(), r.Choices[0], state_.Practice);
}

bool QuizPlayer::TellJudgement(const QuestionRecord& r, bool correct) {
    if (correct) return ShowQuizNotice(kCorrectNotice);
    // A typed question's line may hold several accepted answers: the box names the first.
    const std::string answer = r.ChoiceCount != 1
                                   ? r.Choices[0]
                                   : std::string(AcceptedAnswers(r.Choices[0], state_.Practice)[0]);
    return window_.ShowMessage(WrongAnswerNotice(answer), state_.QuizTitle, MessageIcon::Stop);
}

// A typed question whose answer line cannot be typed into the answer box would be missed in
// every round, and the rounds would never end; it is left out of them (the score and the record
// keep it as missed).
std::size_t QuizPlayer::LeaveOutUntypable(std::vector<std::int16_t>& missed) const {
    const auto kept =
        std::stable_partition(missed.begin(), missed.end(), [this](std::int16_t slot) {
            const QuestionRecord& r = state_.Questions[slot];
            return r.ChoiceCount != 1 || CanBeTyped(r.Choices[0], state_.Practice);
        });
    const auto leftOut = static_cast<std::size_t>(missed.end() - kept);
    missed.erase(kept, missed.end());
    return leftOut;
}

void QuizPlayer::StartRetryRound() {
    const std::size_t leftOut = LeaveOutUntypable(state_.Missed);
    if (state_.Missed.empty()) {
        EndRetriesWithNothingToAsk(leftOut);
        return;
    }
    if (!window_.ShowMessage(RetryNotice(state_.Missed.size(), leftOut), state_.QuizTitle,
                             MessageIcon::Information))
        return;
    state_.RetryOrder = std::move(state_.Missed);
    state_.Missed.clear();
    // Dealt as the quiz's own order is: position i swapped with a random one up to i.
    for (std::size_t i = 1; i < state_.RetryOrder.size(); ++i) {
        const auto j = static_cast<std::size_t>(DrawPosition(random_, static_cast<int>(i) + 1) - 1);
        std::swap(state_.RetryOrder[i], state_.RetryOrder[j]);
    }
    state_.RetryPosition = 0;
    ShowQuestion(state_.Questions[state_.RetryOrder[0]]);
    state_.EnterPhase(FormPhase::Retrying);
}

void QuizPlayer::CheckRetryAnswer() {
    const std::int16_t slot = state_.RetryOrder[state_.RetryPosition];
    const QuestionRecord& r = state_.Questions[slot];
    const bool correct = IsAnswerRight(r);
    if (!correct) state_.Missed.push_back(slot);
    if (!TellJudgement(r, correct)) return;
    if (++state_.RetryPosition < state_.RetryOrder.size()) {
        ShowQuestion(state_.Questions[state_.RetryOrder[state_.RetryPosition]]);
        state_.EnterPhase(FormPhase::Retrying);
        return;
    }
    EndRetryRound();
}

// Every question missed has an answer that cannot be typed: the student hears why none is asked
// again, and the file list returns as after the last round.
void QuizPlayer::EndRetriesWithNothingToAsk(std::size_t leftOut) {
    if (!window_.ShowMessage(LeftOutNotice(leftOut), state_.QuizTitle, MessageIcon::Information))
        return;
    ReturnAfterRetries();
}

void QuizPlayer::ReturnAfterRetries() {
    state_.RetryOrder.clear();
    ReturnToChoosing(state_, window_);
}

// OK stays enabled behind the boxes of the rounds, as behind the score box.
void QuizPlayer::EndRetryRound() {
    if (!state_.Missed.empty()) {
        StartRetryRound();
        return;
    }
    if (!window_.ShowMessage(kAllRetriedRightNotice, state_.QuizTitle, MessageIcon::Information))
        return;
    ReturnAfterRetries();
}

bool QuizPlayer::ShowQuizNotice(const std::string& text) {
    return window_.ShowMessage(text, state_.QuizTitle, MessageIcon::Exclamation);
}

void QuizPlayer::ShowResult() {
    state_.EnterPhase(FormPhase::Closing);
    // Written as the box appears, so that a window closed while it is open loses nothing; the
    // student learns of a failure once the score has been seen.
    const std::string notSaved = recorder_.RecordFinishedQuiz(state_);
    if (!window_.ShowMessage(ScoreReport(state_.Score, state_.PossibleScore), kApplicationTitle,
                             MessageIcon::Information))
        return;
    if (!notSaved.empty() &&
        !window_.ShowMessage(notSaved, kApplicationTitle, MessageIcon::Exclamation))
        return;
    if (state_.Practice.retryMissed && !state_.Missed.empty()) {
        StartRetryRound();
        return;
    }
    ReturnToChoosing(state_, window_);
}

QuestionRecord& QuizPlayer::RecordOnShow() {
    return state_.Questions[state_.QuestionOrder[state_.CurrentNumber]];
}

void QuizPlayer::OfferTextBox() {
    // Emptied so that the answer typed for the previous question is gone.
    window_.SetAnswerText("");
    window_.Show(Control::AnswerBox);
    window_.SetFocus(Control::AnswerBox);
}

void QuizPlayer::OfferList(QuestionRecord& r) {
    window_.ClearChoices();
    ShuffleAnswers(r);
    const int count = AnswerSlotsInUse(r);
    for (int i = 1; i <= count; ++i) window_.AddChoice(r.Choices[i]);
    // Nothing is selected, so an answer has to be picked; OK without one judges the empty answer.
    window_.Show(Control::AnswerList);
    window_.SetFocus(Control::AnswerList);
}

// Shuffles answer lines 1 to ChoiceCount in place, forward, one random number per step (the step
// for the first line included). Slot 0, the correct answer, stays where it is.
void QuizPlayer::ShuffleAnswers(QuestionRecord& r) {
    const int count = AnswerSlotsInUse(r);
    for (int i = 1; i <= count; ++i) std::swap(r.Choices[i], r.Choices[DrawPosition(random_, i)]);
}
