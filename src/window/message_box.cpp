#include "window/message_box.h"

#include <QMessageBox>

#include "window/display_text.h"
#include "window/fitting_message_box.h"

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

std::size_t Slot(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return 0;
        case MessageIcon::Stop:
            return 1;
        case MessageIcon::Information:
            return 2;
    }
    return 0;
}

}  // namespace

MessageBoxes::MessageBoxes(QWidget& parent) : parent_(parent) {}

void MessageBoxes::Show(const std::string& text, const std::string& title, MessageIcon icon) {
    const QString wholeText = QtText(text);
    const QString shownTitle = LiteralWindowTitle(title);
    QPointer<FittingMessageBox>& kept = boxes_[Slot(icon)];
    if (kept && kept->isVisible()) {
        // A message asked for while the box with its icon is still open (an event handled inside
        // the box's own event loop) gets a box of its own, as it always has.
        FittingMessageBox(QtIcon(icon), &parent_).Ask(wholeText, shownTitle);
        return;
    }
    if (!kept) kept = new FittingMessageBox(QtIcon(icon), &parent_);
    kept->Ask(wholeText, shownTitle);
}
