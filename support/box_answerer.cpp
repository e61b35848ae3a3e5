/*
 * A repeating timer looks for the active modal message box, repaints it, optionally records it,
 * runs the hook and then presses Enter.
 */
#include "support/box_answerer.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

BoxAnswerer::BoxAnswerer(Keep keep) : keep_(keep) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
}

BoxAnswerer::~BoxAnswerer() { timer_.stop(); }

void BoxAnswerer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // A student sees the box before answering it, and drawing it is where its icons cost memory.
    QWindow* shown = box->windowHandle();
    // Returning early leaves the timer running, so the same box is tried again on the next tick.
    if (!shown || !shown->isExposed()) return;
    box->repaint();
    if (keep_ == Keep::Records) {
        boxes.push_back({box->text(), shown->title(), box->icon(), box->textFormat(),
                         box->standardButtons(), box->windowModality() == Qt::ApplicationModal});
    }
    // The record is already stored here, so the hook can read it from boxes.
    if (onBox) onBox(*box);
    QTest::keyClick(box, Qt::Key_Return);
    ++answered_;
}
