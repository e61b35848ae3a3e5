#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Windows names for the Windows tests: 16-bit units, not always valid UTF-16.

// A name with a surrogate that has no partner: Windows allows it, UTF-8 cannot hold it.
std::u16string LoneSurrogateName(std::u16string_view before, std::u16string_view after);

// Writes the bytes to a new file of that name in the folder and gives its path; empty when the
// system cannot hold the name (Wine keeps names as UTF-8 on Linux, so it refuses a lone
// surrogate; Windows takes it).
std::filesystem::path WriteFileNamedByUnits(const std::filesystem::path& folder,
                                            const std::u16string& name, std::string_view bytes);
