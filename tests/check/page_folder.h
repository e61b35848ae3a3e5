#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

// What a page written by --web holds, read back as the page's own script reads it.
struct PageFolder {
    bool found = false;       // the folder element is there, once, with JSON inside
    std::string elementText;  // the element's text as written
    nlohmann::json json;      // that text parsed
    std::string folder;       // its "folder"
    std::map<std::string, std::string> files;  // name to bytes, from the base64 of "data"
    std::string around;                        // the page without the element's text
};

PageFolder ReadPageFolder(const std::filesystem::path& page);

// Base64 back to bytes: the standard alphabet, with padding. Written here apart from the
// checker's encoder, so that the two cannot share a mistake.
std::string BytesOfBase64(const std::string& text);
