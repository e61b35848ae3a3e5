#include "check/safe_file_write.h"

#include <fstream>
#include <random>

namespace {

// A name beside the file that no quiz list shows (it ends in .tmp) and no other writer takes.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    std::random_device random;
    const std::string suffix = "." + std::to_string(random()) + ".tmp";
    std::filesystem::path temporary = file;
    temporary += suffix;
    return temporary;
}

}  // namespace

std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                           bool replace) {
    std::error_code error;
    if (!replace && std::filesystem::exists(file, error)) {
        return "ファイルがすでにあります。上書きするには --force を付けてください。";
    }
    const std::filesystem::path temporary = TemporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return "ファイルを書き出せませんでした（書き込み先がいっぱいか、書き込めないフォルダー"
                   "です）。";
        }
    }
    // Checked again just before the rename: the file may have appeared while this one was written.
    if (!replace && std::filesystem::exists(file, error)) {
        std::filesystem::remove(temporary, error);
        return "ファイルがすでにあります。上書きするには --force を付けてください。";
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        return "ファイルを置けませんでした（" + reason + "）。";
    }
    return {};
}
