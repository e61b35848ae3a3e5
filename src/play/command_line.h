#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do on its command line: `burimora [PATH]`, `--help`, `--version`.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    std::optional<std::string> path;  // a quiz folder or a quiz file, as given
    std::string error;                // for Refuse: what is wrong, for standard error
};

// Reads the arguments after the program's name. Help and the version win over anything else, so
// that they can be answered before a window toolkit starts (and work without a display), while its
// own options (Qt's) are still among the arguments. "--" ends the options: a file named "-x" can
// follow it, and "--help" behind it is a name. A lone "-", commonly standard input, is refused
// before "--" (no quiz is read from standard input) and a name after it. Of several faults, the
// first is the one named.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The text of --help and of --version, each ending with a line break. The help names the options
// of every window; a window with options of its own adds a note about them.
std::string HelpText();
std::string VersionText();
