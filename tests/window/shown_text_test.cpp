#include <gtest/gtest.h>

#include <QString>
#include <QWindow>
#include <string>

#include "support/repeated.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

const QString kEllipsis = QStringLiteral("…");
const QChar kWrapPlace(0x200B);

TEST(ShownTextTest, GivesOnlyOverlongWordsPlacesToWrap) {
    const std::string url = "https://example.com/" + std::string(70, 'a');
    for (const std::string& ordinary :
         {url, std::string(100, 'a'), Repeated("漢", 3000), Repeated("word ", 1000)})
        EXPECT_EQ(ShownText(ordinary, kLabelShownLength), QString::fromStdString(ordinary));

    const QString shown = ShownText("答えは" + std::string(101, 'x') + " です", kLabelShownLength);
    EXPECT_EQ(shown, "答えは" + QString("x").repeated(50) + kWrapPlace + QString("x").repeated(50) +
                         kWrapPlace + "x です");
}

TEST(ShownTextTest, KeepsLabelsAndBoxesWithinTheirLengths) {
    const std::string line(64 * 1024, 'x');
    const std::string lines = Repeated("問題\r\n", 20'000) + "(10点)";
    for (const ShownLength most : {kLabelShownLength, kBoxShownLength}) {
        for (const std::string& text : {line, lines}) {
            const QString shown = ShownText(text, most);
            // With its wrap places.
            EXPECT_LE(static_cast<std::size_t>(shown.size()), most.characters * 51 / 50);
            EXPECT_LE(static_cast<std::size_t>(shown.count(QLatin1Char('\n'))), most.lines - 1);
            EXPECT_TRUE(shown.contains(kEllipsis));
        }
    }
}

TEST(ShownTextTest, TakesCrLfAsOneLineBreak) {
    EXPECT_EQ(ShownLabelText("一行目\r\n二行目"), "一行目\n二行目");
    EXPECT_EQ(QtText("a\r\nb\r\n"), "a\nb\n");
}

// A title bar and a line of the answer list show one line: the first, and the end of the last.
TEST(ShownTextTest, ShowsTitlesAndListLinesOnOneLine) {
    EXPECT_EQ(LiteralWindowTitle("一行目\r\n[*]二行目"), "一行目…[*][*]二行目");
    EXPECT_EQ(ShownListLine("一行目\r\n二行目"), "一行目…二行目");
}

// A title is shortened as written, and Qt shows it so: the cut comes before the doubling of its
// "[*]" markers.
TEST_F(WindowTest, ALongCaptionIsShownShortenedAsWritten) {
    OpenWindow();
    const std::string title = QString("[*]").repeated(1000).toStdString();
    window->SetCaption(title);
    const QString shown = window->windowHandle()->title();
    EXPECT_EQ(shown, QString::fromStdString(Shortened(title, kTitleShownLength)));
    EXPECT_TRUE(shown.startsWith("[*][*]"));
    EXPECT_LE(static_cast<std::size_t>(shown.size()), kTitleShownLength.characters);
}

}  // namespace
