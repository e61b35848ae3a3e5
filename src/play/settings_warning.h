#pragma once

#include <string>

#include "quiz/folder_settings.h"

// The text of the warning box that tells what in a folder's settings file, read under `fileName`
// (burimora.ini in whatever letter case the folder has it), could not be used, one line for each
// problem with its line number; "" when there is nothing to tell.
std::string SettingsWarningText(const SettingsReadResult& result, const std::string& fileName);
