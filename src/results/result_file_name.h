#pragma once

#include <string>
#include <string_view>

// The name of a student's record file, "<name>@<computer>.csv", made safe on every system the
// folder may be shared from: characters Windows refuses in names (\ / : * ? " < > | and control
// characters) become "_", leading dots and spaces and trailing dots and spaces go, a name Windows
// reserves for a device (CON, NUL, COM1 ...) gets a "_" before it, an empty part becomes "_", and
// each part is cut to a bounded length at a character's edge. Two names that come out the same
// share a file; the records in it keep the names as typed, so they stay apart in the summary.
std::string ResultFileName(const std::string& name, const std::string& computer);

// A typed name as it names the record file and as the summary groups students: NFKC (full-width
// letters and digits as ASCII, half-width katakana as the usual ones, U+3000 as a space) with
// every blank dropped, so that 「山田 花子」「山田　花子」「山田花子」 are one student.
std::string EvenedName(std::string_view name);
