#include "play/program_folder.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The page has no folder on a disk: its quizzes are files it put in an in-memory folder before
// the program started (src/web/page_files.js), which it names here.
// The script is JavaScript, which clang-format would take for C++.
// clang-format off
EM_JS(char*, PageFolderPath, (), {
    const folder = Module.burimoraFolder || "/";
    const size = lengthBytesUTF8(folder) + 1;
    const out = _malloc(size);
    stringToUTF8(folder, out, size);
    return out;
});
// clang-format on

struct Freeing {
    void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::string ProgramFolder() {
    const std::unique_ptr<char, Freeing> folder(PageFolderPath());
    return folder ? std::string(folder.get()) : std::string();
}
