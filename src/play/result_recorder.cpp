#include "play/result_recorder.h"

#include <algorithm>

#include "play/escape_expansion.h"
#include "results/quiz_result.h"
#include "results/result_folder.h"
#include "results/who_and_when.h"

namespace {

// The missed questions by their place in the quiz file, as the teacher's copy of it numbers them.
std::vector<MissedQuestion> MissedQuestions(const QuizState& state) {
    std::vector<std::int16_t> slots = state.Missed;
    std::sort(slots.begin(), slots.end());
    std::vector<MissedQuestion> missed;
    for (const std::int16_t slot : slots) {
        // The question as the student saw it, escapes expanded.
        missed.push_back({slot, ExpandEscapes(state.Questions[slot].QuestionText).text});
    }
    return missed;
}

}  // namespace

// The record of this quiz is lost, so the notice says so rather than promising a later save, and
// names the folder, which is what the teacher has to look at.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason) {
    return "この問題の結果を保存できませんでした。先生に知らせてください。\r\n\r\n保存先：" +
           folder + "\r\n理由：" + reason;
}

ResultRecorder::ResultRecorder(WallClock& clock) : clock_(clock) {}

void ResultRecorder::NoteStart() { started_ = clock_.Now(); }

std::string ResultRecorder::RecordFinishedQuiz(const QuizState& state) const {
    if (state.ResultsFolder.empty()) return "";
    const auto finished = clock_.Now();
    QuizResult result;
    result.finished = LocalTimeWithOffset(finished);
    result.name = studentName_ ? *studentName_ : LoginName();
    result.computer = ComputerName();
    result.quizFile = state.QuizFile;
    result.title = state.QuizTitle;
    result.points = state.Score;
    result.possiblePoints = state.PossibleScore;
    // A clock set back during the quiz takes no time rather than a negative one.
    result.seconds = std::max<std::int64_t>(
        0, std::chrono::floor<std::chrono::seconds>(finished - started_).count());
    result.questionCount = state.RecordCount - 1;
    result.missed = MissedQuestions(state);
    const std::string reason = ResultFolder(state.ResultsFolder).Append(result);
    return reason.empty() ? "" : RecordNotSavedNotice(state.ResultsFolder, reason);
}
