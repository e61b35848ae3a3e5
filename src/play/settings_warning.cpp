/*
 * Turns the problems of a settings file into one box text: a heading, a blank line, then at most
 * ten problems.
 */
#include "play/settings_warning.h"

#include <cstddef>

namespace {

// A box with a screenful of problems helps nobody: the checker lists them all.
constexpr std::size_t kMostProblemsShown = 10;

}  // namespace

std::string SettingsWarningText(const SettingsReadResult& result, const std::string& fileName) {
    if (result.problems.empty()) return "";
    std::string text = "設定ファイル「" + fileName + "」" +
                       (result.openFailure ? "を読めません。設定なしで続けます。"
                                           : "に使えない行があります。その行は使わずに続けます。");
    text += "\r\n";
    std::size_t shown = 0;
    for (const ReadProblem& problem : result.problems) {
        // Reached only when an eleventh problem exists, so exactly ten add no closing count; with
        // 12, it reports 12 - 10 = 2.
        if (shown == kMostProblemsShown) {
            text +=
                "\r\nほかに " + std::to_string(result.problems.size() - shown) + " 件あります。";
            break;
        }
        text += "\r\n";
        // Without a positive line number, the message stands alone.
        if (problem.line > 0) text += std::to_string(problem.line) + " 行目：";
        text += problem.message;
        ++shown;
    }
    return text;
}
