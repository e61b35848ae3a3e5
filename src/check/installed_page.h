#pragma once

#include <string>
#include <vector>

// Where the checker looks for the browser page it copies when no --template is given, in the
// order it tries them (installed_page.cpp in src/platform/posix and src/platform/windows):
//  - on Linux, share/burimora/burimora.html under the prefix whose bin/ holds the checker (links
//    resolved, as the Debian package and `cmake --install` put it);
//  - on Windows, burimora.html beside burimora-check.exe, as both packages put it;
//  - and, for a checker run from its build folder (one holding CMakeCache.txt) inside the source
//    tree, the page that tools/build-web made there: build-web/burimora.html beside that folder.
// Names are as the program keeps them (see quiz/native_path.h); none when the system cannot tell
// where the checker is.
std::vector<std::string> InstalledPagePlaces();
