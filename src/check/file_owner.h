#pragma once

#include <filesystem>
#include <string>

// Who owns a file, as the system tells it: the owner's login on Linux (stat, then the password
// database), the owner account's name on Windows (the file's owner SID, then its account). Empty
// when the system tells no owner, as on a share or a disk that keeps none. One file per system:
// file_owner.cpp in src/platform/posix and src/platform/windows.
std::string FileOwnerLogin(const std::filesystem::path& file);

// True when the system knows an account of this login name, so that a record naming it is one
// that a program wrote without asking for the name.
bool IsLoginName(const std::string& name);
