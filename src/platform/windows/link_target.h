#pragma once

#include <string>

// The attributes (FILE_ATTRIBUTE_…) of what a link leads to, for a path in the form the system
// takes (see extended_path.h); INVALID_FILE_ATTRIBUTES when it leads nowhere, with the system's
// error left for GetLastError. Opening without asking for access follows the link and reads
// nothing; the C library's look would fail on a long path.
unsigned long AttributesBehindLink(const std::wstring& path);
