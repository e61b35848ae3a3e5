#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <set>

#include "play/quiz_player.h"
#include "support/box_answerer.h"
#include "support/button_icon_style.h"
#include "support/repeated.h"
#include "window/message_box.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
};

// Where a box stands on screen and how large it is.
QRect Placed(const QMessageBox& box) { return QRect(box.pos(), box.size()); }

// A plain box made for the message, with nothing of the window's: how it is placed is how the
// window's boxes must be placed.
QRect PlacedWhenFresh(QWidget* parent, const Message& message) {
    QMessageBox box(parent);
    box.setIcon(QtIcon(message.icon));
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QtText(message.text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    return Placed(box);
}

// Each box looks and stands exactly as a plain box made for its message: a long text or title
// before does not leave a box larger, nor does showing many boxes move one.
TEST_F(WindowTest, EveryBoxLooksAndStandsAsAPlainOne) {
    OpenWindow();
    const std::vector<Message> messages = {
        {"正解です！", "日本の地理", MessageIcon::Exclamation},
        {WrongAnswerNotice("信濃川"), "日本の地理", MessageIcon::Stop},
        {"あなたの得点は、\r\nトータル：10点\r\n100点満点中：66点", "ブリモラ",
         MessageIcon::Information},
        {WrongAnswerNotice(Repeated("とても長い答え ", 60)), "日本の地理", MessageIcon::Stop},
        {"正解です！", Repeated("とても長い題名", 5), MessageIcon::Exclamation},
        {"正解です！", "日本の地理", MessageIcon::Exclamation},
        {WrongAnswerNotice("A"), "T", MessageIcon::Stop},
        {"あなたの得点は、\r\nトータル：0点\r\n100点満点中：0点", "ブリモラ",
         MessageIcon::Information},
    };
    std::vector<QRect> placed;
    {
        BoxAnswerer answerer;
        answerer.onBox = [&](QMessageBox& box) { placed.push_back(Placed(box)); };
        for (const Message& m : messages) window->ShowMessage(m.text, m.title, m.icon);
        ASSERT_EQ(answerer.boxes.size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(answerer.boxes[i].text, QtText(messages[i].text));
            EXPECT_EQ(answerer.boxes[i].title, QString::fromStdString(messages[i].title));
            EXPECT_EQ(answerer.boxes[i].icon, QtIcon(messages[i].icon));
            EXPECT_EQ(answerer.boxes[i].format, Qt::PlainText);
        }
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i], PlacedWhenFresh(window.get(), messages[i]));
    }
}

// Every message gets a box of its own, gone once it is answered; all of them share the OK
// button's icon, which is what a box costs to draw.
TEST_F(WindowTest, EachMessageHasABoxOfItsOwn) {
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle);
    const auto restoreStyle = qScopeGuard([&style] { QApplication::setStyle(style); });
    OpenWindow();
    BoxAnswerer answerer;
    std::set<qint64> okIcons;
    answerer.onBox = [&](QMessageBox& box) {
        EXPECT_EQ(window->findChildren<QMessageBox*>().size(), 1);
        const QIcon okIcon = box.button(QMessageBox::Ok)->icon();
        EXPECT_FALSE(okIcon.isNull());
        okIcons.insert(okIcon.cacheKey());
        // Enter and Escape both press its one button.
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Ok));
        EXPECT_EQ(box.focusWidget(), box.button(QMessageBox::Ok));
    };
    const MessageIcon icons[] = {MessageIcon::Exclamation, MessageIcon::Stop,
                                 MessageIcon::Information};
    const int kMessages = 30;
    for (int i = 0; i < kMessages; ++i) {
        window->ShowMessage(std::to_string(i), "題", icons[i % 3]);
        EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty());
    }

    // Each one answered by Enter, or the test would wait for ever.
    ASSERT_EQ(answerer.boxes.size(), static_cast<std::size_t>(kMessages));
    for (int i = 0; i < kMessages; ++i) {
        const BoxAnswerer::Box& box = answerer.boxes[i];
        EXPECT_EQ(box.text, QString::number(i));
        EXPECT_EQ(box.icon, QtIcon(icons[i % 3]));
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_TRUE(box.applicationModal);
    }
    EXPECT_EQ(okIcons.size(), 1u);
}

