#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "play/quiz_state.h"
#include "play/wall_clock.h"
#include "results/quiz_result.h"

// The text of the box that tells that a finished quiz could not be recorded in `folder`, with the
// system's reason.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason);

// Records each finished quiz in the results folder the quiz folder's settings name, through the
// record writer of src/results. Without a results folder it writes nothing anywhere. A record
// that cannot be written is kept and written before the next one, so that a folder that is away
// for a while (a lost network drive) loses nothing while the program runs.
class ResultRecorder {
public:
    // The records that wait for a folder away are held in memory, up to `mostUnsavedBytes` of
    // their texts; beyond that the oldest give way, so that a folder away all day cannot take
    // the program's memory.
    static constexpr std::size_t kMostUnsavedBytes = 32 * 1024 * 1024;
    explicit ResultRecorder(WallClock& clock, std::size_t mostUnsavedBytes = kMostUnsavedBytes);

    // The name the student typed, kept until the program ends; the login name until then.
    void SetStudentName(std::string name) { studentName_ = std::move(name); }
    bool HasStudentName() const { return studentName_.has_value(); }

    // Notes the moment the quiz on hand starts, from which its time taken is counted.
    void NoteStart();
    // Appends the record of the quiz on hand, after those still unsaved, as its score box is about
    // to show it. Returns the text of the box that tells a record could not be written, "" when
    // every one was (or when no results folder is set).
    [[nodiscard]] std::string RecordFinishedQuiz(const QuizState& state);

private:
    struct UnsavedRecord {
        std::string folder;
        QuizResult result;
    };

    QuizResult ResultOf(const QuizState& state) const;
    void KeepUnsaved(std::string folder, QuizResult result);
    std::string WriteUnsaved();

    WallClock& clock_;
    std::size_t mostUnsavedBytes_;
    std::vector<UnsavedRecord> unsaved_;
    std::chrono::system_clock::time_point started_;
    std::optional<std::string> studentName_;
};
