/*
 * Turns a moment into local time text with its UTC offset, such as 2024-07-01T14:00:00+02:00. Unix
 * seconds become FILETIME ticks, then UTC and local calendar fields, whose difference is the
 * offset.
 */
#include <windows.h>

#include <cstdio>
#include <string>

#include "results/local_time.h"

namespace {

// 100-nanosecond steps since 1601-01-01, as FILETIME counts.
ULONGLONG Ticks(const SYSTEMTIME& time) {
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    return (ULONGLONG{file.dwHighDateTime} << 32) | file.dwLowDateTime;
}

}  // namespace

std::string LocalTimeWithOffset(std::chrono::system_clock::time_point moment) {
    constexpr ULONGLONG kTicksTo1970 = 116444736000000000ULL;
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
    // A moment before 1970 has a negative count; the unsigned sum wraps around to the right ticks.
    const ULONGLONG ticks = kTicksTo1970 + static_cast<ULONGLONG>(sinceEpoch) * 10000000ULL;
    const FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&file, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return {};
    // The offset as that moment had it, summer time included.
    const long long offsetMinutes =
        (static_cast<long long>(Ticks(local)) - static_cast<long long>(Ticks(utc))) / 600000000LL;
    // The sign is printed apart: -210 minutes gives 210, then 210 / 60 = 3 and 210 % 60 = 30, so
    // "-03:30".
    const long long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u%c%02lld:%02lld", local.wYear,
                  local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond,
                  offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}
