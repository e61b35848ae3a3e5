/*
 * Lists where burimora.html may lie, first beside the running program; whether the page exists is
 * not checked here.
 */
#include "check/installed_page.h"

#include <filesystem>
#include <system_error>

#include "platform/windows/program_file.h"
#include "quiz/native_path.h"

std::vector<std::string> InstalledPagePlaces() {
    const std::filesystem::path program = ProgramFile();
    if (program.empty()) return {};
    const std::filesystem::path folder = program.parent_path();
    std::vector<std::string> places = {Utf8FromPath(folder / "burimora.html")};
    std::error_code error;
    const std::filesystem::path build = folder.parent_path();
    // For C:\p\build\bin\x.exe the second place is C:\p\build-web\burimora.html. A failed look
    // counts as no build folder.
    if (std::filesystem::exists(build / "CMakeCache.txt", error))
        places.push_back(Utf8FromPath(build.parent_path() / "build-web" / "burimora.html"));
    return places;
}
