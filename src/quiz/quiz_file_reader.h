#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "quiz/question_table.h"
#include "quiz/quiz_file_opener.h"
#include "quiz/read_limits.h"
#include "quiz/text_encoding.h"

enum class Severity { Warning, Error };

struct ReadProblem {
    // 1-based; 0 when the problem belongs to no line (the file cannot be opened or read to its
    // end, memory ran out, an encoding the program cannot read).
    int line = 0;
    Severity severity = Severity::Error;
    std::string message;  // Japanese, for quiz authors and students
};

// How a reading ended.
enum class ReadOutcome {
    Loaded,     // the quiz can be played
    Refused,    // the file cannot be used as a quiz: `problems` ends in the error that says why,
                // and the table may have been partly overwritten
    Unopened,   // the file could not be opened at all; `problems` holds the one error
    Abandoned,  // the caller broke the reading off (the window was closed)
    // The system failed the reading (a read error, or memory ran out): the file itself may be
    // sound. `problems` ends in the error that says what happened.
    SystemFailed,
};

struct QuizReadResult {
    ReadOutcome outcome = ReadOutcome::Refused;
    // How the file is encoded, as far as the reading got (see TextUnitSource).
    TextEncoding encoding = TextEncoding::Cp932;
    std::string title;
    std::int16_t recordCount = 0;  // questions read + 1
    std::int32_t totalPoints = 0;
    std::optional<std::string> endMarker;  // the head that ended the questions, as read
    std::vector<int> questionLines;        // the line of each whole question's head, in file order
    // The line of each whole question's first answer line, in file order; 0 for one without.
    std::vector<int> firstAnswerLines;
    std::vector<ReadProblem> problems;
    // Unopened: why the file could not be opened.
    std::optional<OpenFailure> openFailure;
    // UTF-16 LE or BE when the file has no byte-order mark but its first bytes look like UTF-16.
    // It is read as any file without a mark, and a refusal names this as the cause.
    std::optional<TextEncoding> unmarkedUtf16;
    // The line of a question's head when the refusal is that this line could not be read as
    // "answers,points" (「問題1」, 「1 10」); 0 for any other outcome.
    int misshapenHeadLine = 0;
};

// Reads a quiz file into slots 1 to recordCount of the table: the questions in file order, then
// the closing record "最高得点" with the sum of all points. Only the fields a question has are
// overwritten, and of the closing record only its text and points.
//
// `afterEachQuestion` runs after every question read; returning false breaks the reading off.
// A file beyond the limits is refused. A read error or a lack of memory ends the reading with
// SystemFailed, whatever was read so far. The file is opened by `opener`.
QuizReadResult ReadQuizFile(const std::filesystem::path& path, QuestionTable& questions,
                            const std::function<bool()>& afterEachQuestion = {},
                            const ReadLimits& limits = {}, const QuizFileOpener& opener = {});

// The same, from bytes already open (tests and the fuzzer use this). A stream buffer that fails a
// read by throwing std::ios_base::failure ends the reading with SystemFailed.
QuizReadResult ReadQuiz(std::istream& in, QuestionTable& questions,
                        const std::function<bool()>& afterEachQuestion = {},
                        const ReadLimits& limits = {});

// The same, from an opened file, whose failed reads are told from its end.
QuizReadResult ReadQuiz(QuizFileBytes& in, QuestionTable& questions,
                        const std::function<bool()>& afterEachQuestion = {},
                        const ReadLimits& limits = {});
