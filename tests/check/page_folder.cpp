/*
 * Cuts the folder element out of an HTML page by plain text search, parses its JSON and decodes
 * each file's data. A page that cannot be read, or whose start tag is absent, repeated or never
 * closed, comes back with found still false; broken JSON or base64 throws instead.
 */
#include "tests/check/page_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

const std::string kStart = "<script type=\"application/json\" id=\"burimora-folder\">";
const std::string kEnd = "</script>";

int ValueOf(char c) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t at = alphabet.find(c);
    // The padding sign is not in the alphabet, so one in the middle of a group, as in "T=Q=", ends
    // here.
    if (at == std::string::npos) throw std::invalid_argument("not base64");
    return static_cast<int>(at);
}

}  // namespace

std::string BytesOfBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("base64 without its padding");
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const std::string group = text.substr(at, 4);
        // For "TQ==" the last other sign is at 1, giving 4 - 1 - 1 = 2. For "====" there is none,
        // and the unsigned sum wraps round to 4, which the next check refuses.
        const std::size_t padding = group.size() - group.find_last_not_of('=') - 1;
        if (padding > 2 || (padding > 0 && at + 4 != text.size()))
            throw std::invalid_argument("padding inside base64");
        // Four signs of 6 bits fill 24 bits, padding counting as zero. "TWE=" is 19, 22, 4, 0 and
        // yields two bytes, 0x4D and 0x61.
        unsigned bits = 0;
        for (std::size_t i = 0; i < 4; ++i)
            bits = (bits << 6) | (i < 4 - padding ? ValueOf(group[i]) : 0);
        for (std::size_t i = 0; i < 3 - padding; ++i)
            bytes += static_cast<char>((bits >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

PageFolder ReadPageFolder(const std::filesystem::path& page) {
    std::ifstream in(page, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PageFolder read;
    const std::size_t start = text.find(kStart);
    if (start == std::string::npos || text.find(kStart, start + 1) != std::string::npos)
        return read;
    const std::size_t from = start + kStart.size();
    const std::size_t end = text.find(kEnd, from);
    if (end == std::string::npos) return read;
    read.elementText = text.substr(from, end - from);
    read.around = text.substr(0, from) + text.substr(end);
    read.json = nlohmann::json::parse(read.elementText);
    read.folder = read.json.value("folder", "");
    for (const nlohmann::json& file : read.json.at("files"))
        read.files[file.at("name")] = BytesOfBase64(file.at("data"));
    read.found = true;
    return read;
}
