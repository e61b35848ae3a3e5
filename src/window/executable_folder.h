#pragma once

#include <string>

// The program's folder (see play/program_folder.h), or Qt's guess at it where the system cannot
// tell.
std::string ExecutableFolder();
