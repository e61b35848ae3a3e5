/*
 * Checks how texts are prepared for display: cut in the middle with an ellipsis, given invisible
 * places to wrap, and rid of carriage returns. Shortened is held to exact results case by case,
 * ShownText to the same kind of limit plus its wrap places, and a last test follows a title
 * through a real window. Lengths are UTF-16 units, as QString counts them, so one visible
 * character may take two or more.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QWindow>
#include <algorithm>
#include <string>

#include "window/display_text.h"
#include "window_fixture.h"

namespace {

const QString kEllipsis = QStringLiteral("…");
// A zero width space: it draws nothing, but a line may break there.
const QChar kWrapPlace(0x200B);

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

struct ShorteningCase {
    const char* what;
    QString text;
    ShownLength most;
    QString shown;
};

// GoogleTest calls this to print a parameter, so a failure names the case instead of dumping the
// struct.
void PrintTo(const ShorteningCase& c, std::ostream* os) { *os << c.what; }

class ShorteningTest : public testing::TestWithParam<ShorteningCase> {};

TEST_P(ShorteningTest, ShortensOnlyBeyondTheLimitAndSplitsNoCharacter) {
    const ShorteningCase& c = GetParam();
    const QString shown = Shortened(c.text, c.most);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), std::max(c.text.size(), c.most.characters));
    EXPECT_LE(shown.count(QLatin1Char('\n')), c.most.lines - 1);
    if (shown != c.text) {
        // The ellipsis counts towards the limit: the 105-character case comes out as 23 + 1 + 16 =
        // 40.
        EXPECT_LE(shown.size(), c.most.characters);
    }
}

// Both samples take two units each, so a limit of 21 yields 4 + 1 + 15 = 20: one more unit on
// either side of the ellipsis would split a pair or part a letter from its mark.
const QString kDecomposedE = QStringLiteral("e\u0301");  // é as a letter and its mark
const QString kSmile = QStringLiteral("😀");              // a surrogate pair

INSTANTIATE_TEST_SUITE_P(
    Texts, ShorteningTest,
    testing::Values(
        ShorteningCase{"an ordinary question", "首都は？(10点)", {40, 3}, "首都は？(10点)"},
        ShorteningCase{"exactly the lines allowed", "一\n二\n三", {40, 3}, "一\n二\n三"},
        ShorteningCase{
            "exactly the characters allowed", Repeated("a", 40), {40, 3}, Repeated("a", 40)},
        // The last line's end stays: a question's points, the close of a message.
        ShorteningCase{"one line too many", "1\n2\n3\n4\n5(10点)", {40, 3}, "1\n2\n3…5(10点)"},
        ShorteningCase{"too many characters",
                       Repeated("a", 100) + "(10点)",
                       {40, 3},
                       Repeated("a", 23) + kEllipsis + Repeated("a", 11) + "(10点)"},
        // Cut where a character ends: never inside a surrogate pair or before a mark.
        ShorteningCase{"surrogate pairs",
                       Repeated(kSmile, 30) + "a",
                       {21, 3},
                       Repeated(kSmile, 2) + kEllipsis + Repeated(kSmile, 7) + "a"},
        ShorteningCase{"letters with marks",
                       Repeated(kDecomposedE, 30) + "a",
                       {21, 3},
                       Repeated(kDecomposedE, 2) + kEllipsis + Repeated(kDecomposedE, 7) + "a"}),
    [](const testing::TestParamInfo<ShorteningCase>& info) {
        std::string name = info.param.what;
        // GoogleTest allows only letters, digits and underscores in these names, so spaces have to
        // go.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// A run of 100 letters is still left alone, and 3000 漢 need no help because a line can break
// between them.
TEST(ShownTextTest, GivesOnlyOverlongWordsPlacesToWrap) {
    const QString url = QStringLiteral("https://example.com/") + Repeated("a", 70);
    for (const QString& ordinary :
         {url, Repeated("a", 100), Repeated("漢", 3000), Repeated("word ", 1000)})
        EXPECT_EQ(ShownText(ordinary, kLabelShownLength), ordinary);

    // The run is counted from its first x, though no space parts it from 答えは: 101 letters split
    // into 50, 50 and 1.
    const QString shown = ShownText("答えは" + Repeated("x", 101) + " です", kLabelShownLength);
    EXPECT_EQ(shown, "答えは" + Repeated("x", 50) + kWrapPlace + Repeated("x", 50) + kWrapPlace +
                         "x です");
}

TEST(ShownTextTest, KeepsLabelsAndBoxesWithinTheirLengths) {
    const QString line = Repeated("x", 64 * 1024);
    const QString lines = Repeated("問題\n", 20'000) + "(10点)";
    for (const ShownLength most : {kLabelShownLength, kBoxShownLength}) {
        for (const QString& text : {line, lines}) {
            const QString shown = ShownText(text, most);
            // One wrap place for every 50 characters adds at most a fiftieth on top of the limit,
            // so 5000 characters could become 5100.
            EXPECT_LE(shown.size(), most.characters * 51 / 50);  // with its wrap places
            EXPECT_LE(shown.count(QLatin1Char('\n')), most.lines - 1);
            // Both texts are far over either limit, one by its 65,536 characters and the other
            // also by its 20,001 lines, so each must show a cut.
            EXPECT_TRUE(shown.contains(kEllipsis));
        }
    }
}

TEST(DisplayTextTest, TakesCrLfAsOneLineBreak) {
    EXPECT_EQ(DisplayText("一行目\r\n二行目"), "一行目\n二行目");
    // A break at the very end is converted too, not trimmed.
    EXPECT_EQ(QtText("a\r\nb\r\n"), "a\nb\n");
}

// A title is shortened as written, and Qt shows it so: the cut comes before the doubling of its
// "[*]" markers.
TEST_F(WindowTest, ALongCaptionIsShownShortenedAsWritten) {
    OpenWindow();
    const std::string title = QString("[*]").repeated(1000).toStdString();
    window->SetCaption(title);
    const QString shown = window->windowHandle()->title();
    // The expected text is cut from the title before any doubling; cutting a doubled one could
    // leave an odd marker, which Qt would take for its modified mark and not show.
    EXPECT_EQ(shown, Shortened(QString::fromStdString(title), kTitleShownLength));
    EXPECT_TRUE(shown.startsWith("[*][*]"));
    EXPECT_LE(shown.size(), kTitleShownLength.characters);
}

}  // namespace
