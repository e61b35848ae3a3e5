#pragma once

#include <string>

#include "quiz/one_based_table.h"
#include "quiz/question_record.h"

constexpr int kMaxQuestions = 1000;
constexpr int kMaxRecords = kMaxQuestions + 1;  // the questions and the closing record

// Slots 1 to RecordCount - 1: the questions in file order; slot RecordCount: the closing record.
// The table lives for the whole run and is only ever overwritten in place, so a slot that a load
// does not reach keeps what an earlier, longer quiz left in it.
using QuestionTable = OneBasedTable<QuestionRecord, kMaxRecords>;

// The text of the record that closes every quiz; its points are the sum of all points.
inline const std::string kClosingRecordText = "最高得点";
