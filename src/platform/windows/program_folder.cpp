#include "play/program_folder.h"

#include <windows.h>

#include <filesystem>

#include "quiz/native_path.h"

std::string ProgramFolder() {
    // Paths may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return {};
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    return Utf8FromPath(std::filesystem::path(program).parent_path());
}
