#include "play/quiz_location.h"

#include <filesystem>
#include <system_error>

#include "play/quiz_folder.h"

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
    const std::filesystem::path given = std::filesystem::absolute(*path, error);
    const std::filesystem::file_status status =
        error ? std::filesystem::file_status() : std::filesystem::status(given, error);
    if (!std::filesystem::exists(status)) {
        return ProgramFolderBecause(programFolder, "「" + *path + "」が見つかりません。");
    }
    if (std::filesystem::is_directory(status)) return {given.string(), "", ""};

    const std::string name = given.filename().string();
    if (std::filesystem::is_regular_file(status) && IsQuizFileName(name)) {
        return {given.parent_path().string(), name, ""};
    }
    return ProgramFolderBecause(programFolder,
                                "「" + *path +
                                    "」はフォルダーでも問題ファイル（名前が .tst か .qz で終わる"
                                    "ファイル）でもありません。");
}
