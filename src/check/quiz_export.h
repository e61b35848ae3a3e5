#pragma once

#include <string>
#include <vector>

#include "check/imported_quiz.h"
#include "quiz/question_table.h"
#include "quiz/quiz_file_reader.h"

// The questions of a quiz file as read, with their texts as shown (escapes expanded, "\n" for a
// line break). A typed answer keeps its line whole, "|" and all.
std::vector<ImportedQuestion> QuestionsOfQuiz(const QuizReadResult& read,
                                              const QuestionTable& table);

// GIFT, in UTF-8: the title as $CATEGORY, one block per question. GIFT has no points.
std::string GiftOfQuiz(const std::string& title, const std::vector<ImportedQuestion>& questions);

// Moodle XML, in UTF-8: the title as a category, texts as plain text, points as defaultgrade.
std::string MoodleXmlOfQuiz(const std::string& title,
                            const std::vector<ImportedQuestion>& questions);

// CSV as Excel reads it: UTF-8 with a byte-order mark, CR LF, a first row naming the columns
// (問題, 正解, 誤答 ×4, 配点).
std::string CsvOfQuiz(const std::vector<ImportedQuestion>& questions);
