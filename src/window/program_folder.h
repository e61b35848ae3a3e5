#pragma once

#include <string>

// The folder that holds the program file, with every link on the way resolved, so a program
// started through a link still finds the quizzes beside the real file. The bytes the file system
// holds, no separator at the end (except for the root).
std::string ExecutableFolder();
