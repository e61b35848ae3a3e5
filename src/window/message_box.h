#pragma once

#include <QIcon>
#include <QMessageBox>
#include <optional>
#include <string>

#include "play/window_operations.h"

class QWidget;

// The icon a message box shows for the window's icon.
QMessageBox::Icon QtIcon(MessageIcon icon);

// The message boxes of one window. Each message gets a box of its own, made for it and gone once
// it is answered, so every box is placed as a new box is: centred on the window.
//
// What a box costs is its buttons' icons: on desktops whose theme puts an icon on dialog buttons,
// each new icon drawn is cached until the program ends, some 2 KB a box and so tens of megabytes
// over a long session. The OK button's icon is therefore made once and given to every box.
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
    // The OK button's icon as the first box got it from the style; empty where the style puts none.
    std::optional<QIcon> okIcon_;
};
