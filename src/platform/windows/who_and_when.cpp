/*
 * Asks Windows for the user's login name and the computer's DNS host name, each returned as UTF-8,
 * or as an empty string when the call fails.
 */
#include <windows.h>

#include <string>

#include "platform/windows/wide_text.h"
#include "results/who_and_when.h"

std::string LoginName() {
    wchar_t name[257] = {};  // UNLEN + 1
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetUserNameW(name, &size)) return {};
    return Narrow(name);
}

std::string ComputerName() {
    wchar_t name[256] = {};
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size)) return {};
    return Narrow(name);
}
