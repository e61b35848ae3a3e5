#include "play/quiz_location.h"

#include <filesystem>
#include <system_error>

#include "play/quiz_folder.h"
#include "quiz/native_path.h"

namespace {

const std::string kGoingOn = "\r\n\r\nプログラムのフォルダーにある問題を表示します。";

QuizLocation ProgramFolderBecause(const std::string& programFolder, const std::string& problem) {
    return {programFolder, "", problem + kGoingOn};
}

}  // namespace

QuizLocation LocateQuizzes(const std::string& programFolder,
                           const std::optional<std::string>& path) {
    if (!path) return {programFolder, "", ""};

    std::error_code error;
    const std::filesystem::path given = std::filesystem::absolute(PathFromUtf8(*path), error);
    const std::filesystem::file_status status =
        error ? std::filesystem::file_status() : std::filesystem::status(given, error);
    if (!std::filesystem::exists(status)) {
        return ProgramFolderBecause(programFolder, "「" + *path + "」が見つかりません。");
    }
    if (std::filesystem::is_directory(status)) return {Utf8FromPath(given), "", ""};

    const std::string name = Utf8FromPath(given.filename());
    if (std::filesystem::is_regular_file(status) && IsQuizFileName(name)) {
        return {Utf8FromPath(given.parent_path()), name, ""};
    }
    return ProgramFolderBecause(programFolder,
                                "「" + *path +
                                    "」はフォルダーでも問題ファイル（名前が .tst か .qz で終わる"
                                    "ファイル）でもありません。");
}
