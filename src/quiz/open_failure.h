#pragma once

#include <string>
#include <system_error>

// Why a file or folder could not be opened, as the program tells the user. Each platform maps its
// own errors onto these; the words for them are shared (OpenFailureText).
enum class OpenFailure {
    Missing,       // nothing has that name, or a folder on the way is missing
    Folder,        // a folder where a file was wanted
    NotAFile,      // a device, a pipe or a socket
    NoPermission,  // the file itself, or a folder on the way, may not be read
    LinkLoop,      // symbolic links that lead round in a circle
    NameTooLong,   // the path or one of its names is longer than the system allows
    Other,         // anything else; the system's own words say what
};

// The failure behind a system error, as std::filesystem and the C library report them.
OpenFailure OpenFailureOf(std::error_code error);

// Why a quiz file cannot be opened, as a Japanese sentence. `systemReason` (the system's own
// words) is shown for OpenFailure::Other, where nothing better can be said.
std::string FileOpenFailureText(OpenFailure failure, const std::string& systemReason);

// Why a path cannot be used, as a short Japanese phrase to go behind it: "が見つかりません" and so
// on, for messages that name the path first.
std::string PathFailurePhrase(OpenFailure failure, const std::string& systemReason);
