#pragma once

#include <string>
#include <string_view>

// Appends one record to the file `fileName` in `folder` and flushes it to the disk before
// returning. Only the asking differs between systems (record_appender.cpp in src/platform/posix
// and src/platform/windows).
//
// The folder's last part is made when it is missing, never the parts above it: a mistyped path
// fails instead of growing folders somewhere. The file is opened for appending only (O_APPEND,
// FILE_APPEND_DATA), so the system puts each write at the end as a whole and two programs never
// mix their bytes; nothing is ever truncated or rewritten. `start` (the byte-order mark and the
// header) goes before the record, in the same write, when the file is new or empty.
//
// Returns the system's reason when the record could not be written, empty when it was.
std::string AppendRecord(const std::string& folder, const std::string& fileName,
                         std::string_view start, std::string_view record);
