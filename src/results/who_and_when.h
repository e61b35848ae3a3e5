#pragma once

#include <string>

// Who is at the computer and when, as the system tells it (who_and_when.cpp in src/platform/posix,
// src/platform/windows and src/platform/web). Each is empty when the system will not say.

// The name the user logged in with.
std::string LoginName();

// The computer's name on the network.
std::string ComputerName();
