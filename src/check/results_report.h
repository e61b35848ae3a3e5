#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "check/results_summary.h"

// The summary of a results folder for the teacher, as Japanese text.
std::string ResultsReportText(const ResultsSummary& summary);

// The same as one JSON object, for tools.
nlohmann::json ResultsReportJson(const ResultsSummary& summary);
