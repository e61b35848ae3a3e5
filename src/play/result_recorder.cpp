#include "play/result_recorder.h"

#include <algorithm>
#include <utility>

#include "play/shortened_text.h"
#include "quiz/escape_expansion.h"
#include "results/local_time.h"
#include "results/quiz_result.h"
#include "results/result_file_name.h"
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

// Every question in file order, with the answer noted for it and whether it was right: the
// missed ones are those the first round missed.
std::vector<AnsweredQuestion> AnsweredQuestions(const QuizState& state,
                                                const std::vector<std::string>& answers) {
    std::vector<AnsweredQuestion> answered;
    for (std::int16_t slot = 1; slot < state.RecordCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const bool missed =
            std::find(state.Missed.begin(), state.Missed.end(), slot) != state.Missed.end();
        answered.push_back({at < answers.size() ? answers[at] : "", !missed});
    }
    return answered;
}

}  // namespace

// The record waits in the program for the next finished quiz, so the box says so, and names the
// folder, which is what the teacher has to look at.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason) {
    const std::string notice =
        "結果を保存できませんでした。次の問題を終えたときに、もう一度保存します"
        "（ブリモラを閉じると、保存できていない結果はなくなります）。\r\n"
        "先生に知らせてください。\r\n\r\n保存先：" +
        folder + "\r\n理由：" + reason;
    return WithPathShortened(notice, folder);
}

ResultRecorder::ResultRecorder(WallClock& clock, std::size_t mostUnsavedBytes, RecordFiles& files)
    : clock_(clock), mostUnsavedBytes_(mostUnsavedBytes), files_(files) {}

void ResultRecorder::SetStudentName(std::string name) {
    studentFileName_ = EvenedName(name);
    studentName_ = std::move(name);
    rosterStudent_ = {};
}

void ResultRecorder::SetRosterStudent(const RosterEntry& student) {
    std::string fileName;
    for (const std::string* part : {&student.className, &student.number, &student.name}) {
        if (part->empty()) continue;
        if (!fileName.empty()) fileName += '_';
        fileName += *part;
    }
    studentFileName_ = EvenedName(fileName);
    studentName_ = student.name;
    rosterStudent_ = student;
}

void ResultRecorder::ForgetRosterStudent() {
    if (!HasRosterStudent()) return;
    studentName_.reset();
    studentFileName_.clear();
    rosterStudent_ = {};
}

void ResultRecorder::NoteStart() {
    started_ = clock_.Now();
    answers_.clear();
}

void ResultRecorder::NoteAnswer(std::int16_t slot, std::string answer) {
    if (slot < 1) return;
    const auto at = static_cast<std::size_t>(slot);
    if (answers_.size() <= at) answers_.resize(at + 1);
    answers_[at] = std::move(answer);
}

std::string ResultRecorder::RecordFinishedQuiz(const QuizState& state) {
    if (state.ResultsFolder.empty()) return "";
    // A folder given relative to the settings lies in the quiz folder's path as it was joined
    // to it; only such a folder beside the quizzes is made when missing.
    const bool besideTheQuizzes =
        !state.QuizFolder.empty() && state.ResultsFolder.rfind(state.QuizFolder, 0) == 0;
    KeepUnsaved(state.ResultsFolder,
                besideTheQuizzes ? MissingFolder::MakeLastPart : MissingFolder::MustExist,
                ResultOf(state));
    return WriteUnsaved();
}

// Every byte the record holds: its texts, the missed questions' too, its folder, and its own
// size for the rest.
std::size_t ResultRecorder::HeldBytes(const UnsavedRecord& record) {
    const QuizResult& result = record.result;
    std::size_t bytes = sizeof(UnsavedRecord) + record.folder.size() + result.finished.size() +
                        result.name.size() + result.fileName.size() + result.computer.size() +
                        result.quizFile.size() + result.title.size();
    for (const MissedQuestion& question : result.missed)
        bytes += sizeof(MissedQuestion) + question.text.size();
    for (const AnsweredQuestion& question : result.answered)
        bytes += sizeof(AnsweredQuestion) + question.answer.size();
    bytes += result.rosterNumber.size() + result.rosterClass.size();
    return bytes;
}

void ResultRecorder::KeepUnsaved(std::string folder, MissingFolder missing, QuizResult result) {
    auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                [&](const WaitingFolder& w) { return w.folder == folder; });
    if (waiting == waiting_.end()) waiting = waiting_.insert(waiting_.end(), {folder, {}});
    UnsavedRecord record{std::move(folder), missing, std::move(result), 0, finishedCount_++};
    record.heldBytes = HeldBytes(record);
    unsavedBytes_ += record.heldBytes;
    ++unsavedCount_;
    waiting->records.push_back(std::move(record));
    // The newest record always stays: it is the quiz just finished.
    while (unsavedBytes_ > mostUnsavedBytes_ && unsavedCount_ > 1) DropOldest();
}

// The oldest is at the front of one folder's records.
void ResultRecorder::DropOldest() {
    WaitingFolder* oldest = nullptr;
    for (WaitingFolder& waiting : waiting_) {
        if (waiting.records.empty()) continue;
        if (!oldest || waiting.records.front().finishedAs < oldest->records.front().finishedAs)
            oldest = &waiting;
    }
    unsavedBytes_ -= oldest->records.front().heldBytes;
    --unsavedCount_;
    oldest->records.pop_front();
}

QuizResult ResultRecorder::ResultOf(const QuizState& state) const {
    const auto finished = clock_.Now();
    QuizResult result;
    result.finished = LocalTimeWithOffset(finished);
    result.name = studentName_ ? *studentName_ : LoginName();
    if (studentName_) result.fileName = studentFileName_;
    result.rosterNumber = rosterStudent_.number;
    result.rosterClass = rosterStudent_.className;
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
    result.answered = AnsweredQuestions(state, answers_);
    return result;
}

// Writes the unsaved records, each folder's in the order the quizzes finished. Once a folder
// fails, its later records wait too, so that each file keeps that order; another folder (one
// listed since) is still tried. Returns the notice of the first failure, "" when every record was
// written.
std::string ResultRecorder::WriteUnsaved() {
    std::string notice;
    for (WaitingFolder& waiting : waiting_) {
        while (!waiting.records.empty()) {
            const UnsavedRecord& record = waiting.records.front();
            const std::string reason =
                ResultFolder(record.folder, record.missing, files_).Append(record.result);
            if (!reason.empty()) {
                if (notice.empty()) notice = RecordNotSavedNotice(record.folder, reason);
                break;
            }
            unsavedBytes_ -= record.heldBytes;
            --unsavedCount_;
            waiting.records.pop_front();
        }
    }
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [](const WaitingFolder& w) { return w.records.empty(); }),
                   waiting_.end());
    return notice;
}
