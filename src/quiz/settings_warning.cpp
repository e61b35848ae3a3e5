#include "quiz/settings_warning.h"

#include <cstddef>

namespace {

// A box with a screenful of problems helps nobody: the checker lists them all.
constexpr std::size_t kMostProblemsShown = 10;

std::string Heading(const SettingsReadResult& result, const std::string& name) {
    const std::string file = "設定ファイル「" + name + "」";
    if (result.openFailure && !result.problems.empty())
        return file + "を読めません。設定なしで続けます。";
    if (!result.problems.empty())
        return file + "に使えない行があります。その行は使わずに続けます。";
    return file + "を使います。";
}

}  // namespace

// Where names differ by letter case only, the teacher may be editing the file that is not read.
std::string PassedOverText(const PassedOverEntry& entry, const std::string& used) {
    if (!entry.file) {
        return "「" + entry.name +
               "」は設定ファイルと同じ名前ですが、ファイルではない（フォルダーなど）ので使いません"
               "。";
    }
    return "「" + entry.name + "」は大文字と小文字が違うだけの同じ名前のファイルです。使うのは「" +
           used + "」だけです。";
}

std::string SettingsWarningText(const SettingsReadResult& result, const SettingsFileChoice& file) {
    if (result.problems.empty() && file.passedOver.empty()) return "";
    std::string text = Heading(result, file.name) + "\r\n";
    for (const PassedOverEntry& entry : file.passedOver)
        text += "\r\n" + PassedOverText(entry, file.name);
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
