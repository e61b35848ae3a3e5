#include "window/application_setup.h"

#include <QApplication>

#include "burimora_version.h"
#include "window/application_icon.h"
#include "window/qt_translation.h"

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("burimora"));
    QApplication::setApplicationVersion(QLatin1String(kBurimoraVersion));
    // Desktops match the window to its desktop entry, and so to its icon and name, by this id.
    QApplication::setDesktopFileName(QLatin1String(kBurimoraAppId));
    QApplication::setWindowIcon(ApplicationIcon());
    InstallQtJapanese();
}
