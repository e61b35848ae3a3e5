#include <gtest/gtest.h>

#include <QString>
#include <QWindow>
#include <algorithm>
#include <ostream>
#include <string>

#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

const QString kEllipsis = QStringLiteral("…");
const QChar kWrapPlace(0x200B);

struct ShorteningCase {
    const char* what;
    QString text;
    ShownLength most;
    QString shown;
};

void PrintTo(const ShorteningCase& c, std::ostream* os) { *os << c.what; }

class ShorteningTest : public testing::TestWithParam<ShorteningCase> {};

TEST_P(ShorteningTest, ShortensOnlyBeyondTheLimitAndSplitsNoCharacter) {
    const ShorteningCase& c = GetParam();
    const QString shown = Shortened(c.text, c.most);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), std::max(c.text.size(), c.most.characters));
    EXPECT_LE(shown.count(QLatin1Char('\n')), c.most.lines - 1);
    if (shown != c.text) {
        EXPECT_LE(shown.size(), c.most.characters);
    }
}

const QString kDecomposedE = QStringLiteral("e\u0301");  // é as a letter and its mark
const QString kSmile = QStringLiteral("😀");              // a surrogate pair

INSTANTIATE_TEST_SUITE_P(
    Texts, ShorteningTest,
    testing::Values(
        ShorteningCase{"an ordinary question", "首都は？(10点)", {40, 3}, "首都は？(10点)"},
        ShorteningCase{"exactly the lines allowed", "一\n二\n三", {40, 3}, "一\n二\n三"},
        ShorteningCase{"exactly the characters allowed",
                       QString("a").repeated(40),
                       {40, 3},
                       QString("a").repeated(40)},
        // The last line's end stays: a question's points, the close of a message.
        ShorteningCase{"one line too many", "1\n2\n3\n4\n5(10点)", {40, 3}, "1\n2\n3…5(10点)"},
        ShorteningCase{
            "too many characters",
            QString("a").repeated(100) + "(10点)",
            {40, 3},
            QString("a").repeated(23) + kEllipsis + QString("a").repeated(11) + "(10点)"},
        // Cut where a character ends: never inside a surrogate pair or before a mark.
        ShorteningCase{"surrogate pairs",
                       kSmile.repeated(30) + "a",
                       {21, 3},
                       kSmile.repeated(2) + kEllipsis + kSmile.repeated(7) + "a"},
        ShorteningCase{"letters with marks",
                       kDecomposedE.repeated(30) + "a",
                       {21, 3},
                       kDecomposedE.repeated(2) + kEllipsis + kDecomposedE.repeated(7) + "a"}),
    [](const testing::TestParamInfo<ShorteningCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(ShownTextTest, GivesOnlyOverlongWordsPlacesToWrap) {
    const QString url = QStringLiteral("https://example.com/") + QString("a").repeated(70);
    for (const QString& ordinary : {url, QString("a").repeated(100), QString("漢").repeated(3000),
                                    QString("word ").repeated(1000)})
        EXPECT_EQ(ShownText(ordinary, kLabelShownLength), ordinary);

    const QString shown =
        ShownText("答えは" + QString("x").repeated(101) + " です", kLabelShownLength);
    EXPECT_EQ(shown, "答えは" + QString("x").repeated(50) + kWrapPlace + QString("x").repeated(50) +
                         kWrapPlace + "x です");
}

TEST(ShownTextTest, KeepsLabelsAndBoxesWithinTheirLengths) {
    const QString line = QString("x").repeated(64 * 1024);
    const QString lines = QString("問題\n").repeated(20'000) + "(10点)";
    for (const ShownLength most : {kLabelShownLength, kBoxShownLength}) {
        for (const QString& text : {line, lines}) {
            const QString shown = ShownText(text, most);
            EXPECT_LE(shown.size(), most.characters * 51 / 50);  // with its wrap places
            EXPECT_LE(shown.count(QLatin1Char('\n')), most.lines - 1);
            EXPECT_TRUE(shown.contains(kEllipsis));
        }
    }
}

TEST(ShownTextTest, TakesCrLfAsOneLineBreak) {
    EXPECT_EQ(ShownLabelText("一行目\r\n二行目"), "一行目\n二行目");
    EXPECT_EQ(QtText("a\r\nb\r\n"), "a\nb\n");
}

// A title is shortened as written, and Qt shows it so: the cut comes before the doubling of its
// "[*]" markers.
TEST_F(WindowTest, ALongCaptionIsShownShortenedAsWritten) {
    OpenWindow();
    const std::string title = QString("[*]").repeated(1000).toStdString();
    window->SetCaption(title);
    const QString shown = window->windowHandle()->title();
    EXPECT_EQ(shown, Shortened(QString::fromStdString(title), kTitleShownLength));
    EXPECT_TRUE(shown.startsWith("[*][*]"));
    EXPECT_LE(shown.size(), kTitleShownLength.characters);
}

struct PathMessageCase {
    const char* what;
    std::string message;
    std::string path;
    std::string shown;
};

void PrintTo(const PathMessageCase& c, std::ostream* os) { *os << c.what; }

class PathMessageTest : public testing::TestWithParam<PathMessageCase> {};

// A long path is shortened where it stands in the message, and only there: what the message says
// about it stays whole.
TEST_P(PathMessageTest, ShortensOnlyThePath) {
    const PathMessageCase& c = GetParam();
    EXPECT_EQ(WithPathShortened(c.message, c.path), c.shown);
}

const std::string kLongPath = "/" + std::string(300, 'a') + "/問題.tst";
const std::string kShortenedPath =
    Shortened(QString::fromStdString(kLongPath), kPathShownLength).toStdString();

INSTANTIATE_TEST_SUITE_P(
    Messages, PathMessageTest,
    testing::Values(
        PathMessageCase{"a_short_path", "「/q/a.tst」が見つかりません。", "/q/a.tst",
                        "「/q/a.tst」が見つかりません。"},
        PathMessageCase{"a_long_path", "「" + kLongPath + "」が見つかりません。\r\n\r\n続き",
                        kLongPath, "「" + kShortenedPath + "」が見つかりません。\r\n\r\n続き"},
        PathMessageCase{"a_long_path_named_twice", "「" + kLongPath + "」と「" + kLongPath + "」",
                        kLongPath, "「" + kShortenedPath + "」と「" + kLongPath + "」"},
        PathMessageCase{"a_path_not_in_the_message", "理由だけ", kLongPath, "理由だけ"},
        PathMessageCase{"no_path", "理由だけ", "", "理由だけ"}),
    [](const testing::TestParamInfo<PathMessageCase>& info) { return info.param.what; });

TEST(ShortenedPathTest, KeepsItsBeginningAndItsFileName) {
    EXPECT_LE(QString::fromStdString(kShortenedPath).size(), kPathShownLength.characters);
    EXPECT_EQ(kShortenedPath.rfind("/aaaa", 0), 0u);
    EXPECT_TRUE(kShortenedPath.ends_with("/問題.tst")) << kShortenedPath;
}

}  // namespace
