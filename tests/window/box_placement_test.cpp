// Where the window's message boxes stand on a desktop, framed by a real window manager.
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "play/quiz_location.h"
#include "play/quiz_player.h"
#include "support/box_answerer.h"
#include "support/repeated.h"
#include "window/message_box.h"
#include "window/shown_text.h"
#include "window_fixture.h"

namespace {

// The widget's frame on screen, once the window manager has framed it and it has stayed put for
// a tenth of a second.
QRect SettledFrame(QWidget& widget) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    auto framed = [&widget] {
        const QWindow* native = widget.windowHandle();
        return native && native->frameMargins().top() > 0;
    };
    QRect last;
    for (int same = 0, tries = 0; same < 5 && tries < 250; ++tries) {
        QTest::qWait(20);
        const QRect now = widget.windowHandle()->frameGeometry();
        same = framed() && now == last ? same + 1 : 0;
        last = now;
    }
    EXPECT_TRUE(framed()) << "the window manager did not frame the window";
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
        for (const Message& m : messages) window->ShowMessage(m.text, m.title, m.icon);
        ASSERT_EQ(answerer.boxes.size(), messages.size());
    }
    const QPoint windowCentre = window->geometry().center();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stood[i], WhereANewBoxStands(*window, messages[i]));
        EXPECT_NEAR(centres[i].x(), windowCentre.x(), 2);
    }
}

struct StartProblem {
    const char* what;
    std::optional<std::string> path;  // given on the command line
    std::string text;                 // when no path is given: the problem told
};

void PrintTo(const StartProblem& problem, std::ostream* out) { *out << problem.what; }

class StartBoxTest : public BoxPlacementTest, public testing::WithParamInterface<StartProblem> {};

// The box that tells of a bad path given at start opens before the window manager has framed the
// window. However long its text, it keeps within the screen, frame and OK button included, and
// shows what it says about the path whole.
TEST_P(StartBoxTest, FitsOnTheScreenAndKeepsTheReason) {
    const StartProblem& given = GetParam();
    const QuizLocation location = LocateQuizzes(folder.Path().string(), given.path);
    const std::string problem = given.path ? location.problem : given.text;
    ASSERT_FALSE(problem.empty());
    window = std::make_unique<MainWindow>(location.folder, random);
    window->show();
    window->TellAtStart(problem, given.path.value_or(""));

    BoxAnswerer answerer;
    QRect frame, ok;
    answerer.onBox = [&](QMessageBox& box) {
        frame = SettledFrame(box);
        const QAbstractButton* button = box.button(QMessageBox::Ok);
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.boxes.empty(); }, 20'000));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << testing::PrintToString(frame);
    EXPECT_TRUE(screen.contains(ok)) << testing::PrintToString(ok);
    const QString shown = answerer.boxes[0].text;
    // What follows the path is said whole; the path keeps its beginning and its end.
    if (given.path) {
        const std::size_t pathEnd = problem.find(*given.path) + given.path->size();
        EXPECT_TRUE(shown.endsWith(QtText(problem.substr(pathEnd)))) << shown.toStdString();
        const QString path = QtText(*given.path);
        EXPECT_TRUE(shown.contains(path.left(10))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(path.right(10))) << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, StartBoxTest,
    testing::Values(
        StartProblem{"a_missing_path_of_4000_bytes",
                     "/" + Repeated("とても長いフォルダー名/", 250) + "問題.tst",
                     {}},
        StartProblem{"a_missing_path_of_4000_letters", "/" + std::string(4000, 'x'), {}},
        StartProblem{"a_text_of_thousands_of_lines", std::nullopt, Repeated("行\r\n", 10'000)}),
    [](const testing::TestParamInfo<StartProblem>& info) { return info.param.what; });

}  // namespace
