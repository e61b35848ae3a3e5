#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/form_phase.h"
#include "quiz/folder_settings.h"
#include "quiz/one_based_table.h"
#include "quiz/question_table.h"

using OrderTable = OneBasedTable<std::int16_t, kMaxRecords>;

// Everything the program knows about the quiz on hand.
struct QuizState {
    QuestionTable Questions;
    // Position p holds the slot of the record shown p-th; the closing record is always last.
    OrderTable QuestionOrder;

    std::string QuizTitle;
    std::int16_t RecordCount = 0;    // questions read + 1
    std::int16_t CurrentNumber = 0;  // position in QuestionOrder of the record on show
    // The scores are wider than the points: with negative points a running sum can leave the
    // 16-bit range even when the quiz's total does not.
    std::int32_t Score = 0;
    std::int32_t PossibleScore = 0;
    std::string QuizFolder;  // always ends with the path separator
    // How the quizzes of the quiz folder are played, from its settings file.
    PracticeSettings Practice;
    // Slots of the questions missed in the round being asked, to be asked again after it.
    std::vector<std::int16_t> Missed;
    // The missed questions asked again, in their asking order.
    std::vector<std::int16_t> RetryOrder;
    std::size_t RetryPosition = 0;  // in RetryOrder, of the question on show
    // The folder each finished quiz is recorded in, resolved from the quiz folder's settings;
    // empty when nothing is to be recorded.
    std::string ResultsFolder;
    // The student types a name before the first quiz, from the settings.
    bool AskName = false;
    // The name of the quiz file on hand, without its folder.
    std::string QuizFile;
    // True from the OK press that starts a load until the results are dismissed: the design's own
    // state variable, which the tests read. EnterPhase keeps it in step with the phase; nothing
    // in the program decides on it.
    bool InQuiz = false;

    FormPhase Phase() const { return phase_; }
    // The one change of the phase. Handling stands for the resting phase the event found, and
    // leaves InQuiz as that phase had it.
    void EnterPhase(FormPhase phase) {
        phase_ = phase;
        if (phase == FormPhase::Handling) return;
        InQuiz = phase == FormPhase::Loading || phase == FormPhase::Asking ||
                 phase == FormPhase::Retrying || phase == FormPhase::Closing;
    }

private:
    FormPhase phase_ = FormPhase::Choosing;
};
