/*
 * Asks the password database who owns a file and whether a name is a login; failures come back as
 * an empty string or false.
 */
#include "check/file_owner.h"

#include <pwd.h>
#include <sys/stat.h>

#include <vector>

namespace {

// The password database's entry buffer: large enough for any entry a system keeps.
constexpr std::size_t kEntryBytes = 16384;

}  // namespace

std::string FileOwnerLogin(const std::filesystem::path& file) {
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0) return {};
    std::vector<char> buffer(kEntryBytes);
    passwd entry{};
    passwd* found = nullptr;
    // A user id without an entry answers 0 and leaves `found` null, so both are checked.
    if (::getpwuid_r(facts.st_uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->pw_name;
}

bool IsLoginName(const std::string& name) {
    if (name.empty()) return false;
    std::vector<char> buffer(kEntryBytes);
    passwd entry{};
    passwd* found = nullptr;
    return ::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) == 0 && found;
}
