#pragma once

#include <string>

// A program with windows has no console of its own. What it prints (--help, --version, a usage
// error) goes where its standard output or error was redirected, else to the console it was
// started from, else into a message box with the application's title. Returns false when the
// text could not be written.
bool PrintToUser(const std::string& text, bool isError);
