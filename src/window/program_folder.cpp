#include "window/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

std::string ExecutableFolder() {
    QString folder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    // canonicalPath() is empty when the file has gone since the start; the folder Qt noted then
    // is the best left.
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    return QFile::encodeName(folder).toStdString();
}
