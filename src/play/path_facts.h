#pragma once

#include <string>

#include "quiz/open_failure.h"

// What a path given to the program names, as the system sees it with links followed. Only the
// asking differs between systems (path_facts.cpp in src/platform/posix and src/platform/windows):
// Windows' C library cannot look at a path longer than MAX_PATH nor at one in the extended-length
// form
// ("\\?\C:\..."), so the Windows side asks the system itself.
struct PathFacts {
    enum class Kind {
        Folder,    // a folder whose files can be listed
        File,      // a regular file
        Other,     // a device, a pipe, a socket
        Unusable,  // missing, or the system would not tell or list it: see `failure`
    };
    Kind kind = Kind::Unusable;
    // The path made absolute from the working folder, as the program keeps names.
    std::string absolute;
    // Why the path is Unusable; `systemReason` is the system's own words for OpenFailure::Other.
    OpenFailure failure = OpenFailure::Missing;
    std::string systemReason;
};

PathFacts LookAtPath(const std::string& path);
