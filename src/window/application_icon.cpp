#include "window/application_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtDebug>

#include "burimora_version.h"

// Drawn at the sizes title bars, task bars and window switchers ask for. Drawing it here with
// QSvgRenderer, rather than handing the file to QIcon, makes QtSvg a linked library: the
// package's computed dependencies then bring it along, where QIcon alone would need an
// image-format plugin nothing declares.
QIcon ApplicationIcon() {
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kBurimoraAppId)));
    if (!renderer.isValid()) {
        qWarning("burimora: the window icon could not be read");
        return {};
    }
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
