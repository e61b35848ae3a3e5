#include "results/result_file_name.h"

#include <array>
#include <string_view>

#include "quiz/ascii_case.h"
#include "quiz/unicode_forms.h"

namespace {

// Bytes of UTF-8 kept of each part: together with "@" and ".csv" far below the 255 that Linux
// takes in a name, and Windows' 255 UTF-16 units (a UTF-8 byte never makes more than one unit).
constexpr std::size_t kMaxNameBytes = 120;
constexpr std::size_t kMaxComputerBytes = 60;

bool RefusedByWindows(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F ||
           std::string_view("\\/:*?\"<>|").find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string WithoutRefusedCharacters(const std::string& text) {
    std::string safe = text;
    for (char& c : safe) {
        if (RefusedByWindows(static_cast<unsigned char>(c))) c = '_';
    }
    return safe;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `limit` bytes, never ending inside a UTF-8 character.
std::string CutAtCharacter(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    text.resize(end);
    return text;
}

// Windows drops trailing dots and spaces from a name and Linux hides a name with a leading dot.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(". ");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(". ");
    return text.substr(first, last - first + 1);
}

// CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9 and LPT0 to LPT9 (also with ¹ ² ³), in any
// case, whatever follows a dot: Windows opens the device, or nothing, for any of them.
bool IsReservedDeviceName(const std::string& name) {
    std::string stem = LoweredAscii(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
        if (stem == device) return true;
    }
    if (stem.size() < 4) return false;
    const std::string prefix = stem.substr(0, 3);
    if (prefix != "com" && prefix != "lpt") return false;
    const std::string rest = stem.substr(3);
    return (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') || rest == "\xC2\xB9" ||
           rest == "\xC2\xB2" || rest == "\xC2\xB3";
}

std::string SafePart(const std::string& text, std::size_t limit) {
    std::string safe = Trimmed(CutAtCharacter(Trimmed(WithoutRefusedCharacters(text)), limit));
    return safe.empty() ? "_" : safe;
}

}  // namespace

std::string ResultFileName(const std::string& name, const std::string& computer) {
    const std::string fileName =
        SafePart(name, kMaxNameBytes) + "@" + SafePart(computer, kMaxComputerBytes) + ".csv";
    return IsReservedDeviceName(fileName) ? "_" + fileName : fileName;
}

std::string EvenedName(std::string_view name) {
    std::string evened = NfkcForm(name);
    // NFKC makes the ideographic space and the other wide blanks an ASCII space.
    std::erase_if(evened, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
    return evened;
}
