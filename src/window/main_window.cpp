#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "play/form_design.h"
#include "play/form_layout.h"
#include "play/twips.h"
#include "window/quiz_file_list.h"
#include "window/report_dialog.h"
#include "window/shown_text.h"

MainWindow::MainWindow(const std::string& quizFolder, RandomSource& random)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      controls_(*this),
      messageBoxes_(*this),
      form_(std::make_unique<MainForm>(*this, random, quizFolder)) {
    setWindowTitle(LiteralWindowTitle(kChoosingCaption));
    resize(ToPixelsX(kDesignClientWidth), ToPixelsY(kDesignClientHeight));
    controls_.answerBox->installEventFilter(&compositionGuard_);
    // Each control from which Enter presses OK, and the window, which presses it for the others.
    const std::initializer_list<QWidget*> takingEnter = {
        controls_.answerBox, controls_.answerList, controls_.fileList, controls_.okButton, this};
    for (QWidget* widget : takingEnter) widget->installEventFilter(&heldEnterGuard_);
    ConnectEvents();
    controls_.fileList->setFocus();
    form_->OnLoad();
    UpdateCheckItem();
}

MainWindow::~MainWindow() {
    // The controls outlive the form (Qt deletes them after this), and must not reach it meanwhile.
    disconnect(controls_.fileList, nullptr, this, nullptr);
    disconnect(controls_.okButton, nullptr, this, nullptr);
    if (busy_) QApplication::restoreOverrideCursor();
}

void MainWindow::TellAtStart(const std::string& problem, const std::string& path) {
    QTimer::singleShot(0, this, [this, text = WithPathShortened(problem, path)] {
        if (closed_) return;
        form_->OnStartProblem(text);
        UpdateCheckItem();
    });
}

void MainWindow::TellSettingsAtStart() {
    QTimer::singleShot(0, this, [this] {
        if (closed_) return;
        form_->OnTellSettings();
        UpdateCheckItem();
    });
}

void MainWindow::PickFile(const std::string& name) {
    controls_.fileList->PickFile(name);
    controls_.fileList->setFocus();
}

void MainWindow::ConnectEvents() {
    connect(controls_.fileList, &QuizFileList::FileClicked, this,
            [this] { Forward(&MainForm::OnFileSelected); });
    connect(controls_.fileList, &QuizFileList::FileDoubleClicked, this,
            [this] { Forward(&MainForm::OnFileDoubleClicked); });
    connect(controls_.okButton, &QPushButton::clicked, this, [this] { Forward(&MainForm::OnOk); });

    AddFileListMenu();
}

void MainWindow::AddFileListMenu() {
    // Another folder of quizzes, by Ctrl+O anywhere in the window or from the file list's menu;
    // the form heeds it only while a quiz file is chosen.
    auto* openFolder = new QAction(QStringLiteral("フォルダーを開く…"), this);
    openFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(openFolder);
    controls_.fileList->addAction(openFolder);
    controls_.fileList->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(openFolder, &QAction::triggered, this, [this] { Forward(&MainForm::OnOpenFolder); });

    // A teacher makes and checks quiz files here, with no command prompt.
    auto* makeQuiz = new QAction(QStringLiteral("問題ファイルを作る…"), this);
    controls_.fileList->addAction(makeQuiz);
    connect(makeQuiz, &QAction::triggered, this, [this] { Forward(&MainForm::OnMakeQuizFile); });
    checkQuiz_ = new QAction(QStringLiteral("問題ファイルを確かめる"), this);
    controls_.fileList->addAction(checkQuiz_);
    connect(checkQuiz_, &QAction::triggered, this, [this] { Forward(&MainForm::OnCheckQuizFile); });
    connect(controls_.fileList, &QListWidget::itemSelectionChanged, this,
            [this] { UpdateCheckItem(); });
    // The class summary in the browser, where the folder's settings record results.
    resultsSummary_ = new QAction(QStringLiteral("結果のまとめを見る"), this);
    controls_.fileList->addAction(resultsSummary_);
    connect(resultsSummary_, &QAction::triggered, this,
            [this] { Forward(&MainForm::OnShowResultsSummary); });
    UpdateCheckItem();

    // The window has no menu bar; the list's menu is where its version can be asked for.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    controls_.fileList->addAction(separator);
    auto* about = new QAction(QStringLiteral("バージョン情報"), this);
    controls_.fileList->addAction(about);
    connect(about, &QAction::triggered, this, [this] { Forward(&MainForm::OnShowAbout); });
}

