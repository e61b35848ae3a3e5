#include "window/report_dialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "window/shown_text.h"

ReportDialog::ReportDialog(const std::string& text, const QString& title, QWidget* parent)
    : QDialog(parent), view_(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    view_->setObjectName("ReportText");
    view_->setReadOnly(true);
    // Selectable, so that a teacher can copy a line, and moved through by the keyboard.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setAccessibleName(title);
    view_->setPlainText(QtText(text));
    // The view keeps Tab for moving on to OK, not for a tab character it would not take anyway.
    view_->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    SizeToScreen();
    view_->setFocus();
}

void ReportDialog::SizeToScreen() {
    const QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QRect room = shownOn->availableGeometry();
    const QFontMetrics metrics = view_->fontMetrics();
    // Some 100 characters wide and 30 lines tall, or the screen's two thirds when that is less.
    const int width =
        std::min(metrics.horizontalAdvance(QLatin1Char('x')) * 100, room.width() * 2 / 3);
    const int height = std::min(metrics.lineSpacing() * 30, room.height() * 2 / 3);
    resize(width, height);
}
