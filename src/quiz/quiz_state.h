#pragma once

#include <cstdint>
#include <string>

#include "quiz/one_based_table.h"
#include "quiz/question_record.h"

constexpr int kMaxQuestions = 1000;
constexpr int kMaxRecords = kMaxQuestions + 1;  // the questions and the closing record

using QuestionTable = OneBasedTable<QuestionRecord, kMaxRecords>;
using OrderTable = OneBasedTable<std::int16_t, kMaxRecords>;

// The text of the record that closes every quiz; its points are the sum of all points.
inline const std::string kClosingRecordText = "最高得点";

// Everything the program knows about the quiz on hand. The tables live for the whole run and are
// only ever overwritten in place, so a slot that a load does not reach keeps what an earlier,
// longer quiz left in it.
struct QuizState {
    // Slots 1 to RecordCount - 1: the questions in file order; slot RecordCount: the closing
    // record.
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
    // 1 from the OK press that starts a load until the results are dismissed, else 0.
    std::int16_t InQuiz = 0;
};
