#pragma once

#include <string>

#include "check/imported_quiz.h"

// The rows of a spreadsheet saved as CSV or tab-separated text (comma, semicolon or tab, as the
// first line shows; quoting as RFC 4180 has it), one question a row. A first row naming the
// columns (問題/question, 正解/answer, 誤答・選択肢/wrong, 配点/points) is recognised by name;
// without one the columns are the question, the answer and then wrong answers. `text` is decoded,
// with "\n" for every line break.
ImportedQuiz ImportSpreadsheet(const std::string& text);
