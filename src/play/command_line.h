#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do on its command line: `burimora [PATH]`, `--help`, `--version`,
// and where the window offers it, `--results-summary [PATH]`.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, ShowResultsSummary, Refuse };

    Action action = Action::Run;
    // A quiz folder or a quiz file, as given; for ShowResultsSummary, the quiz folder whose
    // settings name the results folder the chooser opens at.
    std::optional<std::string> path;
    std::string error;  // for Refuse: what is wrong, for standard error
};

// The options only some windows offer. The Windows program, started from the Start menu, offers
// the results summary without its quiz window; on Linux the checker's --html does the same.
struct OfferedOptions {
    bool resultsSummary = false;
};

// Reads the arguments after the program's name. Help and the version win over anything else, so
// that they can be answered before a window toolkit starts (and work without a display), while its
// own options (Qt's) are still among the arguments. "--" ends the options: a file named "-x" can
// follow it, and "--help" behind it is a name. A lone "-", commonly standard input, is refused
// before "--" (no quiz is read from standard input) and a name after it. Of several faults, the
// first is the one named.
// An option the window does not offer is refused as unknown.
CommandLine ReadCommandLine(const std::vector<std::string>& args, OfferedOptions offered = {});

// The text of --help and of --version, each ending with a line break. The help names the options
// of every window; a window with options of its own adds a note about them.
std::string HelpText(OfferedOptions offered = {});
std::string VersionText();
