/*
 * Drives a real main window the way a user does, with mouse and key events sent through QTest to
 * its widgets. Quiz files go into the folder first, then the window is built on it. The control
 * getters dereference that window and look the widget up afresh at each call, so they and the
 * click helpers need an open window.
 */
#include "window_fixture.h"

#include <QTest>

WindowTest::~WindowTest() = default;

void WindowTest::WriteQuiz(const std::string& name, std::initializer_list<std::string_view> lines) {
    folder.Write(name, QuizLines(lines));
}

void WindowTest::OpenWindow() {
    window = std::make_unique<MainWindow>(folder.Path().string(), random);
    window->show();
    // A failed ASSERT returns from this function only; the calling test still goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QLabel* WindowTest::QuestionLabel() const {
    return FindControl<QLabel>(*window, Control::QuestionLabel);
}
QLineEdit* WindowTest::AnswerBox() const {
    return FindControl<QLineEdit>(*window, Control::AnswerBox);
}
QComboBox* WindowTest::AnswerList() const {
    return FindControl<QComboBox>(*window, Control::AnswerList);
}
QuizFileList* WindowTest::FileList() const {
    return FindControl<QuizFileList>(*window, Control::FileList);
}
QPushButton* WindowTest::OkButton() const {
    return FindControl<QPushButton>(*window, Control::OkButton);
}

QStringList WindowTest::ListedFiles() const {
    QStringList names;
    for (int row = 0; row < FileList()->count(); ++row) names << FileList()->item(row)->text();
    return names;
}

namespace {

// The point is in viewport coordinates, which is why the clicks go to the list's viewport. A
// missing name fails the test without stopping it and gives a null point, which QTest takes as the
// widget's centre.
QPoint CentreOf(QuizFileList* list, const QString& name) {
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << name.toStdString();
    return items.isEmpty() ? QPoint() : list->visualItemRect(items.front()).center();
}

}  // namespace

void WindowTest::ClickFile(const QString& name) {
    QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, {}, CentreOf(FileList(), name));
}

void WindowTest::DoubleClickFile(const QString& name) {
    // Measured once, so both clicks hit the same spot even if the first one changes the list.
    const QPoint at = CentreOf(FileList(), name);
    QTest::mouseClick(FileList()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(FileList()->viewport(), Qt::LeftButton, {}, at);
}

void WindowTest::ClickOk() { QTest::mouseClick(OkButton(), Qt::LeftButton); }

void WindowTest::Type(QWidget* widget, const QString& text) {
    // The text alone carries the character, as kana and kanji have no key code. The loop steps by
    // UTF-16 unit, so a character beyond U+FFFF would arrive as two halves.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

void WindowTest::PressReturn(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
