/*
 * Prepares the quiz files and scratch folders of the tests. Text comes in as UTF-8; QuizLines ends
 * its lines with CR LF and converts them to code page 932 through Cp932, and TempFolder::Write
 * stores bytes exactly as given, so quiz text has to be converted before it is written. The folder
 * goes away with its TempFolder.
 */
#include "support/quiz_files.h"

#include <iconv.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

std::string Cp932(std::string_view utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 in iconv");
    // Two bytes out for each byte in is more than CP932 takes: the 3 bytes of "東" get 10, use 2,
    // and the resize below drops the other 8.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text not in CP932");
    out.resize(out.size() - outLeft);
    return out;
}

std::string QuizLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return Cp932(text);
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("burimora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id is cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::WithSeparator() const {
    return (path_ / "").string();
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}
