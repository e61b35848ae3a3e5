/*
 * Gives a test a folder of its own on disk, and reads and writes whole files in binary so that
 * bytes such as CR LF pass unchanged.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "quiz/native_path.h"

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running at once apart, the counter the folders within
    // one: burimora-4321-0, then burimora-4321-1.
    path_ = std::filesystem::temp_directory_path() /
            ("burimora-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier run may already bear this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // An exception leaving a destructor would end the program, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::WithSeparator() const { return Utf8FromPath(path_ / ""); }

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / PathFromUtf8(name);
    WriteFile(file, bytes);
    return file;
}

void TempFolder::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write; the stream's destructor would not report
    // it.
    if (!out.flush()) throw std::runtime_error("cannot write " + Utf8FromPath(file));
}

std::string TempFolder::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
