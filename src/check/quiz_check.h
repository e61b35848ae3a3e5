#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/quiz_hints.h"
#include "quiz/folder_settings.h"
#include "quiz/quiz_file_reader.h"

// How the program reads one quiz file, as a JSON object for tools, with the hints for its author.
nlohmann::json QuizReportJson(const std::string& file, const QuizReadResult& result,
                              const QuestionTable& questions,
                              const std::vector<QuizHint>& hints = {});

// The same, as a short Japanese summary for quiz authors.
std::string QuizReportText(const std::string& file, const QuizReadResult& result,
                           const std::vector<QuizHint>& hints = {});

// What the checker reports of one quiz file, for the window.
struct QuizFileReport {
    std::string text;     // the whole report, as QuizReportText gives it
    bool loaded = false;  // the program would play it
    bool clean = false;   // read with no error, warning or hint
    int questionCount = 0;
};

// Reads the quiz file as the checker does and reports on it, naming it `shownName`.
QuizFileReport ReportOnQuizFile(const std::string& file, const std::string& shownName);

// How the program reads a settings file (burimora.ini), as a JSON object for tools.
nlohmann::json SettingsReportJson(const std::string& file, const SettingsReadResult& result);

// The same, as a short Japanese summary for teachers.
std::string SettingsReportText(const std::string& file, const SettingsReadResult& result);

// The checker's command line: `burimora-check [--json] [--] FILE...`, or --help or --version
// (and /? on Windows, which also expands wildcards in FILE: see system_arguments.h). A FILE whose
// name ends in .ini is read as a settings file, any other as a quiz file. A lone "-"
// is a usage error, since the checker reads no standard input. Returns the exit status: 0 when
// every file loads (or for --help and --version), 1 when one would be refused (a settings file
// with a line the program cannot use), 2 for a usage
// error, a file that cannot be opened or checked, or a report that cannot be written.
int RunQuizCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
