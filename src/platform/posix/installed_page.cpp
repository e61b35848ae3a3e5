#include "check/installed_page.h"

#include <filesystem>
#include <system_error>

#include "quiz/native_path.h"

std::vector<std::string> InstalledPagePlaces() {
    // The kernel's link to the running program is already resolved, so a checker started through
    // a link still finds the page of its own prefix.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    const std::filesystem::path folder = program.parent_path();
    std::vector<std::string> places = {
        Utf8FromPath(folder.parent_path() / "share" / "burimora" / "burimora.html")};
    const std::filesystem::path build = folder.parent_path();
    if (std::filesystem::exists(build / "CMakeCache.txt", error))
        places.push_back(Utf8FromPath(build.parent_path() / "build-web" / "burimora.html"));
    return places;
}
