#pragma once

#include <QLibraryInfo>
#include <QString>

// Gives Qt's own texts (the folder chooser's buttons and labels, the answer box's context menu,
// a box's button) in Japanese, from Qt's translation "qtbase_ja" in `folder`, whatever the
// locale: every text of the program itself is Japanese, and a window mixing in English would
// leave a student with words they may not read. False, and Qt's texts left as they are, when the
// translation is not there; the program runs either way.
bool InstallQtJapanese(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
