#pragma once

#include <QString>
#include <string>

// Texts cross from the quiz logic (UTF-8, CR LF line breaks) into Qt here. Every widget that shows
// them is set to plain text, so a quiz text holding "<b>" or "&" shows exactly those characters.
//
// A quiz line may be 64 KiB long, and a question's "\n" escapes may turn it into thousands of
// lines. No control can show that much, and laying it all out stalls the window for seconds, so
// a text beyond what a control could show is shortened for display. Only the display: answers
// are judged by the quiz logic on the whole text.

// The most of a text a control shows, in UTF-16 code units and in lines.
struct ShownLength {
    qsizetype characters;
    qsizetype lines;
};

// More than the question label shows even in a window that fills a large screen.
inline constexpr ShownLength kLabelShownLength{10'000, 200};
// More than a message box as large as a large screen holds; a box shortens its text further to
// fit its own screen.
inline constexpr ShownLength kBoxShownLength{4'000, 100};
// More than any title bar shows.
inline constexpr ShownLength kTitleShownLength{1'000, 100};

// More of a path than a message about it needs: its beginning and its end (the file's name).
inline constexpr ShownLength kPathShownLength{200, 4};

// The whole text, with its CR LF line breaks as Qt's single line feeds and its NULs shown (see
// VisibleText).
QString QtText(const std::string& utf8);

// The text as a label or a box shows it: shortened to `most`, and a word too long for any line
// (no quiz has one; a hostile file may) given places to wrap.
QString ShownText(const QString& text, ShownLength most);

// The text as the question label shows it.
QString ShownLabelText(const std::string& utf8);

// The text itself when it is within `most`. Otherwise its beginning, "…" where it was cut, and
// the last few characters of its last line, which carry the points of a question and the close of
// a message; all within `most`, and no character split.
QString Shortened(const QString& text, ShownLength most);

// A window title shown as written, shortened to kTitleShownLength: Qt would otherwise take "[*]"
// for its "modified" marker and drop it, so each one is doubled, which Qt shows as one. An empty
// title (a quiz whose title line is blank) becomes a single space: for an empty one the platform
// shows the program's internal name instead, while a space shows nothing, as the empty title
// means.
QString LiteralWindowTitle(const std::string& utf8);

// The message with the path, where it first stands in it, shortened to kPathShownLength: a path
// may be thousands of characters long, and a box shortening the whole message to fit the screen
// would then show only the path and cut what the message says about it.
std::string WithPathShortened(const std::string& message, const std::string& path);
