#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the program keeps it: with the path separator at its end.
    std::string WithSeparator() const;
    // `name` is a name as the program keeps it (see quiz/native_path.h).
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const;
    // Writes the bytes to a file anywhere, replacing what it held.
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes);
    // The bytes of a file anywhere; empty when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
};
