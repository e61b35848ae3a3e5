#include <filesystem>
#include <system_error>

#include "play/path_facts.h"
#include "quiz/native_path.h"

namespace {

PathFacts Unusable(PathFacts facts, std::error_code error) {
    facts.kind = PathFacts::Kind::Unusable;
    facts.failure = OpenFailureOf(error);
    facts.systemReason = error.message();
    return facts;
}

}  // namespace

PathFacts LookAtPath(const std::string& path) {
    PathFacts facts;
    std::error_code error;
    const std::filesystem::path given = std::filesystem::absolute(PathFromUtf8(path), error);
    if (error) return Unusable(facts, error);
    facts.absolute = Utf8FromPath(given);
    const std::filesystem::file_status status = std::filesystem::status(given, error);
    // A folder on the way that may not be searched, a loop of links or a path too long is not a
    // missing path: the error tells the real cause.
    if (error) return Unusable(facts, error);
    if (std::filesystem::is_directory(status)) {
        // A folder that cannot be read would list as empty, without a word of why.
        std::filesystem::directory_iterator entries(given, error);
        if (error) return Unusable(facts, error);
        facts.kind = PathFacts::Kind::Folder;
    } else {
        facts.kind = std::filesystem::is_regular_file(status) ? PathFacts::Kind::File
                                                              : PathFacts::Kind::Other;
    }
    return facts;
}