void MainWindow::UpdateCheckItem() {
    if (checkQuiz_) checkQuiz_->setEnabled(!closed_ && form_->CanCheckQuizFile());
    if (resultsSummary_) resultsSummary_->setEnabled(!closed_ && form_->CanShowResultsSummary());
}

// Any event may have listed another folder, whose settings decide the summary; and while one is
// handled the form offers neither item, so that a refresh made meanwhile (a stray event, a
// listing) is set right once it ends.
void MainWindow::Forward(void (MainForm::*handler)()) {
    if (closed_) return;
    (form_.get()->*handler)();
    UpdateCheckItem();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOutForm(*this);
}

void MainWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Minimizing and restoring are resizes to the layout, whether or not the size changed.
    if (event->type() == QEvent::WindowStateChange) LayOutForm(*this);
}

void MainWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The native window exists from here on; its first exposure tells when the frame is known.
    if (!frameKnown_ && windowHandle()) windowHandle()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A window manager puts its frame around a new window before the window is mapped, so by the
    // first exposure the frame margins are known (they are 0 where nothing frames the window).
    // The resize of the first showing came before that, and the minimum is kept from here on.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !frameKnown_ &&
        windowHandle()->isExposed()) {
        frameKnown_ = true;
        windowHandle()->removeEventFilter(this);
        LayOutForm(*this);
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program in any phase, also while a quiz file loads or a box is open: the
    // logic learns it when the event pump or the box returns, and nothing more runs.
    closed_ = true;
    event->accept();
    emit Closed();
}

int MainWindow::ToPixelsX(int twips) const { return TwipsToPixels(twips, logicalDpiX()); }
int MainWindow::ToPixelsY(int twips) const { return TwipsToPixels(twips, logicalDpiY()); }
int MainWindow::ToTwipsX(int pixels) const { return PixelsToTwips(pixels, logicalDpiX()); }
int MainWindow::ToTwipsY(int pixels) const { return PixelsToTwips(pixels, logicalDpiY()); }

void MainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(LiteralWindowTitle(caption));
}

bool MainWindow::IsMinimized() const { return isMinimized(); }
// The native window's margins rather than frameGeometry(): the widget learns a new frame only at
// the next move or resize the window system reports, which may come after the first exposure.
QMargins MainWindow::FrameMargins() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

int MainWindow::OuterWidth() const {
    const QMargins frame = FrameMargins();
    return ToTwipsX(frame.left() + width() + frame.right());
}

int MainWindow::OuterHeight() const {
    const QMargins frame = FrameMargins();
    return ToTwipsY(frame.top() + height() + frame.bottom());
}

void MainWindow::SetOuterWidth(int twips) {
    const QMargins frame = FrameMargins();
    resize(std::max(0, ToPixelsX(twips) - frame.left() - frame.right()), height());
}

void MainWindow::SetOuterHeight(int twips) {
    const QMargins frame = FrameMargins();
    resize(width(), std::max(0, ToPixelsY(twips) - frame.top() - frame.bottom()));
}

int MainWindow::ClientWidth() const { return ToTwipsX(width()); }
int MainWindow::ClientHeight() const { return ToTwipsY(height()); }

void MainWindow::Show(Control control) {
    controls_.Of(control)->show();
    if (control == Control::FileList) UpdateCheckItem();
}

void MainWindow::Hide(Control control) { controls_.Of(control)->hide(); }

