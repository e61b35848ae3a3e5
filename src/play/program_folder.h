#pragma once

#include <string>

// The folder that holds the program file, as a name the program keeps (see quiz/native_path.h),
// with no separator at the end (except for a root). On Linux every link on the way is resolved,
// so a program started through a link still finds the quizzes beside the real file; on Windows it
// is the folder the program was loaded from (program_folder.cpp in src/platform/posix and
// src/platform/windows). Empty when the system cannot tell.
std::string ProgramFolder();
