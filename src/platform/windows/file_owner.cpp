#include <windows.h>

#include <aclapi.h>

#include <string>

#include "check/file_owner.h"
#include "platform/windows/extended_path.h"
#include "platform/windows/wide_text.h"

namespace {

// The account of a SID, or nothing when the system cannot name it (a SID of another domain that
// cannot be reached, for one).
std::wstring AccountName(PSID sid) {
    wchar_t name[257] = {};  // UNLEN + 1
    wchar_t domain[256] = {};
    DWORD nameSize = static_cast<DWORD>(std::size(name));
    DWORD domainSize = static_cast<DWORD>(std::size(domain));
    SID_NAME_USE use;
    if (!LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) return {};
    return name;
}

}  // namespace

std::string FileOwnerLogin(const std::filesystem::path& file) {
    // Only reading the owner: a student's file opened this way cannot be changed or waited on.
    const HANDLE handle =
        CreateFileW(ExtendedLengthPath(file).c_str(), READ_CONTROL,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status = GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                         nullptr, nullptr, nullptr, &descriptor);
    CloseHandle(handle);
    if (status != ERROR_SUCCESS) return {};
    const std::wstring name = owner ? AccountName(owner) : std::wstring();
    LocalFree(descriptor);
    return Narrow(name);
}

bool IsLoginName(const std::string& name) {
    if (name.empty()) return false;
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof sid;
    wchar_t domain[256] = {};
    DWORD domainSize = static_cast<DWORD>(std::size(domain));
    SID_NAME_USE use;
    return LookupAccountNameW(nullptr, Widen(name).c_str(), sid, &sidSize, domain, &domainSize,
                              &use) &&
           use == SidTypeUser;
}
