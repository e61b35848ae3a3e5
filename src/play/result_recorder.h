#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/quiz_state.h"
#include "play/wall_clock.h"
#include "results/quiz_result.h"
#include "results/record_files.h"
#include "results/result_folder.h"
#include "results/roster.h"

// The text of the box that tells that a finished quiz could not be recorded in `folder`, with the
// reason; a long folder path is shortened, so that the reason is still seen.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason);

// Records each finished quiz in the results folder the quiz folder's settings name, through the
// record writer of src/results. Without a results folder it writes nothing anywhere. A record
// that cannot be written is kept and written before the next one, so that a folder that is away
// for a while (a lost network drive) loses nothing while the program runs.
class ResultRecorder {
public:
    // The records that wait for a folder away are held in memory, up to `mostUnsavedBytes` of
    // all they hold; beyond that the oldest give way, so that a folder away all day cannot take
    // the program's memory. `files` is the system's but where a test stands in for it.
    static constexpr std::size_t kMostUnsavedBytes = 32 * 1024 * 1024;
    explicit ResultRecorder(WallClock& clock, std::size_t mostUnsavedBytes = kMostUnsavedBytes,
                            RecordFiles& files = SystemRecordFiles());

    // The name the student typed, kept until another is given or it is forgotten; the login name
    // meanwhile. The record keeps it as typed; its file is named by it evened (EvenedName).
    void SetStudentName(std::string name);
    // The student picked from the class list, or found by their number: the record holds the
    // list's name, number and class, and its file is named by all three, so that two students of
    // one name in two classes keep two files.
    void SetRosterStudent(const RosterEntry& student);
    // Forgets the student picked from a class list, once that list is no longer the one in force:
    // its number may be another student's in the list now used. A typed name stays.
    void ForgetRosterStudent();
    bool HasRosterStudent() const { return !rosterStudent_.name.empty(); }
    bool HasStudentName() const { return studentName_.has_value(); }

    // Notes the moment the quiz on hand starts, from which its time taken is counted; the answers
    // of the quiz before are forgotten.
    void NoteStart();
    // Notes the answer given to the question in `slot` (its place in the quiz file) in the first
    // round, the one recorded.
    void NoteAnswer(std::int16_t slot, std::string answer);
    // Appends the record of the quiz on hand, after those still unsaved, as its score box is about
    // to show it. Returns the text of the box that tells a record could not be written, "" when
    // every one was (or when no results folder is set).
    [[nodiscard]] std::string RecordFinishedQuiz(const QuizState& state);

private:
    struct UnsavedRecord {
        std::string folder;
        MissingFolder missing;
        QuizResult result;
        std::size_t heldBytes;     // all it holds, counted once as it is kept
        std::uint64_t finishedAs;  // its place among the finished quizzes
    };
    // A folder's records that wait, in the order they finished, so that its files keep it.
    struct WaitingFolder {
        std::string folder;
        std::deque<UnsavedRecord> records;
    };

    static std::size_t HeldBytes(const UnsavedRecord& record);
    QuizResult ResultOf(const QuizState& state) const;
    void KeepUnsaved(std::string folder, MissingFolder missing, QuizResult result);
    void DropOldest();
    std::string WriteUnsaved();

    WallClock& clock_;
    std::size_t mostUnsavedBytes_;
    RecordFiles& files_;
    // A few folders at most: one per quiz folder opened in the session.
    std::vector<WaitingFolder> waiting_;
    // Kept as records come and go, so that a finished quiz costs the same however many wait.
    std::size_t unsavedBytes_ = 0;
    std::size_t unsavedCount_ = 0;
    std::uint64_t finishedCount_ = 0;
    std::chrono::system_clock::time_point started_;
    std::optional<std::string> studentName_;
    std::string studentFileName_;
    RosterEntry rosterStudent_;  // empty fields without a class list
    // By slot, of the quiz on hand; a slot not answered holds "".
    std::vector<std::string> answers_;
};
