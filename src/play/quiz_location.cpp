#include "play/quiz_location.h"

#include <filesystem>
#include <system_error>

#include "play/quiz_folder.h"
#include "quiz/native_path.h"
#include "quiz/open_failure.h"

namespace {

const std::string kGoingOn = "\r\n\r\nプログラムのフォルダーにある問題を表示します。";

QuizLocation ProgramFolderBecause(const std::string& programFolder, const std::string& problem) {
    return {programFolder, "", problem + kGoingOn};
}

// The path given, and why the system would not let it be used.
std::string PathProblem(const std::string& path, std::error_code error) {
    return "「" + path + "」" + PathFailurePhrase(OpenFailureOf(error), error.message()) + "。";
}

}  // namespace

QuizLocation LocateQuizzes(const std::string& programFolder,
                           const std::optional<std::string>& path) {
    if (!path) return {programFolder, "", ""};

    std::error_code error;
    const std::filesystem::path given = std::filesystem::absolute(PathFromUtf8(*path), error);
    const std::filesystem::file_status status =
        error ? std::filesystem::file_status() : std::filesystem::status(given, error);
    // A folder on the way that may not be searched, a loop of links or a path too long is not a
    // missing path: the user is told the real cause.
    if (error && status.type() != std::filesystem::file_type::not_found) {
        return ProgramFolderBecause(programFolder, PathProblem(*path, error));
    }
    if (!std::filesystem::exists(status)) {
        return ProgramFolderBecause(programFolder, "「" + *path + "」が見つかりません。");
    }
    if (std::filesystem::is_directory(status)) {
        // A folder that cannot be read would list as empty, without a word of why.
        std::filesystem::directory_iterator entries(given, error);
        if (error) return ProgramFolderBecause(programFolder, PathProblem(*path, error));
        return {Utf8FromPath(given), "", ""};
    }

    const std::string name = Utf8FromPath(given.filename());
    if (std::filesystem::is_regular_file(status) && IsQuizFileName(name)) {
        return {Utf8FromPath(given.parent_path()), name, ""};
    }
    return ProgramFolderBecause(programFolder,
                                "「" + *path +
                                    "」はフォルダーでも問題ファイル（名前が .tst か .qz で終わる"
                                    "ファイル）でもありません。");
}
