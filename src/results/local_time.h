#pragma once

#include <chrono>
#include <string>

// The moment in local time, ISO 8601 with the UTC offset: 2026-04-08T10:15:00+09:00; empty when
// the system will not say (local_time.cpp in src/platform/posix, which the browser build takes
// too, and src/platform/windows).
std::string LocalTimeWithOffset(std::chrono::system_clock::time_point moment);
