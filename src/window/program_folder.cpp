#include "window/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

std::string ExecutableFolder() {
#ifdef __linux__
    // The kernel's link to the running program is already resolved and keeps the folder's bytes
    // as they are, also where they are not valid UTF-8; Qt would decode them.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.is_absolute()) return program.parent_path().string();
#endif
    QString folder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    // canonicalPath() is empty when the file has gone since the start; the folder Qt noted then
    // is the best left.
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    return QFile::encodeName(folder).toStdString();
}
