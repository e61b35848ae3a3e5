#pragma once

#include <QString>
#include <string>

#include "play/shortened_text.h"

// Texts cross from the quiz logic (UTF-8, CR LF line breaks) into Qt here. Every widget that shows
// them is set to plain text, so a quiz text holding "<b>" or "&" shows exactly those characters.
// A text beyond what its control could show is shortened first, by the logic's rule
// (play/shortened_text.h).

// The whole text, with its CR LF line breaks as Qt's single line feeds and its NULs shown (see
// VisibleText).
QString QtText(const std::string& utf8);

// The text as a label or a box shows it: shortened to `most`, and a word too long for any line
// (no quiz has one; a hostile file may) given places to wrap.
QString ShownText(const std::string& utf8, ShownLength most);

// The text as the question label shows it.
QString ShownLabelText(const std::string& utf8);

// A line of the answer list: shortened to kTitleShownLength, as a title.
QString ShownListLine(const std::string& utf8);

// A window title shown as written, shortened to kTitleShownLength: Qt would otherwise take "[*]"
// for its "modified" marker and drop it, so each one is doubled, which Qt shows as one. An empty
// title (a quiz whose title line is blank) becomes a single space: for an empty one the platform
// shows the program's internal name instead, while a space shows nothing, as the empty title
// means.
QString LiteralWindowTitle(const std::string& utf8);
