#pragma once

#include <string>

#include "quiz/folder_settings.h"

// The text of the warning box that tells what in a folder's settings file could not be used, one
// line for each problem with its line number; "" when there is nothing to tell.
std::string SettingsWarningText(const SettingsReadResult& result);
