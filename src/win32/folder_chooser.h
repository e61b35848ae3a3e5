#pragma once

#include <optional>
#include <string>

#include "win32/windows_api.h"

// The system's own folder chooser (the common item dialog picking folders), modal to `owner`,
// opened at `startFolder`. Returns the path of the folder chosen; nothing when the user cancelled
// it or it could not be shown. It adds nothing to the system's list of recent files.
std::optional<std::wstring> ChooseFolderBySystem(HWND owner, const std::wstring& startFolder);

// The same chooser with its own title, for the results folder to sum up. With no owner it is a
// window of its own, as when the Start menu opens it with no quiz window.
std::optional<std::wstring> ChooseResultsFolderBySystem(HWND owner,
                                                        const std::wstring& startFolder);

// The same system dialog picking a file to make a quiz of: a spreadsheet, GIFT or Moodle XML.
std::optional<std::wstring> ChooseQuizSourceBySystem(HWND owner, const std::wstring& startFolder);
