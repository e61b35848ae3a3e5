#pragma once

#include <string>
#include <vector>

// What the checker's command line means on each system (system_arguments.cpp in
// src/platform/posix and src/platform/windows).

// The files a file argument names.
struct FileArgument {
    std::vector<std::string> files;  // in the order they are checked
    // Japanese, for the report, when the argument names no file to read: a wildcard that matches
    // nothing, or one where it cannot stand. Empty otherwise.
    std::string problem;
};

// On Linux the shell has expanded wildcards before the checker starts, so the argument is the
// one file it names. On Windows every program expands its own, as its console programs do: "*"
// (any run of characters) and "?" (any one) in the last part of the path give the files there
// whose names match, sorted by name; wildcards in a folder's part are a problem.
FileArgument ExpandFileArgument(const std::string& argument);

// True for the system's own way of asking for help, beside -h and --help: "/?" on Windows.
bool IsSystemHelpOption(const std::string& argument);

// What the help adds for the system, a line or more ending with a line break; empty on Linux.
std::string SystemHelpNotes();
