/*
 * Tells whether a path is a file, a folder, something else or unusable. The full path is kept for
 * the caller, while its extended form goes to the system, whose attributes decide the kind.
 */
#include <windows.h>

#include <string>

#include "platform/windows/extended_path.h"
#include "platform/windows/link_target.h"
#include "platform/windows/windows_error.h"
#include "play/path_facts.h"
#include "quiz/folder_files.h"
#include "quiz/native_path.h"

namespace {

// Works on a copy, so the absolute path already found stays in the answer beside the reason.
PathFacts Unusable(PathFacts facts, DWORD error) {
    facts.kind = PathFacts::Kind::Unusable;
    facts.failure = OpenFailureOfWindowsError(error);
    facts.systemReason = WindowsErrorText(error);
    return facts;
}

}  // namespace

PathFacts LookAtPath(const std::string& path) {
    PathFacts facts;
    const std::wstring full = FullPath(PathFromUtf8(path));
    facts.absolute = Utf8FromPath(full);
    const std::wstring system = ExtendedLengthPath(full);
    DWORD attributes = GetFileAttributesW(system.c_str());
    // A link's own attributes describe the link, so its target is asked instead.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        attributes = AttributesBehindLink(system);
    if (attributes == INVALID_FILE_ATTRIBUTES) return Unusable(facts, GetLastError());

    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        // A folder that cannot be read would list as empty, without a word of why.
        std::error_code error;
        // The listing is thrown away; only the error matters.
        FolderFiles(
            facts.absolute, [](const std::string&) { return false; }, error);
        if (error) return Unusable(facts, static_cast<DWORD>(error.value()));
        facts.kind = PathFacts::Kind::Folder;
    } else {
        // What is neither folder nor device counts as a file.
        facts.kind =
            (attributes & FILE_ATTRIBUTE_DEVICE) ? PathFacts::Kind::Other : PathFacts::Kind::File;
    }
    return facts;
}
