#pragma once

#include <chrono>
#include <string>

// Who is at the computer and when, as the system tells it (who_and_when.cpp in
// src/platform/posix and src/platform/windows). Each is empty when the system will not say.

// The name the user logged in with.
std::string LoginName();

// The computer's name on the network.
std::string ComputerName();

// The moment in local time, ISO 8601 with the UTC offset: 2026-04-08T10:15:00+09:00.
std::string LocalTimeWithOffset(std::chrono::system_clock::time_point moment);
