#pragma once

#include <windows.h>

#include <filesystem>

// Saves what the screen shows inside `area` (screen coordinates) as a 24-bit BMP file.
bool SaveScreenArea(const RECT& area, const std::filesystem::path& file);
