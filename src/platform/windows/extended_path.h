#pragma once

#include <filesystem>
#include <string>

// The form of a path in which Windows' file functions take it at any length. Without it they
// refuse a path of MAX_PATH characters or more, unless the program and the system both allow
// long paths, which the program cannot count on. The extended-length form ("\\?\C:\...",
// "\\?\UNC\server\share\...") is taken by the system as it stands, so the path is first made
// whole as the system would make it (absolute, "." and ".." resolved, "/" turned into "\").
//
// Shorter paths are left as they are, so that they keep every meaning they have today, and so
// are paths already in that form and the paths of devices ("\\.\...").
std::wstring ExtendedLengthPath(const std::filesystem::path& path);

// The path made absolute from the working folder as Windows makes it; as it stands when it is
// already in the extended-length form, and when the system cannot make it absolute.
std::wstring FullPath(const std::filesystem::path& path);
