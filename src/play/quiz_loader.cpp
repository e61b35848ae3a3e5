#include "play/quiz_loader.h"

#include <new>
#include <string>

#include "play/choosing.h"
#include "play/form_design.h"
#include "quiz/quiz_file_reader.h"

namespace {

std::string FailureMessage(const std::string& fileName, const QuizReadResult& result) {
    std::string message = "問題ファイル「" + fileName + "」を読み込めません。";
    const ReadProblem& problem = result.problems.back();
    message += "\r\n\r\n";
    if (problem.line > 0) message += std::to_string(problem.line) + " 行目：";
    message += problem.message;
    return message;
}

}  // namespace

QuizLoader::QuizLoader(QuizState& state, WindowOperations& window, RandomSource& random)
    : state_(state), window_(window), random_(random) {}

bool QuizLoader::LoadQuiz() {
    random_.ReseedFromClock();
    window_.Hide(Control::FileList);
    window_.SetOkEnabled(false);
    window_.SetLabelText(kLoadingText);
    window_.SetBusyPointer(true);
    state_.RecordCount = 0;

    const std::string fileName = window_.SelectedFileName();
    // The file is read into a copy of the table, so a file that turns out broken halfway leaves
    // the table exactly as the last good quiz left it.
    QuestionTable questions;
    const QuizReadResult result = ReadSelectedFile(fileName, questions);
    if (result.outcome == ReadOutcome::Abandoned) return false;
    if (result.outcome != ReadOutcome::Loaded) {
        ReportFailure(fileName, result);
        return false;
    }

    state_.Questions = std::move(questions);
    state_.QuizTitle = result.title;
    state_.QuizFile = fileName;
    state_.RecordCount = result.recordCount;
    for (std::int16_t i = 1; i <= state_.RecordCount; ++i) state_.QuestionOrder[i] = i;
    for (std::int16_t i = 1; i <= state_.RecordCount - 1; ++i) DealOrderStep(i);

    window_.SetOkEnabled(true);
    window_.SetBusyPointer(false);
    return true;
}

QuizReadResult QuizLoader::ReadSelectedFile(const std::string& fileName, QuestionTable& questions) {
    QuizReadResult result;
    if (fileName.empty()) {
        result.problems.push_back({0, Severity::Error, "問題ファイルが選ばれていません。"});
        return result;
    }
    try {
        questions = state_.Questions;
        // The window stays responsive while a long file loads; closing it breaks the reading off.
        return ReadQuizFile(PathFromUtf8(state_.QuizFolder + fileName), questions,
                            [this] { return window_.ProcessPendingEvents(); });
    } catch (const std::bad_alloc&) {
        // Out of memory anywhere in the load: the student is told, and the program goes on.
        result.problems.push_back(
            {0, Severity::Error, "メモリが足りないため、問題ファイルを読み込めませんでした。"});
        return result;
    }
}

void QuizLoader::DealOrderStep(std::int16_t i) {
    const auto j = static_cast<std::int16_t>(DrawPosition(random_, i));
    std::swap(state_.QuestionOrder[i], state_.QuestionOrder[j]);
}

void QuizLoader::ReportFailure(const std::string& fileName, const QuizReadResult& result) {
    window_.SetBusyPointer(false);
    window_.SetLabelText("");
    if (!window_.ShowMessage(FailureMessage(fileName, result), kApplicationTitle,
                             MessageIcon::Stop))
        return;
    window_.SetOkEnabled(true);
    ReturnToChoosing(state_, window_);
}
