#pragma once

#include <ostream>
#include <string>
#include <vector>

// True when the command line asks for --web (before any "--").
bool AsksForWebPage(const std::vector<std::string>& args);

// `burimora-check --web FOLDER -o FILE [--template PAGE] [--force]`: a copy of the browser page
// with the folder inside it (its quiz files as the program lists them, its settings file and the
// class list that file names within the folder), so that a teacher hands out one file that plays
// the folder's quizzes with nothing to open. The page is PAGE, else the one installed beside the
// programs (see installed_page.h). Each quiz file is checked as the checker checks it; one the
// program would refuse goes in all the same (the page refuses it as the program does) and is
// told. Returns 0 when the page was written and every file in it loads, 1 when it was written
// but something is told (a quiz file that would be refused, a settings line that cannot be used,
// a file left out), 2 for a usage error or when nothing was written.
int RunWebPage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help's part on the page.
extern const char* const kWebPageSynopsis;
extern const char* const kWebPageHelp;
extern const char* const kWebPageStatus;
