#pragma once

#include <QString>
#include <string>

// Texts cross from the quiz logic (UTF-8, CR LF line breaks) into Qt here. Every widget that shows
// them is set to plain text, so a quiz text holding "<b>" or "&" shows exactly those characters.

// The text with its CR LF line breaks as Qt's single line feeds.
QString DisplayText(const std::string& utf8);

// A window title shown as written: Qt would otherwise take "[*]" for its "modified" marker and
// drop it, so each one is doubled, which Qt shows as one. An empty title (a quiz whose title line
// is blank) becomes a single space: for an empty one the platform shows the program's internal
// name instead, while a space shows nothing, as the empty title means.
QString LiteralWindowTitle(const std::string& utf8);
