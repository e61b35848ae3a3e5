#pragma once

#include <string>
#include <string_view>

#include "results/quiz_result.h"

// A record file is CSV as a spreadsheet on a Japanese system opens it without asking: UTF-8 with
// a byte-order mark, lines ended by CR LF, fields quoted as RFC 4180 says.
//
// The columns, in this order (ResultCsvHeader names them in Japanese):
//   finished time, name, computer, quiz file, title, points, possible points, score out of 100
//   (empty when no score can be given), seconds taken, number of questions, the missed
//   questions' numbers (separated by spaces, e.g. "2 5 7"), and their texts (one a line,
//   separated by LF, in the same order), the answers given (one a line, separated by LF, in file
//   order), one mark a question in file order (○ right, × wrong), and the class list's number
//   and class (empty without a class list). A line break inside one question's text or one
//   answer becomes a space, so that the n-th line always belongs to the n-th question.
// Files begun before the answers were recorded have a header of the first twelve columns only;
// records are still appended to them (ResultCsvHeaderOfTwelve), with all the columns.
// A text field that starts like a spreadsheet formula (= + - @, a tab or CR) gets a "'" before
// it: a student's name such as =HYPERLINK(...) must not run in the teacher's spreadsheet. The
// summary takes the "'" off again (TextAsWritten).

// The byte-order mark that starts a new record file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The header line, with its CR LF, without the byte-order mark. It is also how the summary knows
// a file was written by the program.
const std::string& ResultCsvHeader();

// The header of files begun before the answers, the marks, the number and the class were
// recorded: the first twelve columns only.
const std::string& ResultCsvHeaderOfTwelve();

// True when a spreadsheet could take the text for a formula.
bool StartsLikeAFormula(std::string_view text);

// The text with a "'" before it when it starts like a formula, after any "'" it starts with; as
// it is otherwise.
std::string InertText(std::string_view text);

// The text as it was before InertText.
std::string TextAsWritten(std::string_view field);

// One field, quoted when it holds a comma, a quote, CR or LF (quotes inside doubled).
std::string CsvField(std::string_view text);

// The record as one CSV line ending with CR LF.
std::string ResultCsvLine(const QuizResult& result);
