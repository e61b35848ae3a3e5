#include "window/shown_text.h"

#include <QTextBoundaryFinder>

#include "quiz/excerpt.h"

namespace {

// A zero-width space: invisible, but a place where a line may wrap.
const QChar kWrapPlace(0x200B);

// A run longer than this without a place to wrap (longer than real words and most URLs) may be
// wider than any box or label, and Qt draws such a run on one line, clipped. It gets a place to
// wrap after every kWordPiece code units.
constexpr qsizetype kLongestWord = 100;
constexpr qsizetype kWordPiece = 50;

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

QString QtText(const std::string& utf8) {
    QString text = QString::fromStdString(VisibleText(utf8));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString ShownText(const std::string& utf8, ShownLength most) {
    return WithWrapPlaces(QtText(Shortened(utf8, most)));
}

QString ShownLabelText(const std::string& utf8) { return ShownText(utf8, kLabelShownLength); }

QString ShownListLine(const std::string& utf8) {
    return QtText(Shortened(utf8, kTitleShownLength));
}

QString LiteralWindowTitle(const std::string& utf8) {
    if (utf8.empty()) return QStringLiteral(" ");
    // Shortened before doubling, so that no cut falls inside a doubled marker.
    QString title = QtText(Shortened(utf8, kTitleShownLength));
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}