void MainWindow::Move(Control control, int left, int top, std::optional<int> width,
                      std::optional<int> height) {
    QWidget* widget = controls_.Of(control);
    widget->setGeometry(ToPixelsX(left), ToPixelsY(top),
                        width ? std::max(0, ToPixelsX(*width)) : widget->width(),
                        height ? std::max(0, ToPixelsY(*height)) : widget->height());
}

int MainWindow::Left(Control control) const { return ToTwipsX(controls_.Of(control)->x()); }
int MainWindow::Top(Control control) const { return ToTwipsY(controls_.Of(control)->y()); }
int MainWindow::Width(Control control) const { return ToTwipsX(controls_.Of(control)->width()); }
int MainWindow::Height(Control control) const { return ToTwipsY(controls_.Of(control)->height()); }

void MainWindow::SetFocus(Control control) {
    controls_.Of(control)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetLabelText(const std::string& text) {
    const QString shown = ShownLabelText(text);
    controls_.questionLabel->setText(shown);
    // A screen reader names the answer box by the question it answers, exactly as shown.
    controls_.answerBox->setAccessibleName(shown);
}

void MainWindow::SetAnswerText(const std::string& text) {
    controls_.answerBox->setText(QString::fromStdString(text));
}

std::string MainWindow::AnswerText() const { return controls_.answerBox->text().toStdString(); }

void MainWindow::ClearChoices() { controls_.answerList->clear(); }

void MainWindow::AddChoice(const std::string& text) {
    // The list shows a long answer line shortened to one line, as a title, and its NULs visibly;
    // the pick is judged on the whole line as read, kept beside it.
    controls_.answerList->addItem(ShownListLine(text), QString::fromStdString(text));
    // Qt selects the first item added to an empty list; the student is to make the pick.
    controls_.answerList->setCurrentIndex(-1);
}

std::string MainWindow::SelectedChoice() const {
    const QComboBox& combo = *controls_.answerList;
    return combo.currentIndex() < 0 ? "" : combo.currentData().toString().toStdString();
}

void MainWindow::SetFileNames(const std::vector<std::string>& names) {
    controls_.fileList->SetNames(names);
    UpdateCheckItem();
}

void MainWindow::SelectFileName(const std::string& name) { controls_.fileList->PickFile(name); }

std::string MainWindow::SelectedFileName() const { return controls_.fileList->SelectedFileName(); }

void MainWindow::SetOkEnabled(bool enabled) { controls_.okButton->setEnabled(enabled); }

std::optional<std::string> MainWindow::ChooseFolder(const std::string& startFolder) {
    // The desktop's own folder chooser where it has one (through its portal); Qt's otherwise.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("フォルダーを開く"),
        QFile::decodeName(QByteArray::fromStdString(startFolder)));
    if (closed_ || chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

std::optional<std::string> MainWindow::ChooseQuizSource(const std::string& startFolder) {
    // Excel's "Unicode テキスト" and a GIFT file may both end in .txt; the checker tells them
    // apart by their contents.
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("問題ファイルを作る"),
        QFile::decodeName(QByteArray::fromStdString(startFolder)),
        QStringLiteral("表計算 (*.csv *.tsv *.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;"
                       "すべてのファイル (*)"));
    if (closed_ || chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

bool MainWindow::OpenInBrowser(const std::string& path) {
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

void MainWindow::SetBusyPointer(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The logic does nothing more once either call has said the window is closed, and the window hands
// it no event after closing; should either be asked for all the same, nothing shows, as in the
// Win32 window.
bool MainWindow::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    if (closed_) return false;  // the program is ending
    messageBoxes_.Show(text, title, icon);
    return !closed_;
}

bool MainWindow::ShowReport(const std::string& text, const std::string& title) {
    if (closed_) return false;
    ReportDialog dialog(text, LiteralWindowTitle(title), this);
    dialog.exec();
    return !closed_;
}

void MainWindow::Beep() { QApplication::beep(); }

bool MainWindow::ProcessPendingEvents() {
    if (closed_) return false;
    QCoreApplication::processEvents();
    return !closed_;
}
