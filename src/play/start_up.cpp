#include "play/start_up.h"

void StartShowing(StartingWindow& window, const QuizLocation& location,
                  const std::optional<std::string>& path) {
    if (!location.file.empty()) window.PickFile(location.file);
    window.ShowOnScreen();
    // The box about the path tells the folder's settings after it (MainForm::OnStartProblem):
    // asked for apart, the settings box would be asked for while that box is open, and dropped.
    if (!location.problem.empty()) {
        window.TellAtStart(location.problem, path.value_or(""));
    } else {
        window.TellSettingsAtStart();
    }
}
