#pragma once

#include <filesystem>

// The running program's own file, whatever the length of its path; empty when Windows will not
// say.
std::filesystem::path ProgramFile();
