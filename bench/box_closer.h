#pragma once

#include <QTimer>
#include <functional>

class QMessageBox;

// Plays a student who reads nothing: every modal message box opened while it lives is drawn on
// screen and answered with Enter, from a zero-time timer that also runs inside the box's own
// event loop. Unlike the
// tests' answerer it keeps no record of the boxes, so that it adds nothing to the memory measured.
class BoxCloser {
public:
    BoxCloser();
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    long long BoxesClosed() const { return closed_; }
    // Run once a box is on screen, before it is answered.
    std::function<void(QMessageBox&)> onBox;

private:
    void AnswerOpenBox();

    QTimer timer_;
    long long closed_ = 0;
};
