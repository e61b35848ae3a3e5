#include "window/executable_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "play/program_folder.h"

std::string ExecutableFolder() {
    const std::string folder = ProgramFolder();
    if (!folder.empty()) return folder;
    // The system could not tell (no /proc): Qt's guess from the command line is the best left.
    QString guess = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    // canonicalPath() is empty when the file has gone since the start; the folder Qt noted then
    // is the best left.
    if (guess.isEmpty()) guess = QCoreApplication::applicationDirPath();
    return QFile::encodeName(guess).toStdString();
}
