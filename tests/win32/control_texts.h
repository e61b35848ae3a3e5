#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The rows of the program's lists as another process reads them, through window messages, in
// UTF-8 and in the order shown. Each row is read at its own length: a name or an answer may be
// longer than any fixed buffer.

// The rows of a list box, such as the file list.
std::vector<std::string> ListedFiles(HWND list);
// The choices of a combo box, such as the answer list.
std::vector<std::string> ListedChoices(HWND combo);
