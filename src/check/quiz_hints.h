#pragma once

#include <filesystem>
#include <istream>
#include <set>
#include <string>
#include <vector>

#include "quiz/question_table.h"
#include "quiz/quiz_file_reader.h"

// A hint for a quiz author: the line of a common mistake and what to write instead. The mistake
// may sit a line or more before the problem it led to, since every read after it is off.
struct QuizHint {
    int line = 0;
    std::string message;  // Japanese, for quiz authors
};

// Looks at the lines around the problems of a reading for two common mistakes:
//  - an ASCII comma in the title, which ends the title there and leaves the rest of the line to
//    be read as the first question's head;
//  - a head written in full-width digits or with a full-width comma (「１，１０」), which holds no
//    number for the program, so that the points are read from the line after it; a head that is
//    wrong only in its comma (「1、5」, the input method's) has that comma named;
//  - text on a head's line (「問題1」), which the refusal names as a line not of the form
//    "answers,points".
// A file that looks like UTF-16 without a byte-order mark gets none: its refusal says why.
// `lines` are the file's lines as the reader reads them, line 1 first; the reading itself is not
// changed by any of this. A reading without problems gets no hints.
std::vector<QuizHint> FindQuizHints(const std::vector<std::string>& lines,
                                    const QuizReadResult& result);

// The lines FindQuizHints looks at for `result`: the first, and those around each problem.
std::set<int> HintedLines(const QuizReadResult& result);

// The file's lines up to the last of `wanted`, line 1 first, decoded as the reader decodes them;
// a line not wanted is passed over undecoded and left empty, so that a long file costs no more
// than one pass over its bytes. Fewer lines when the file ends before, or when a wanted line is
// beyond the reader's limits.
std::vector<std::string> ReadQuizLines(std::istream& in, const std::set<int>& wanted);

// The hints for a quiz file that was read into `result`: reads the lines it needs again.
std::vector<QuizHint> QuizFileHints(const std::filesystem::path& path,
                                    const QuizReadResult& result);

// Adds to `hints`, in line order, one for each typed question whose answer line starts or ends
// in a blank (a space, U+3000 or a tab): unseen in an editor, and hardly typed by a student, it
// leaves the question unanswerable. The checker does not know the folder's settings, so it is
// told always, saying what lenient_answers forgives.
void AddBlankEndedAnswerHints(const QuizReadResult& result, const QuestionTable& questions,
                              std::vector<QuizHint>& hints);
