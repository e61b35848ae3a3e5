#include "results/result_folder.h"

#include <utility>

#include "results/record_appender.h"
#include "results/result_csv.h"
#include "results/result_file_name.h"

ResultFolder::ResultFolder(std::string folder) : folder_(std::move(folder)) {}

std::string ResultFolder::Append(const QuizResult& result) const {
    const std::string start = std::string(kUtf8ByteOrderMark) + ResultCsvHeader();
    return AppendRecord(folder_, ResultFileName(result.name, result.computer), start,
                        ResultCsvLine(result));
}
