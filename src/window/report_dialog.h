#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;

// A report too long for a message box (the checker's report on a quiz file): a modal dialog with
// the text in a read-only, scrolling view and one OK button, which is the default button. The
// view has the focus, so the arrow keys and Page Down scroll it and a screen reader reads it by
// the title; Tab reaches OK, and Enter or Escape closes the dialog.
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    ReportDialog(const std::string& text, const QString& title, QWidget* parent);

    QPlainTextEdit* TextView() const { return view_; }

private:
    // As large as the report needs, within two thirds of the screen.
    void SizeToScreen();

    QPlainTextEdit* view_;
};
