// Where the window's message boxes stand on a desktop, framed by a real window manager.
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "play/quiz_player.h"
#include "support/box_answerer.h"
#include "support/repeated.h"
#include "window/display_text.h"
#include "window/message_box.h"
#include "window_fixture.h"

namespace {

// The widget's frame on screen, once the window manager has placed it and it has stayed put for
// a tenth of a second.
QRect SettledFrame(QWidget& widget) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QRect last;
    for (int same = 0, tries = 0; same < 5 && tries < 250; ++tries) {
        QTest::qWait(20);
        const QRect now = widget.frameGeometry();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon;
};

// A plain box made for the message, shown over the window: where the window manager puts it is
// where every box of the window belongs.
QRect WhereANewBoxStands(QWidget& window, const Message& message) {
    QMessageBox box(QtIcon(message.icon), QString::fromStdString(message.title),
                    QtText(message.text), QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    return SettledFrame(box);
}

class BoxPlacementTest : public WindowTest {
protected:
    void OpenFramedWindow() {
        OpenWindow();
        SettledFrame(*window);
        ASSERT_GT(window->frameGeometry().height(), window->height()) << "no window manager";
    }
};

// The same box shown again and again, between others, stands each time where a new box does:
// centred on the window.
TEST_F(BoxPlacementTest, EveryShowingStandsWhereANewBoxDoes) {
    OpenFramedWindow();
    const std::vector<Message> messages = {
        {WrongAnswerNotice("信濃川"), "日本の地理", MessageIcon::Stop},
        {WrongAnswerNotice("信濃川"), "日本の地理", MessageIcon::Stop},
        {"正解です！", "日本の地理", MessageIcon::Exclamation},
        {WrongAnswerNotice("信濃川"), "日本の地理", MessageIcon::Stop},
        {"あなたの得点は、\r\nトータル：10点\r\n100点満点中：66点", "ブリモラ",
         MessageIcon::Information},
        {WrongAnswerNotice("信濃川"), "日本の地理", MessageIcon::Stop},
    };
    std::vector<QRect> stood;
    std::vector<QPoint> centres;
    {
        BoxAnswerer answerer;
        answerer.onBox = [&](QMessageBox& box) {
            stood.push_back(SettledFrame(box));
            centres.push_back(box.geometry().center());
        };
        for (const Message& m : messages) window->MessageBox(m.text, m.title, m.icon);
        ASSERT_EQ(answerer.boxes.size(), messages.size());
    }
    const QPoint windowCentre = window->geometry().center();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stood[i], WhereANewBoxStands(*window, messages[i]));
        EXPECT_NEAR(centres[i].x(), windowCentre.x(), 2);
    }
}

}  // namespace
