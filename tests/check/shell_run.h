#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

// Runs a command through the shell (the real checker, with the shell's limits or redirections)
// and gives its exit status, or -1 when it did not exit.
inline int RunProgram(const std::string& shellCommand) {
    const int status = std::system(shellCommand.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
