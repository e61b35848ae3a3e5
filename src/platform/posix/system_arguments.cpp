/*
 * Passes each argument on unchanged and adds no help options or notes.
 */
#include "check/system_arguments.h"

FileArgument ExpandFileArgument(const std::string& argument) { return {{argument}, {}}; }

bool IsSystemHelpOption(const std::string&) { return false; }

std::string SystemHelpNotes() { return {}; }
