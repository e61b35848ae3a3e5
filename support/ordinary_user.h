#pragma once

#include <functional>
#include <string>

// Runs `job` as a user without special rights and gives back what it returned. Root may read
// every file whatever its permissions, so when the tests run as root the job runs in a child
// process that has become the user "nobody"; otherwise it simply runs.
std::string AsAnOrdinaryUser(const std::function<std::string()>& job);
