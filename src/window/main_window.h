#pragma once

#include <QAction>
#include <QDialog>
#include <memory>
#include <string>

#include "play/main_form.h"
#include "play/random_source.h"
#include "play/start_up.h"
#include "play/window_geometry.h"
#include "play/window_operations.h"
#include "window/composition_guard.h"
#include "window/form_controls.h"
#include "window/held_enter_guard.h"
#include "window/message_box.h"

// The program's one window. It carries out the quiz logic's window operations on real widgets
// and hands every event of its own to the MainForm it owns. A dialog, because only a dialog
// gives Enter to its default button from the answer box and the closed list while leaving Enter
// in an open list to pick.
class MainWindow : public QDialog,
                   public WindowOperations,
                   public WindowGeometry,
                   public StartingWindow {
    Q_OBJECT

public:
    // Lists the quiz files of `quizFolder` (its bytes as the file system spells them) and draws
    // the asking order and the answer lists' order from `random`.
    MainWindow(const std::string& quizFolder, RandomSource& random);
    ~MainWindow() override;

    const MainForm& Form() const { return *form_; }
    bool IsClosed() const { return closed_; }

    // StartingWindow. PickFile also gives the list the focus: Enter starts the file.
    void PickFile(const std::string& name) override;
    void ShowOnScreen() override { show(); }
    void TellAtStart(const std::string& problem, const std::string& path) override;
    void TellSettingsAtStart() override;

    // WindowOperations.
    void SetCaption(const std::string& caption) override;
    void Show(Control control) override;
    void Hide(Control control) override;
    void SetFocus(Control control) override;
    void SetLabelText(const std::string& text) override;
    void SetAnswerText(const std::string& text) override;
    std::string AnswerText() const override;
    void ClearChoices() override;
    void AddChoice(const std::string& text) override;
    std::string SelectedChoice() const override;
    void SetFileNames(const std::vector<std::string>& names) override;
    std::string SelectedFileName() const override;
    void SelectFileName(const std::string& name) override;
    void SetOkEnabled(bool enabled) override;
    std::optional<std::string> ChooseFolder(const std::string& startFolder) override;
    std::optional<std::string> ChooseQuizSource(const std::string& startFolder) override;
    bool OpenInBrowser(const std::string& path) override;
    void SetBusyPointer(bool busy) override;
    void Beep() override;
    bool ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool ShowReport(const std::string& text, const std::string& title) override;
    bool ProcessPendingEvents() override;

    // WindowGeometry.
    bool IsMinimized() const override;
    bool IsOuterSizeKnown() const override { return frameKnown_; }
    int OuterWidth() const override;
    int OuterHeight() const override;
    void SetOuterWidth(int twips) override;
    void SetOuterHeight(int twips) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Move(Control control, int left, int top, std::optional<int> width,
              std::optional<int> height) override;
    int Left(Control control) const override;
    int Top(Control control) const override;
    int Width(Control control) const override;
    int Height(Control control) const override;

public slots:
    // Escape would close a dialog, and a student would lose the quiz: nothing rejects this window.
    void reject() override {}

signals:
    // The window has been closed; the program is to end.
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int ToPixelsX(int twips) const;
    int ToPixelsY(int twips) const;
    int ToTwipsX(int pixels) const;
    int ToTwipsY(int pixels) const;
    // The window manager's frame around the client area, in the widget's pixels.
    QMargins FrameMargins() const;
    void ConnectEvents();
    // The file list's menu: another folder, the quiz files made and checked, the class summary, the
    // about box.
    void AddFileListMenu();
    // The check is offered only when the form has a picked file to check, the summary only when
    // the listed folder records results.
    void UpdateCheckItem();
    // Hands an event to the form, unless the window has been closed: the program is then ending
    // and nothing more may run.
    void Forward(void (MainForm::*handler)());

    FormControls controls_;
    CompositionGuard compositionGuard_;
    HeldEnterGuard heldEnterGuard_;
    MessageBoxes messageBoxes_;
    std::unique_ptr<MainForm> form_;
    QAction* checkQuiz_ = nullptr;
    QAction* resultsSummary_ = nullptr;
    bool busy_ = false;
    bool closed_ = false;
    // Set once the window has first been exposed, by which time a window manager has framed it.
    bool frameKnown_ = false;
};
