#pragma once

#include <filesystem>
#include <string>

// File and folder names are UTF-8 strings inside the program and paths only where the system is
// asked (native_path.cpp in src/platform/posix and src/platform/windows):
//  - Linux keeps names as bytes, so a name is the bytes the file system holds, whatever they are.
//  - Windows keeps names as 16-bit units, so a name is their WTF-8 (see wtf8.h): every name
//    Windows allows, also one that is not valid UTF-16, turns back into the very same units.
// A name that goes from a path to a string and back is the same file.

std::filesystem::path PathFromUtf8(const std::string& name);

std::string Utf8FromPath(const std::filesystem::path& path);
