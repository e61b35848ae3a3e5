#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/quiz_hints.h"
#include "quiz/quiz_file_reader.h"

// How the program reads one quiz file, as a JSON object for tools, with the hints for its author.
nlohmann::json QuizReportJson(const std::string& file, const QuizReadResult& result,
                              const QuestionTable& questions,
                              const std::vector<QuizHint>& hints = {});

// The same, as a short Japanese summary for quiz authors.
std::string QuizReportText(const std::string& file, const QuizReadResult& result,
                           const std::vector<QuizHint>& hints = {});

// The checker's command line: `burimora-check [--json] [--] FILE...`, or --help or --version
// (and /? on Windows, which also expands wildcards in FILE: see system_arguments.h). A lone "-"
// is a usage error, since the checker reads no standard input. Returns the exit status: 0 when
// every file loads (or for --help and --version), 1 when one would be refused, 2 for a usage
// error, a file that cannot be opened or checked, or a report that cannot be written.
int RunQuizCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
