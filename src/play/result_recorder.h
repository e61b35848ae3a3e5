#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "play/quiz_state.h"
#include "play/wall_clock.h"

// The text of the box that tells that a finished quiz could not be recorded in `folder`, with the
// system's reason.
std::string RecordNotSavedNotice(const std::string& folder, const std::string& reason);

// Records each finished quiz in the results folder the quiz folder's settings name, through the
// record writer of src/results. Without a results folder it writes nothing anywhere.
class ResultRecorder {
public:
    explicit ResultRecorder(WallClock& clock);

    // The name the student typed, kept until the program ends; the login name until then.
    void SetStudentName(std::string name) { studentName_ = std::move(name); }
    bool HasStudentName() const { return studentName_.has_value(); }

    // Notes the moment the quiz on hand starts, from which its time taken is counted.
    void NoteStart();
    // Appends the record of the quiz on hand as its score box is about to show it. Returns the
    // text of the box that tells the record could not be written, "" when it was (or when no
    // results folder is set).
    std::string RecordFinishedQuiz(const QuizState& state) const;

private:
    WallClock& clock_;
    std::chrono::system_clock::time_point started_;
    std::optional<std::string> studentName_;
};
