#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "play/random_source.h"
#include "play/start_up.h"
#include "play/window_geometry.h"
#include "play/window_operations.h"
#include "win32/folder_commands.h"
#include "win32/form_controls.h"
#include "win32/message_font.h"
#include "win32/quiz_file_list.h"
#include "win32/windows_api.h"

// The program's one window, made of the system's own controls. It carries out the quiz logic's
// window operations on them and hands every event of its own to the MainForm it owns. Its keys
// are handled as a dialog's (IsDialogMessageW): Tab moves between the controls, and Enter presses
// OK from the file list, the answer box and the closed answer list, while in an open list it only
// picks.
class MainWindow : public WindowOperations, public WindowGeometry, public StartingWindow {
public:
    // Lists the quiz files of `quizFolder` and draws the asking order and the answer lists' order
    // from `random`. The window is created hidden.
    MainWindow(HINSTANCE instance, const std::string& quizFolder, RandomSource& random);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    static bool RegisterWindowClass(HINSTANCE instance);

    // Takes the place of the system's browser (ShellExecuteW) for the pages OpenInBrowser is
    // given: for a test in the window's own process, where Wine would start its own browser.
    using PageOpener = std::function<bool(const std::wstring& page)>;
    void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

    HWND Handle() const { return window_; }
    bool IsClosed() const { return closed_; }
    // False when the system could not make the window or one of its controls (out of resources);
    // the window then does nothing, and CreationError() gives the system's error.
    bool IsCreated() const { return form_ != nullptr; }
    unsigned long CreationError() const { return creationError_; }
    // StartingWindow. PickFile also gives the list the focus: Enter starts the file. The window
    // shows as the program was asked to start (minimized, say, from a shortcut).
    void PickFile(const std::string& name) override;
    void ShowOnScreen() override;
    void TellAtStart(const std::string& problem, const std::string& path) override;
    void TellSettingsAtStart() override;
    // Handles a message taken from the queue as a dialog handles its keys; false when it is not
    // one of them and is to be dispatched as usual.
    bool HandleDialogMessage(MSG& message);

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

    // WindowGeometry. The frame is the system's, known from the start.
    bool IsMinimized() const override;
    bool IsOuterSizeKnown() const override { return true; }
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

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);
    // The file list's context menu, asked for at `where`; the command chosen goes to the form.
    void OnListMenu(LPARAM where);
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    void AddAboutToSystemMenu();
    // Has the pointer looked up again where it stands, after the window became busy or idle.
    void ShowPointerAfresh();
    // Gives the window its first size: the design's client area, within the smallest outer size.
    void SetFirstSize();
    // Takes the message font at the window's DPI and puts the controls at their design places.
    void ApplyDpi(UINT dpi);
    // The control's place in the window's client area, in pixels.
    RECT PlaceOf(Control control) const;
    RECT OuterRect() const;
    void ResizeOuter(int widthPixels, int heightPixels);
    // Hands an event to the form, unless the window has been closed: the program is then ending
    // and nothing more may run.
    void Forward(void (MainForm::*handler)());

    int ToPixels(int twips) const;
    int ToTwips(int pixels) const;

    HWND window_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<MessageFont> font_;
    std::unique_ptr<FormControls> controls_;
    std::unique_ptr<QuizFileList> fileList_;
    std::unique_ptr<FolderCommands> folderCommands_;
    std::unique_ptr<MainForm> form_;
    // The answer lines as the list offers them, whole, by row.
    std::vector<std::string> choices_;
    // The control that had the focus when the window was last deactivated.
    HWND focus_ = nullptr;
    std::string startProblem_;
    bool busy_ = false;
    PageOpener pageOpener_;
    bool closed_ = false;
    unsigned long creationError_ = 0;
};
