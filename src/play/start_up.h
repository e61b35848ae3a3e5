#pragma once

#include <optional>
#include <string>

#include "play/quiz_location.h"

// What a window does at the program's start, in the order the logic decides; each window
// implements it with its own means.
class StartingWindow {
public:
    virtual ~StartingWindow() = default;

    // Picks the file in the list, as a click on it would.
    virtual void PickFile(const std::string& name) = 0;
    // Puts the window on screen.
    virtual void ShowOnScreen() = 0;
    // Has MainForm::OnStartProblem tell the problem in a box, and then what was wrong with the
    // folder's settings file, once the window is on screen and its events run, so that closing
    // the window from a box ends the program; of the path in it, only as much as the box has
    // room for, so that what is said about the path always shows.
    virtual void TellAtStart(const std::string& problem, const std::string& path) = 0;
    // Has MainForm::OnTellSettings run once the window is on screen and its events run, where no
    // problem is told at start, for the same reason. A window that never lists a settings file's
    // folder (none of the program's) has nothing to tell.
    virtual void TellSettingsAtStart() {}
};

// The start of the program once its window lists `location.folder`: the file given picked, the
// window shown, a problem with the path given (`path`, as given) told, and what was wrong with the
// folder's settings file (after the problem, in the same event, where there is one).
void StartShowing(StartingWindow& window, const QuizLocation& location,
                  const std::optional<std::string>& path);
