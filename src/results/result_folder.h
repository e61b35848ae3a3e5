#pragma once

#include <string>

#include "results/quiz_result.h"
#include "results/record_files.h"

// Whether a results folder that is not there may be made.
enum class MissingFolder {
    // Its last part is made, never the parts above it: the folder beside the quizzes that the
    // settings name relative to themselves.
    MakeLastPart,
    // It must be there: an absolute or network folder that is missing is a share lost or a
    // drive not mounted, and a folder made in its place would keep the records from the teacher.
    MustExist,
};

// The folder a teacher chose for the results: each student's records go to their own file in it
// (see result_file_name.h), one CSV line per finished quiz (see result_csv.h).
//
// The folder is treated as hostile: students can write into it. A record goes only into a file
// on a disk that starts with the program's header (after the byte-order mark); a new file is
// made with its header by one program only, and a record always starts on a line of its own,
// also after one written partly. Nothing in a file is ever truncated or rewritten.
class ResultFolder {
public:
    ResultFolder(std::string folder, MissingFolder missing,
                 RecordFiles& files = SystemRecordFiles());

    // Appends the record to the student's file, flushed to the disk. Returns the reason (the
    // system's, or the program's own in Japanese) when it could not be written, empty when it
    // was; whatever was written before stays.
    std::string Append(const QuizResult& result) const;

private:
    std::string ReadyFolder() const;
    std::string AppendToFile(const std::string& fileName, const std::string& record) const;
    std::string AppendToExisting(RecordFile& file, const std::string& fileName,
                                 const std::string& record) const;

    std::string folder_;
    MissingFolder missing_;
    RecordFiles& files_;
};

// The reasons the program gives itself, named here so that every window words them alike.
std::string FolderMissingReason();
std::string NotAFolderReason();
std::string NotAFileReason(const std::string& fileName, NotAFileKind kind);
std::string NotAResultsFileReason(const std::string& fileName);
