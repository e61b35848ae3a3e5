#include "check/folder_page.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "check/base64.h"

namespace {

constexpr std::string_view kElementStart =
    "<script type=\"application/json\" id=\"burimora-folder\">";
constexpr std::string_view kEmptyJson = "{\"files\":[]}";

// "<" stands only inside strings in JSON, where \u003c means the same to a JSON reader, and
// the HTML parser, which knows nothing of JSON, never sees "</script" or "<!--".
std::string WithoutLessThan(const std::string& json) {
    std::string text;
    text.reserve(json.size());
    for (const char c : json) {
        if (c == '<') {
            text += "\\u003c";
        } else {
            text += c;
        }
    }
    return text;
}

std::size_t CountOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

}  // namespace

std::string FolderJson(const std::string& folderName, const std::vector<PageFile>& files) {
    // In the order the page's readers see written: the folder's name, then its files.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PageFile& file : files)
        list.push_back({{"name", file.name}, {"data", Base64Of(file.bytes)}});
    // The names are valid UTF-8 by now; anything else would be replaced rather than fail.
    const nlohmann::ordered_json folder = {{"folder", folderName}, {"files", list}};
    return WithoutLessThan(
        folder.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

bool HoldsOneFolderElement(const std::string& page) {
    return CountOf(page, kEmptyFolderElement) == 1;
}

std::optional<std::string> PageWithFolder(const std::string& page, const std::string& json) {
    if (!HoldsOneFolderElement(page)) return std::nullopt;
    std::string filled = page;
    filled.replace(page.find(kEmptyFolderElement) + kElementStart.size(), kEmptyJson.size(), json);
    return filled;
}
