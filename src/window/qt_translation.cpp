#include "window/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtJapanese(const QString& folder) {
    // Owned by the application, which keeps using it until the program ends.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
