/*
 * Formats a moment as local date and time with its offset from UTC, or gives an empty string when
 * localtime_r fails.
 */
#include <cstdio>
#include <ctime>
#include <string>

#include "results/local_time.h"

// The browser build takes this too: emscripten's C library has the browser's time zone.
std::string LocalTimeWithOffset(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return {};
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The sign is printed apart: -210 minutes become '-', 3 and 30, so -03:30.
    const long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text;
}
