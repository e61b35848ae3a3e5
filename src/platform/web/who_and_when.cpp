#include <cstdio>
#include <ctime>
#include <string>

#include "results/who_and_when.h"

// A page is told no login and no computer name: the student names themselves, and the device is
// the browser, which the record files are named by.
std::string LoginName() { return {}; }

std::string ComputerName() { return "web"; }

// The browser's local time, through the C library's time zone, which emscripten takes from it.
std::string LocalTimeWithOffset(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return {};
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text;
}
