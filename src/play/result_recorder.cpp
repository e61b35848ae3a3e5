#include "play/result_recorder.h"

#include <algorithm>
#include <utility>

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

// About what a record holds in memory: its texts, and a little for the rest.
std::size_t HeldBytes(const QuizResult& result) {
    std::size_t bytes = 64 + result.finished.size() + result.name.size() + result.computer.size() +
                        result.quizFile.size() + result.title.size();
    for (const MissedQuestion& question : result.missed) bytes += 8 + question.text.size();
    return bytes;
}

}  // namespace

// The record waits in the program for the next finished quiz, so the box says so, and names the
// folder, which is what the teacher has to look at.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason) {
    return "結果を保存できませんでした。次の問題を終えたときに、もう一度保存します"
           "（ブリモラを閉じると、保存できていない結果はなくなります）。\r\n"
           "先生に知らせてください。\r\n\r\n保存先：" +
           folder + "\r\n理由：" + reason;
}

ResultRecorder::ResultRecorder(WallClock& clock, std::size_t mostUnsavedBytes)
    : clock_(clock), mostUnsavedBytes_(mostUnsavedBytes) {}

void ResultRecorder::NoteStart() { started_ = clock_.Now(); }

std::string ResultRecorder::RecordFinishedQuiz(const QuizState& state) {
    if (state.ResultsFolder.empty()) return "";
    KeepUnsaved(state.ResultsFolder, ResultOf(state));
    return WriteUnsaved();
}

void ResultRecorder::KeepUnsaved(std::string folder, QuizResult result) {
    unsaved_.push_back({std::move(folder), std::move(result)});
    std::size_t held = 0;
    for (const UnsavedRecord& record : unsaved_) held += HeldBytes(record.result);
    // The newest record always stays: it is the quiz just finished.
    std::size_t dropped = 0;
    while (held > mostUnsavedBytes_ && dropped + 1 < unsaved_.size()) {
        held -= HeldBytes(unsaved_[dropped].result);
        ++dropped;
    }
    unsaved_.erase(unsaved_.begin(), unsaved_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

QuizResult ResultRecorder::ResultOf(const QuizState& state) const {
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
    return result;
}

// Writes the unsaved records in the order the quizzes finished. Once a folder fails, its later
// records wait too, so that each file keeps that order; another folder (one listed since) is
// still tried. Returns the notice of the first failure, "" when every record was written.
std::string ResultRecorder::WriteUnsaved() {
    std::string notice;
    std::vector<std::string> failedFolders;
    std::vector<UnsavedRecord> stillUnsaved;
    for (UnsavedRecord& record : unsaved_) {
        const bool folderFailed = std::find(failedFolders.begin(), failedFolders.end(),
                                            record.folder) != failedFolders.end();
        const std::string reason =
            folderFailed ? "" : ResultFolder(record.folder).Append(record.result);
        if (!folderFailed && reason.empty()) continue;
        if (!folderFailed) {
            failedFolders.push_back(record.folder);
            if (notice.empty()) notice = RecordNotSavedNotice(record.folder, reason);
        }
        stillUnsaved.push_back(std::move(record));
    }
    unsaved_ = std::move(stillUnsaved);
    return notice;
}
