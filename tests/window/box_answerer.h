#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Plays the user at every modal message box opened while it lives: a zero-time timer, which also
// runs inside a box's own event loop, finds the box, records it and presses Enter on it.
class BoxAnswerer {
public:
    struct Box {
        QString text;
        QString title;  // as the window system shows it
        QMessageBox::Icon icon;
        Qt::TextFormat format;
        QMessageBox::StandardButtons buttons;
        bool applicationModal;
    };

    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::vector<Box> boxes;
    // Run while a box is open, before it is answered.
    std::function<void(QMessageBox&)> onBox;

private:
    void AnswerOpenBox();
    QTimer timer_;
};
