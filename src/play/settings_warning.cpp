#include "play/settings_warning.h"

#include <cstddef>

namespace {

const std::string kUnusedLinesIntro =
    "設定ファイル「" + kSettingsFileName + "」に使えない行があります。その行は使わずに続けます。";
const std::string kUnopenedIntro =
    "設定ファイル「" + kSettingsFileName + "」を読めません。設定なしで続けます。";

// A box with a screenful of problems helps nobody: the checker lists them all.
constexpr std::size_t kMostProblemsShown = 10;

}  // namespace

std::string SettingsWarningText(const SettingsReadResult& result) {
    if (result.problems.empty()) return "";
    std::string text = result.openFailure ? kUnopenedIntro : kUnusedLinesIntro;
    text += "\r\n";
    std::size_t shown = 0;
    for (const ReadProblem& problem : result.problems) {
        if (shown == kMostProblemsShown) {
            text +=
                "\r\nほかに " + std::to_string(result.problems.size() - shown) + " 件あります。";
            break;
        }
        text += "\r\n";
        if (problem.line > 0) text += std::to_string(problem.line) + " 行目：";
        text += problem.message;
        ++shown;
    }
    return text;
}
