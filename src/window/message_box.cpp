#include "window/message_box.h"

#include <QMessageBox>

#include "window/display_text.h"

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

}  // namespace

void ShowMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                    MessageIcon icon) {
    QMessageBox box(parent);
    box.setIcon(QtIcon(icon));
    box.setWindowTitle(LiteralWindowTitle(title));
    // Texts come from quiz files: rich-text detection would render "<b>" and load "<img>".
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
