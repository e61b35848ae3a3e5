#pragma once

#include <optional>
#include <string>
#include <vector>

// The browser page's element that holds a folder's files: the page as built holds it empty, and
// lists the files it is given inside it at start as the program lists a folder.
inline constexpr const char* kEmptyFolderElement =
    "<script type=\"application/json\" id=\"burimora-folder\">{\"files\":[]}</script>";

// One file for the page: its name (UTF-8) and its bytes as they are on the disk.
struct PageFile {
    std::string name;
    std::string bytes;
};

// The element's JSON for a folder: {"folder":..., "files":[{"name":..., "data":base64}, ...]}, with
// every "<" written as \u003c, so that nothing in a name can end the script element.
std::string FolderJson(const std::string& folderName, const std::vector<PageFile>& files);

// True when the page holds the empty folder element exactly once: a page the checker can fill.
bool HoldsOneFolderElement(const std::string& page);

// The page with its empty folder element holding `json`; none when the page does not hold that
// element exactly once (no such page, or one the checker cannot tell where to fill).
std::optional<std::string> PageWithFolder(const std::string& page, const std::string& json);
