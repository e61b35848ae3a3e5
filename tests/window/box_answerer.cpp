/*
 * Polls for a visible modal message box on each timer tick and answers it; a tick that finds none
 * does nothing.
 */
#include "box_answerer.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

BoxAnswerer::BoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
}

BoxAnswerer::~BoxAnswerer() { timer_.stop(); }

void BoxAnswerer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const QString shownTitle = box->windowHandle() ? box->windowHandle()->title() : QString();
    boxes.push_back({box->text(), shownTitle, box->icon(), box->textFormat(),
                     box->standardButtons(), box->windowModality() == Qt::ApplicationModal});
    if (onBox) onBox(*box);
    // Comes last because Return presses the default button and closes the box, which onBox needs
    // open.
    QTest::keyClick(box, Qt::Key_Return);
}
