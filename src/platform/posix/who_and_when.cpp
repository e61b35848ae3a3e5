/*
 * Asks the system for the effective user's account name and the host name, giving an empty string
 * on failure.
 */
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "results/who_and_when.h"

std::string LoginName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user id can still return 0, with only `found` left null.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->pw_name;
}

std::string ComputerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}
