#pragma once

#include <string>

#include "quiz/folder_settings.h"
#include "quiz/quiz_folder.h"

// The text of the warning box that tells what in a folder's settings file, read under
// `file.name` (burimora.ini in whatever letter case the folder has it), could not be used, one
// line for each problem with its line number, after a line for each entry of the same name that
// was passed over; "" when there is nothing to tell.
std::string SettingsWarningText(const SettingsReadResult& result, const SettingsFileChoice& file);

// The line of the settings box that tells of an entry named like the settings file that is not
// read, beside the one read under `used`.
std::string PassedOverText(const PassedOverEntry& entry, const std::string& used);
