#include "window/shown_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "quiz/excerpt.h"

namespace {

const QChar kEllipsis(0x2026);
// A zero-width space: invisible, but a place where a line may wrap.
const QChar kWrapPlace(0x200B);

// How many characters of the last line a shortened text keeps: enough for "(32767点)" and for
// "\"でした。".
constexpr qsizetype kKeptEnd = 16;

// A run longer than this without a place to wrap (longer than real words and most URLs) may be
// wider than any box or label, and Qt draws such a run on one line, clipped. It gets a place to
// wrap after every kWordPiece code units.
constexpr qsizetype kLongestWord = 100;
constexpr qsizetype kWordPiece = 50;

// Where the text is to be cut so that at most `most` of it remains; its length if it is within.
qsizetype CutPosition(const QString& text, ShownLength most) {
    const qsizetype cut = std::clamp<qsizetype>(most.characters, 0, text.size());
    qsizetype lineBreak = -1;
    for (qsizetype breaks = 0; breaks < most.lines; ++breaks) {
        lineBreak = text.indexOf(QLatin1Char('\n'), lineBreak + 1);
        if (lineBreak < 0 || lineBreak >= cut) return cut;
    }
    return lineBreak;  // the line break that would begin one line too many
}

// The nearest place at or before (or, with `after`, at or after) `position` where a character as
// the reader sees it ends, so that no cut splits a surrogate pair or parts a letter from its
// marks. The rules need only a few characters either side, so only those are examined.
qsizetype CharacterBoundary(const QString& text, qsizetype position, bool after) {
    const qsizetype from = std::max<qsizetype>(0, position - 16);
    const QString around = text.mid(from, position - from + 16);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(position - from);
    if (finder.isAtBoundary()) return position;
    const qsizetype found = after ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return found < 0 ? position : from + found;
}

// The last few characters of the text's last line.
QString KeptEnd(const QString& text) {
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n')) + 1;
    const qsizetype start = std::max(lineStart, text.size() - kKeptEnd);
    return text.mid(CharacterBoundary(text, start, true));
}

// The run of text cut into pieces of kWordPiece code units, a wrap place after each piece.
QString InPieces(QStringView run) {
    const QString text = run.toString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    QString pieces;
    qsizetype pieceStart = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (end - pieceStart < kWordPiece && end < text.size()) continue;
        pieces += QStringView(text).mid(pieceStart, end - pieceStart);
        if (end < text.size()) pieces += kWrapPlace;
        pieceStart = end;
    }
    return pieces;
}

// The text with a wrap place in every run longer than kLongestWord that has none.
QString WithWrapPlaces(const QString& text) {
    QTextBoundaryFinder wrapPlaces(QTextBoundaryFinder::Line, text);
    QString result;
    qsizetype copied = 0;
    qsizetype runStart = 0;
    for (qsizetype end = wrapPlaces.toNextBoundary(); end > 0; end = wrapPlaces.toNextBoundary()) {
        if (end - runStart > kLongestWord) {
            result += QStringView(text).mid(copied, runStart - copied);
            result += InPieces(QStringView(text).mid(runStart, end - runStart));
            copied = end;
        }
        runStart = end;
    }
    if (copied == 0) return text;  // the usual case: nothing to add
    result += QStringView(text).mid(copied);
    return result;
}

}  // namespace

QString Shortened(const QString& text, ShownLength most) {
    if (CutPosition(text, most) >= text.size()) return text;
    const QString end = KeptEnd(text);
    const ShownLength forBeginning{most.characters - 1 - end.size(), most.lines};
    const qsizetype cut = CharacterBoundary(text, CutPosition(text, forBeginning), false);
    return text.left(cut) + kEllipsis + end;
}

QString QtText(const std::string& utf8) {
    QString text = QString::fromStdString(VisibleText(utf8));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString ShownText(const QString& text, ShownLength most) {
    return WithWrapPlaces(Shortened(text, most));
}

QString ShownLabelText(const std::string& utf8) {
    return ShownText(QtText(utf8), kLabelShownLength);
}

QString LiteralWindowTitle(const std::string& utf8) {
    if (utf8.empty()) return QStringLiteral(" ");
    // Shortened before doubling, so that no cut falls inside a doubled marker.
    QString title = Shortened(QtText(utf8), kTitleShownLength);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}

std::string WithPathShortened(const std::string& message, const std::string& path) {
    const std::size_t at = path.empty() ? std::string::npos : message.find(path);
    if (at == std::string::npos) return message;
    const QString whole = QtText(path);
    const QString shortened = Shortened(whole, kPathShownLength);
    if (shortened == whole) return message;
    std::string text = message;
    return text.replace(at, path.size(), shortened.toStdString());
}
