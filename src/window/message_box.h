#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "play/window_operations.h"

class FittingMessageBox;
class QWidget;

// The message boxes of one window. A box is made for each icon when it is first needed and kept
// for every later message with that icon: making a new box for each message would cost memory
// that Qt keeps until the program ends (the style makes and caches new icon pixmaps for each box),
// some kilobytes per box and so tens of megabytes over a long session.
class MessageBoxes {
public:
    explicit MessageBoxes(QWidget& parent);
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    // Opens a modal box with one OK button over the parent and returns once it is dismissed. The
    // text and the title are shown as plain text.
    void Show(const std::string& text, const std::string& title, MessageIcon icon);

private:
    QWidget& parent_;
    // Owned by the parent, as its child widgets.
    std::array<QPointer<FittingMessageBox>, 3> boxes_;
};
