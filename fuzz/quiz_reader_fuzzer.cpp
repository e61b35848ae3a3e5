// Arbitrary bytes, as a hand-written or damaged quiz file may hold, go through the quiz reader,
// through the checker's reports, and through the window's logic: the file is loaded and played to
// its end twice in one window, the second time over the slots the first one left.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "check/quiz_check.h"
#include "null_window.h"
#include "play/main_form.h"
#include "quiz/quiz_file_reader.h"
#include "repeatable_random.h"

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
void Report(const QuizReadResult& result, const QuestionTable& questions) {
    const std::string json = QuizReportJson("fuzz.tst", result, questions).dump();
    const std::string text = QuizReportText("fuzz.tst", result);
    Require(!json.empty() && !text.empty(), "a report for every file");
}

class FuzzFolder {
public:
    FuzzFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("burimora-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path Write(const std::uint8_t* data, std::size_t size) const {
        const std::filesystem::path file = path_ / "fuzz.tst";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }
    std::string WithSeparator() const { return (path_ / "").string(); }

private:
    std::filesystem::path path_;
};

// Chooses the file and presses OK.
void Load(MainForm& form) {
    form.File1_Click();
    form.OKButton_Click();
}

// Keeps pressing OK with no answer given until the quiz is over. A quiz has at most 1000
// questions, so the bound is never what ends a sound quiz.
void PlayToTheEnd(MainForm& form) {
    for (int presses = 0; form.State().InQuiz != 0 && presses <= kMaxRecords; ++presses) {
        form.OKButton_Click();
    }
}

// The window reads the same bytes from a file; it must come to what the reader said.
void PlayInWindow(const std::uint8_t* data, std::size_t size, const QuizReadResult& expected) {
    static const FuzzFolder folder;
    folder.Write(data, size);
    NullWindow window("fuzz.tst");
    RepeatableRandom random;
    auto form = std::make_unique<MainForm>(window, random);
    form->Form_Load();
    // The window's own folder is of no use here; the file lies in the fuzzer's folder.
    form->State().QuizFolder = folder.WithSeparator();
    for (int round = 0; round < 2; ++round) {
        Load(*form);
        if (expected.outcome == ReadOutcome::Loaded) {
            Require(form->State().RecordCount == expected.recordCount &&
                        form->State().QuizTitle == expected.title,
                    "the window loads what the reader read");
        } else {
            Require(form->State().InQuiz == 0, "a refused file leaves the window choosing");
        }
        PlayToTheEnd(*form);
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
    Report(result, *questions);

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
