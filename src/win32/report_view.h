#pragma once

#include <string>

#include "win32/windows_api.h"

// A report too long for a message box (the checker's report on a quiz file): a modal dialog owned
// by `owner`, titled `title`, with the text in a read-only, scrolling, multi-line edit and one OK
// button, the default. The edit has the focus, so the arrow keys and Page Down move through it
// and a screen reader reads it by the label above it, which says the title; Tab reaches OK, and
// Enter or Escape closes the dialog. Returns once it is closed.
void ShowReportView(HWND owner, const std::string& text, const std::string& title);
