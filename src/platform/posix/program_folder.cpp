#include "play/program_folder.h"

#include <filesystem>
#include <system_error>

#include "quiz/native_path.h"

std::string ProgramFolder() {
    // The kernel's link to the running program is already resolved and keeps the folder's bytes
    // as they are, also where they are not valid UTF-8.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    return Utf8FromPath(program.parent_path());
}
