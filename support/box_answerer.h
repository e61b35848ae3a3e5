#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Plays the user at every modal message box opened while it lives: a zero-time timer, which also
// runs inside a box's own event loop, finds the box, waits until it is drawn on screen, records
// it and presses Enter on it.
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
    // Whether each box is recorded, or only counted: a benchmark of memory keeps no records, so
    // that they add nothing to what it measures.
    enum class Keep { Records, CountOnly };

    explicit BoxAnswerer(Keep keep = Keep::Records);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    long long Answered() const { return answered_; }

    // The boxes answered, with Keep::Records.
    std::vector<Box> boxes;
    // Run once a box is on screen, before it is answered.
    std::function<void(QMessageBox&)> onBox;

private:
    void AnswerOpenBox();

    Keep keep_;
    QTimer timer_;
    long long answered_ = 0;
};
