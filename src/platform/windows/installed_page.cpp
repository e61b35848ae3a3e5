#include "check/installed_page.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "quiz/native_path.h"

namespace {

std::filesystem::path ProgramFile() {
    // Paths may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return {};
        if (length < program.size()) {
            program.resize(length);
            return program;
        }
        program.resize(program.size() * 2);
    }
}

}  // namespace

std::vector<std::string> InstalledPagePlaces() {
    const std::filesystem::path program = ProgramFile();
    if (program.empty()) return {};
    const std::filesystem::path folder = program.parent_path();
    std::vector<std::string> places = {Utf8FromPath(folder / "burimora.html")};
    std::error_code error;
    const std::filesystem::path build = folder.parent_path();
    if (std::filesystem::exists(build / "CMakeCache.txt", error))
        places.push_back(Utf8FromPath(build.parent_path() / "build-web" / "burimora.html"));
    return places;
}
