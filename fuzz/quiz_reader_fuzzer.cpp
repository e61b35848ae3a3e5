// Arbitrary bytes, as a hand-written or damaged quiz file may hold, go through the quiz reader,
// through the checker's reports, and through the window's logic: the file is loaded and played to
// its end twice in one window, the second time over the slots the first one left.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check/quiz_check.h"
#include "play/main_form.h"
#include "quiz/quiz_file_reader.h"
#include "support/null_window.h"
#include "support/play_through.h"
#include "support/repeatable_random.h"
#include "support/temp_folder.h"

namespace {

void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "The reader broke its promise: %s\n", promise);
    std::abort();
}

void CheckResult(const QuizReadResult& result, const QuestionTable& questions) {
    const bool endsInError =
        !result.problems.empty() && result.problems.back().severity == Severity::Error;
    const bool loaded = result.outcome == ReadOutcome::Loaded;
    Require(loaded != endsInError, "a refused file says why, and only a refused one");
    Require(result.outcome != ReadOutcome::Unopened && result.outcome != ReadOutcome::Abandoned,
            "bytes in memory are always read to their end");
    if (!loaded) return;

    Require(result.recordCount >= 1 && result.recordCount <= kMaxRecords, "1 to 1001 records");
    Require(result.questionLines.size() == static_cast<std::size_t>(result.recordCount - 1),
            "one head line per question");
    for (std::size_t i = 1; i < result.questionLines.size(); ++i) {
        Require(result.questionLines[i - 1] < result.questionLines[i], "questions in file order");
    }
    for (int slot = 1; slot < result.recordCount; ++slot) {
        Require(questions[slot].ChoiceCount <= QuestionRecord::kMaxChoiceCount,
                "at most five answer lines");
    }
    const QuestionRecord& closing = questions[result.recordCount];
    Require(closing.QuestionText == kClosingRecordText, "the closing record comes last");
    Require(closing.Points == result.totalPoints, "the closing record holds the total");
}

// The checker's reports on the same result. Serialising the JSON also proves every text the
// reader decoded is valid UTF-8: the library throws on anything else.
// The hints look at the lines around the problems: each names a line the file has.
void Report(const std::string& bytes, const QuizReadResult& result,
            const QuestionTable& questions) {
    std::istringstream in(bytes);
    const std::vector<std::string> lines = ReadQuizLines(in, HintedLines(result));
    const std::vector<QuizHint> hints = FindQuizHints(lines, result);
    for (const QuizHint& hint : hints) {
        Require(hint.line >= 1 && hint.line <= static_cast<int>(lines.size()),
                "a hint names a line of the file");
    }
    const std::string json = QuizReportJson("fuzz.tst", result, questions, hints).dump();
    const std::string text = QuizReportText("fuzz.tst", result, hints);
    Require(!json.empty() && !text.empty(), "a report for every file");
}

// The window reads the same bytes from a file; it must come to what the reader said.
void PlayInWindow(const std::uint8_t* data, std::size_t size, const QuizReadResult& expected) {
    static const TempFolder folder;
    folder.Write("fuzz.tst", std::string_view(reinterpret_cast<const char*>(data), size));
    NullWindow window("fuzz.tst");
    RepeatableRandom random;
    auto form = std::make_unique<MainForm>(window, random, folder.WithSeparator());
    form->OnLoad();
    for (int round = 0; round < 2; ++round) {
        // Chooses the file and presses OK.
        form->OnFileSelected();
        form->OnOk();
        if (expected.outcome == ReadOutcome::Loaded) {
            Require(form->State().RecordCount == expected.recordCount &&
                        form->State().QuizTitle == expected.title,
                    "the window loads what the reader read");
        } else {
            Require(!form->State().InQuiz, "a refused file leaves the window choosing");
        }
        PressOkUntilChoosing(*form);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto questions = std::make_unique<QuestionTable>();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int questionsRead = 0;
    const QuizReadResult result = ReadQuiz(in, *questions, [&] {
        ++questionsRead;
        return true;
    });
    Require(questionsRead <= kMaxQuestions, "at most 1000 questions");
    CheckResult(result, *questions);
    Report(std::string(reinterpret_cast<const char*>(data), size), result, *questions);

    // Inputs are small, so small limits take the reader to them as well.
    std::istringstream again(std::string(reinterpret_cast<const char*>(data), size));
    auto limited = std::make_unique<QuestionTable>();
    const QuizReadResult withinLimits = ReadQuiz(again, *limited, {}, ReadLimits{16, 256});
    CheckResult(withinLimits, *limited);
    Require(withinLimits.outcome != ReadOutcome::Loaded || result.outcome == ReadOutcome::Loaded,
            "limits only take away");
    PlayInWindow(data, size, result);
    return 0;
}
