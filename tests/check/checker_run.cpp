/*
 * Runs the checker with string streams in place of the console. Report throws unless the whole
 * output is one JSON value.
 */
#include "tests/check/checker_run.h"

#include <sstream>

#include "check/quiz_check.h"

nlohmann::json CheckerRun::Report() const { return nlohmann::json::parse(out); }

CheckerRun RunChecker(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CheckerRun run;
    run.status = RunQuizCheck(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}
