#include "play/quiz_location.h"

#include <filesystem>

#include "play/path_facts.h"
#include "quiz/native_path.h"
#include "quiz/open_failure.h"
#include "quiz/quiz_folder.h"

namespace {

const std::string kGoingOn = "\r\n\r\nプログラムのフォルダーにある問題を表示します。";

QuizLocation ProgramFolderBecause(const std::string& programFolder, const std::string& problem) {
    return {programFolder, "", problem + kGoingOn};
}

}  // namespace

QuizLocation LocateQuizzes(const std::string& programFolder,
                           const std::optional<std::string>& path) {
    if (!path) return {programFolder, "", ""};

    const PathFacts facts = LookAtPath(*path);
    switch (facts.kind) {
        case PathFacts::Kind::Unusable:
            // A folder on the way that may not be searched, a loop of links or a path too long
            // is not a missing path: the user is told the real cause.
            return ProgramFolderBecause(
                programFolder,
                "「" + *path + "」" + PathFailurePhrase(facts.failure, facts.systemReason) + "。");
        case PathFacts::Kind::Folder:
            return {facts.absolute, "", ""};
        case PathFacts::Kind::File:
        case PathFacts::Kind::Other:
            break;
    }

    const std::filesystem::path given = PathFromUtf8(facts.absolute);
    const std::string name = Utf8FromPath(given.filename());
    if (facts.kind == PathFacts::Kind::File && IsQuizFileName(name)) {
        return {Utf8FromPath(given.parent_path()), name, ""};
    }
    return ProgramFolderBecause(programFolder,
                                "「" + *path +
                                    "」はフォルダーでも問題ファイル（名前が .tst か .qz で終わる"
                                    "ファイル）でもありません。");
}
