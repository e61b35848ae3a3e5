/*
 * Ends each line with CR LF, then converts the whole text.
 */
#include "support/quiz_files.h"

std::string QuizLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return Cp932(text);
}
