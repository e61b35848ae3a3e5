/*
 * Gives the running program's folder as UTF-8, empty when its path is unknown.
 */
#include "play/program_folder.h"

#include "platform/windows/program_file.h"
#include "quiz/native_path.h"

std::string ProgramFolder() {
    const std::filesystem::path program = ProgramFile();
    if (program.empty()) return {};
    return Utf8FromPath(program.parent_path());
}