// A message asked for while the box with its icon is still open opens a box of its own. (Each
// box needs its own answerer: a timer does not fire again while its own handler runs.)
TEST_F(WindowTest, AMessageWhileItsBoxIsOpenStillOpens) {
    OpenWindow();
    BoxAnswerer outer;
    std::vector<BoxAnswerer::Box> innerBoxes;
    const QMessageBox* outerBox = nullptr;
    const QMessageBox* innerBox = nullptr;
    outer.onBox = [&](QMessageBox& box) {
        outerBox = &box;
        BoxAnswerer inner;
        inner.onBox = [&](QMessageBox& box) { innerBox = &box; };
        window->ShowMessage("内側", "題", MessageIcon::Stop);
        innerBoxes = inner.boxes;
    };
    window->ShowMessage("外側", "題", MessageIcon::Stop);
    ASSERT_EQ(outer.boxes.size(), 1u);
    EXPECT_EQ(outer.boxes[0].text, "外側");
    ASSERT_EQ(innerBoxes.size(), 1u);
    EXPECT_EQ(innerBoxes[0].text, "内側");
    EXPECT_EQ(innerBoxes[0].icon, QMessageBox::Critical);
    EXPECT_NE(innerBox, outerBox);
}

struct LongMessage {
    const char* what;
    std::string answer;
    std::string title;
};

void PrintTo(const LongMessage& message, std::ostream* out) { *out << message.what; }

class LongMessageTest : public WindowTest, public testing::WithParamInterface<LongMessage> {};

// However long the text or the title, the box and its OK button lie within the screen, and the
// box shows the text's beginning and its close.
TEST_P(LongMessageTest, TheBoxFitsOnTheScreen) {
    OpenWindow();
    const QRect screen = window->screen()->availableGeometry();
    BoxAnswerer answerer;
    bool fits = false, okOnScreen = false;
    // The box decides its size and keeps its frame within the screen, also where the window
    // system would place it a frame's width off (as the offscreen platform does a box as tall as
    // the screen).
    answerer.onBox = [&](QMessageBox& box) {
        fits = screen.contains(box.frameGeometry());
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        okOnScreen = screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
    };
    window->ShowMessage(WrongAnswerNotice(GetParam().answer), GetParam().title, MessageIcon::Stop);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_TRUE(fits);
    EXPECT_TRUE(okOnScreen);
    const QString text = answerer.boxes[0].text;
    const QString answer = QtText(GetParam().answer);
    EXPECT_TRUE(text.startsWith("残念！　正解は、\n\"" + answer.left(3)))
        << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith("\"でした。"));
    EXPECT_LE(static_cast<std::size_t>(answerer.boxes[0].title.size()),
              kTitleShownLength.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongMessageTest,
    testing::Values(LongMessage{"letters_without_a_space", std::string(64 * 1024, 'x'), "題"},
                    LongMessage{"kanji_without_a_space", Repeated("漢", 64 * 1024 / 3), "題"},
                    LongMessage{"thousands_of_lines", Repeated("行\r\n", 10'000), "題"},
                    LongMessage{"a_long_title", "信濃川", Repeated("題", 64 * 1024 / 3)}),
    [](const testing::TestParamInfo<LongMessage>& info) { return info.param.what; });

// A question of any length keeps the window's size, and shows its beginning and its points.
TEST_F(WindowTest, ALongQuestionKeepsTheWindowsSize) {
    OpenWindow();
    window->Hide(Control::FileList);
    QCoreApplication::processEvents();
    const QSize size = window->size();
    for (const std::string& question : {std::string(64 * 1024, 'x'), Repeated("問題\r\n", 10'000),
                                        Repeated("漢", 64 * 1024 / 3)}) {
        window->SetLabelText(question + "(10点)");
        QCoreApplication::processEvents();
        EXPECT_EQ(window->size(), size);
        const QString shown = QuestionLabel()->text();
        EXPECT_TRUE(shown.startsWith(QString::fromStdString(question.substr(0, 3))));
        EXPECT_TRUE(shown.endsWith("(10点)"));
        EXPECT_LE(static_cast<std::size_t>(shown.size()), kLabelShownLength.characters * 51 / 50);
    }
}

// Answers are judged on their whole text, whatever the window shows: two answer lines that differ
// only after a shortened text's cut are told apart.
TEST_F(WindowTest, ALongAnswerIsJudgedWholeAndShownShortened) {
    const std::string common(20'000, 'a');
    const std::string right = common + "1", wrong = common + "2";
    WriteQuiz("long.tst", {"長い答え", "2,10", "どちら？", right, wrong, "2,10", "もう一度", right,
                           wrong, "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("long.tst");
    ClickOk();

    AnswerList()->setCurrentIndex(0);
    PressReturn(AnswerList());
    AnswerList()->setCurrentIndex(1);
    PressReturn(AnswerList());

    ASSERT_EQ(answerer.boxes.size(), 3u);
    EXPECT_EQ(answerer.boxes[0].text, "正解です！");
    const QString named = answerer.boxes[1].text;
    EXPECT_TRUE(named.startsWith("残念！　正解は、\n\"aaaa"));
    EXPECT_TRUE(named.contains("…"));
    EXPECT_TRUE(named.endsWith("a1\"でした。"));
    EXPECT_TRUE(answerer.boxes[2].text.endsWith("100点満点中：50点"));
}

}  // namespace
