/*
 * Writes quiz files for the window tests into a folder made for one test. Write lays a Quiz out as
 * the lines of a quiz file and hands them to WriteLines, which converts them from UTF-8 to code
 * page 932 and ends them with CR LF. Broken files are made by calling WriteLines directly.
 */
#include "quiz_folder.h"

#include <windows.h>

#include <fstream>

#include "program_under_test.h"

namespace {

// Goes by way of UTF-16, as Windows has no direct conversion: the 6 bytes of "東京" become 2 units
// and then 4 bytes.
std::string Cp932(const std::string& utf8) {
    const std::wstring wide = Widen(utf8);
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), length,
                        nullptr, nullptr);
    return bytes;
}

}  // namespace

QuizFolder::QuizFolder() {
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            (L"burimora-driver-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++made));
    std::filesystem::create_directories(path_);
}

QuizFolder::~QuizFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path QuizFolder::Write(const std::string& name, const Quiz& quiz) const {
    std::vector<std::string> lines{quiz.title};
    for (const QuizQuestion& question : quiz.questions) {
        // A question worth 20 points with three answers starts with "3,20"; its text and the three
        // answers follow, one line each.
        lines.push_back(std::to_string(question.answers.size()) + "," +
                        std::to_string(question.points));
        lines.push_back(question.text);
        lines.insert(lines.end(), question.answers.begin(), question.answers.end());
    }
    lines.push_back("[END]");
    return WriteLines(name, lines);
}

std::filesystem::path QuizFolder::WriteLines(const std::string& name,
                                             const std::vector<std::string>& lines) const {
    const std::filesystem::path file = path_ / Widen(name);
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << Cp932(line) << "\r\n";
    return file;
}
