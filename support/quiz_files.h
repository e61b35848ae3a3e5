#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/cp932_text.h"
#include "support/temp_folder.h"

// Lines joined with CR LF, each one ended by it, in code page 932.
std::string QuizLines(std::initializer_list<std::string_view> lines);
std::string QuizLines(const std::vector<std::string>& lines);
