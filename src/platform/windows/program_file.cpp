#include "platform/windows/program_file.h"

#include <windows.h>

#include <string>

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
