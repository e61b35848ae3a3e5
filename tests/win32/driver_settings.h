#pragma once

#include <filesystem>

// What the driver was told on its command line.
struct Settings {
    // The program under test: the one built beside the driver unless told otherwise.
    std::filesystem::path program = BURIMORA_PROGRAM;
    // The DPI the window must find itself at (Wine's LogPixels), or 0 for any.
    unsigned expectedDpi = 0;
    // Where the screenshots test saves what the window shows; empty to skip it.
    std::filesystem::path screenshots;
};

inline Settings& DriverSettings() {
    static Settings settings;
    return settings;
}
