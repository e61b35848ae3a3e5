/*
 * Turns UTF-8 quiz texts into Qt strings; titles pass through the same line-break conversion
 * first.
 */
#include "window/display_text.h"

QString DisplayText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    // A lone CR or LF stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString LiteralWindowTitle(const std::string& utf8) {
    if (utf8.empty()) return QStringLiteral(" ");
    QString title = DisplayText(utf8);
    // Inserted text is not searched again, so "a[*]" ends as "a[*][*]".
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}
