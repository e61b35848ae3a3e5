#pragma once

#include <string>

#include "results/quiz_result.h"

// The folder a teacher chose for the results: each student's records go to their own file in it
// (see result_file_name.h), one CSV line per finished quiz (see result_csv.h).
class ResultFolder {
public:
    explicit ResultFolder(std::string folder);

    // Appends the record to the student's file, flushed to the disk. Returns the system's reason
    // when it could not be written, empty when it was; whatever was written before stays.
    std::string Append(const QuizResult& result) const;

private:
    std::string folder_;
};
