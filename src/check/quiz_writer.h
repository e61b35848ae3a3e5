#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/imported_quiz.h"
#include "quiz/text_encoding.h"

// Why the quiz format cannot hold the question as it is; empty when it can.
std::string WhyNotWritable(const ImportedQuestion& question);

// Keeps the questions that a quiz file can hold, moving the others to `skipped`, up to the
// program's limits (1000 questions, a total of points within -32768 to 32767).
void KeepWritableQuestions(ImportedQuiz& quiz);

struct WrittenQuiz {
    std::string bytes;  // the whole file
    TextEncoding encoding = TextEncoding::Cp932;
    // Set when the file would not read back as the questions given (Japanese); nothing is to be
    // written then.
    std::string fault;
};

// The title as a quiz file can hold it: one line, no double quotes, no blanks around it.
std::string WritableTitle(const std::string& title);

// The quiz file of the title and questions (every one writable): code page 932 when every
// character has a place in it, otherwise UTF-8 with a byte-order mark. The bytes are read back by
// the program's own reader and compared with the questions before they are given out.
WrittenQuiz WriteQuizFile(const std::string& title, const std::vector<ImportedQuestion>& questions);

// The question text as the quiz file writes it: backslashes doubled, line breaks as \n.
std::string EscapedQuestionText(const std::string& text);
