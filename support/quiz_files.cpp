/*
 * Builds the text of a quiz file: the list overload copies its views into strings for the vector
 * overload, which converts the joined text once.
 */
#include "support/quiz_files.h"

std::string QuizLines(std::initializer_list<std::string_view> lines) {
    return QuizLines(std::vector<std::string>(lines.begin(), lines.end()));
}

std::string QuizLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return Cp932(text);
}
