#include "box_closer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

BoxCloser::BoxCloser() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
}

void BoxCloser::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // A student sees the box before answering it, and drawing it is where its icons cost memory.
    if (!box->windowHandle() || !box->windowHandle()->isExposed()) return;
    box->repaint();
    if (onBox) onBox(*box);
    QTest::keyClick(box, Qt::Key_Return);
    ++closed_;
}
