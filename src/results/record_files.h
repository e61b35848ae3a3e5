#pragma once

#include <memory>
#include <string>

#include "results/record_file.h"

// What a path in the results folder turned out to be.
enum class FolderLook { Folder, Missing, NotAFolder, Unknown };

enum class OpenMode {
    CreateNew,  // made by this call or not at all: no second program makes the same file
    Existing,   // there already
};

enum class OpenAnswer {
    Opened,
    AlreadyThere,  // CreateNew found the file there
    Missing,       // Existing found nothing there
    NotAFile,      // something other than a file on a disk: a pipe, a device, a folder
    Failed,        // the system's reason says why
};

// What stands under a record file's name when it is no file on a disk.
enum class NotAFileKind { Folder, Pipe, Device, Other };

struct OpenedRecordFile {
    OpenAnswer answer = OpenAnswer::Failed;
    std::unique_ptr<RecordFile> file;  // when Opened
    NotAFileKind kind = NotAFileKind::Other;
    std::string reason;
};

// The files of a results folder as the system gives them (record_files.cpp in
// src/platform/posix and src/platform/windows). Students can write into the folder, so nothing
// under a record file's name is trusted: a file is opened without waiting for anything (a pipe
// would hold the program until someone read it) and used only when it is a file on a disk.
class RecordFiles {
public:
    virtual ~RecordFiles() = default;

    // `reason` is the system's when it is Unknown.
    virtual FolderLook LookAtFolder(const std::string& folder, std::string& reason) = 0;
    // Makes the folder's last part, never the parts above it. Returns the system's reason when
    // it could not, empty when it did.
    virtual std::string MakeFolder(const std::string& folder) = 0;
    // Opens the file for reading and appending.
    virtual OpenedRecordFile Open(const std::string& folder, const std::string& fileName,
                                  OpenMode mode) = 0;
};

// The system's own.
RecordFiles& SystemRecordFiles();
