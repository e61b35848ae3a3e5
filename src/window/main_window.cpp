#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "play/choosing.h"
#include "window/display_text.h"
#include "window/message_box.h"
#include "window/quiz_file_list.h"
#include "window/twips.h"

namespace {

// The inside of the window at its first showing, in twips.
constexpr int kDesignClientWidth = 4455;
constexpr int kDesignClientHeight = 1470;

}  // namespace

MainWindow::MainWindow(const std::string& programFolder)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      programFolder_(programFolder),
      controls_(*this),
      form_(std::make_unique<MainForm>(*this, random_)) {
    setWindowTitle(LiteralWindowTitle(kChoosingCaption));
    resize(ToPixelsX(kDesignClientWidth), ToPixelsY(kDesignClientHeight));
    controls_.text1->installEventFilter(&compositionGuard_);
    ConnectEvents();
    controls_.file1->setFocus();
    form_->Form_Load();
}

MainWindow::~MainWindow() {
    // The controls outlive the form (Qt deletes them after this), and must not reach it meanwhile.
    disconnect(controls_.file1, nullptr, this, nullptr);
    disconnect(controls_.okButton, nullptr, this, nullptr);
    if (busy_) QApplication::restoreOverrideCursor();
}

void MainWindow::ConnectEvents() {
    connect(controls_.file1, &QuizFileList::FileClicked, this, [this] { form_->File1_Click(); });
    connect(controls_.file1, &QuizFileList::FileDoubleClicked, this,
            [this] { form_->File1_DblClick(); });
    connect(controls_.okButton, &QPushButton::clicked, this, [this] { form_->OKButton_Click(); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    form_->Form_Resize();
}

void MainWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Minimizing and restoring are resizes to the quiz logic, whether or not the size changed.
    if (event->type() == QEvent::WindowStateChange) form_->Form_Resize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program in any phase, also while a quiz file loads: the loader sees the
    // form unloaded when its event pump returns, and nothing more runs.
    form_->Form_Unload();
    event->accept();
    emit Unloaded();
}

int MainWindow::ToPixelsX(int twips) const { return TwipsToPixels(twips, logicalDpiX()); }
int MainWindow::ToPixelsY(int twips) const { return TwipsToPixels(twips, logicalDpiY()); }
int MainWindow::ToTwipsX(int pixels) const { return PixelsToTwips(pixels, logicalDpiX()); }
int MainWindow::ToTwipsY(int pixels) const { return PixelsToTwips(pixels, logicalDpiY()); }

void MainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(LiteralWindowTitle(caption));
}

bool MainWindow::IsMinimized() const { return isMinimized(); }
int MainWindow::OuterWidth() const { return ToTwipsX(frameGeometry().width()); }
int MainWindow::OuterHeight() const { return ToTwipsY(frameGeometry().height()); }

void MainWindow::SetOuterWidth(int twips) {
    const int frame = frameGeometry().width() - width();
    resize(std::max(0, ToPixelsX(twips) - frame), height());
}

void MainWindow::SetOuterHeight(int twips) {
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, ToPixelsY(twips) - frame));
}

int MainWindow::ClientWidth() const { return ToTwipsX(width()); }
int MainWindow::ClientHeight() const { return ToTwipsY(height()); }

void MainWindow::Show(Control control) { controls_.Widget(control)->show(); }
void MainWindow::Hide(Control control) { controls_.Widget(control)->hide(); }

void MainWindow::Move(Control control, int left, int top, std::optional<int> width,
                      std::optional<int> height) {
    QWidget* widget = controls_.Widget(control);
    widget->setGeometry(ToPixelsX(left), ToPixelsY(top),
                        width ? std::max(0, ToPixelsX(*width)) : widget->width(),
                        height ? std::max(0, ToPixelsY(*height)) : widget->height());
}

int MainWindow::Left(Control control) const { return ToTwipsX(controls_.Widget(control)->x()); }
int MainWindow::Top(Control control) const { return ToTwipsY(controls_.Widget(control)->y()); }
int MainWindow::Width(Control control) const {
    return ToTwipsX(controls_.Widget(control)->width());
}
int MainWindow::Height(Control control) const {
    return ToTwipsY(controls_.Widget(control)->height());
}

void MainWindow::SetFocus(Control control) {
    controls_.Widget(control)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetLabelText(const std::string& text) {
    controls_.label1->setText(DisplayText(text));
}

void MainWindow::SetAnswerText(const std::string& text) {
    controls_.text1->setText(QString::fromStdString(text));
}

std::string MainWindow::AnswerText() const { return controls_.text1->text().toStdString(); }

void MainWindow::ClearChoices() { controls_.combo1->clear(); }

void MainWindow::AddChoice(const std::string& text) {
    controls_.combo1->addItem(QString::fromStdString(text));
    // Qt selects the first item added to an empty list; the student is to make the pick.
    controls_.combo1->setCurrentIndex(-1);
}

std::string MainWindow::SelectedChoice() const {
    const QComboBox& combo = *controls_.combo1;
    return combo.currentIndex() < 0 ? "" : combo.itemText(combo.currentIndex()).toStdString();
}

void MainWindow::SetFileFolder(const std::string& folder) { controls_.file1->SetFolder(folder); }

std::string MainWindow::SelectedFileName() const { return controls_.file1->SelectedFileName(); }

void MainWindow::SetOkEnabled(bool enabled) { controls_.okButton->setEnabled(enabled); }

void MainWindow::SetBusyPointer(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    if (form_->Unloaded()) return;  // the program is ending
    ShowMessageBox(this, text, title, icon);
}

void MainWindow::Beep() { QApplication::beep(); }

void MainWindow::ProcessPendingEvents() {
    if (form_->Unloaded()) return;
    QCoreApplication::processEvents();
}
