/*
 * Runs each message in a local modal box, carrying the first box's OK icon over to later ones.
 */
#include "window/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "window/fitting_message_box.h"
#include "window/shown_text.h"

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    // Reached only by a value outside the cases above.
    return QMessageBox::NoIcon;
}

MessageBoxes::MessageBoxes(QWidget& parent) : parent_(parent) {}

void MessageBoxes::Show(const std::string& text, const std::string& title, MessageIcon icon) {
    FittingMessageBox box(QtIcon(icon), &parent_);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // A null icon is stored too, so the style's icon is read just once.
    if (!okIcon_)
        okIcon_ = ok->icon();
    else
        ok->setIcon(*okIcon_);
    box.Ask(text, LiteralWindowTitle(title));
}
