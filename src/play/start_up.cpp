#include "play/start_up.h"

void StartShowing(StartingWindow& window, const QuizLocation& location,
                  const std::optional<std::string>& path) {
    if (!location.file.empty()) window.PickFile(location.file);
    window.ShowOnScreen();
    if (!location.problem.empty()) window.TellAtStart(location.problem, path.value_or(""));
    window.TellSettingsAtStart();
}
