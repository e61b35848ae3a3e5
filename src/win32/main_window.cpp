#include "win32/main_window.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/windows/wide_text.h"
#include "play/form_design.h"
#include "play/form_layout.h"
#include "quiz/native_path.h"
#include "win32/control_ids.h"
#include "win32/folder_chooser.h"
#include "win32/message_box_style.h"
#include "win32/report_view.h"
#include "win32/resource_ids.h"
#include "win32/shown_text.h"
#include "win32/twips.h"

namespace {

// Posted to the window to tell the start-up problem once the message loop runs.
constexpr UINT kTellStartProblem = WM_APP + 1;
// Posted after it to tell what the settings file of the folder listed has that cannot be used.
constexpr UINT kTellSettings = WM_APP + 2;

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The system menu's item for the about box; Alt+Space, A chooses it.
constexpr wchar_t kAboutMenuItem[] = L"バージョン情報(&A)";

// A key held down repeats its WM_KEYDOWN with bit 30 of lParam, the key's previous state, set.
bool IsRepeatOfEnter(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
           (message.lParam & (1 << 30)) != 0;
}

int WidthOf(const RECT& rect) { return rect.right - rect.left; }
int HeightOf(const RECT& rect) { return rect.bottom - rect.top; }

// The window's outer size at a DPI when its inside has the design size.
SIZE FirstOuterSize(UINT dpi) {
    RECT outer{0, 0, TwipsToPixels(kDesignClientWidth, static_cast<int>(dpi)),
               TwipsToPixels(kDesignClientHeight, static_cast<int>(dpi))};
    AdjustWindowRectExForDpi(&outer, kWindowStyle, FALSE, 0, dpi);
    return {WidthOf(outer), HeightOf(outer)};
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(read, 0)));
    return Narrow(text);
}

}  // namespace

bool MainWindow::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(BURIMORA_ICON));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(BURIMORA_ICON), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

MainWindow::MainWindow(HINSTANCE instance, const std::string& quizFolder, RandomSource& random) {
    // Made at its first size for the system's DPI, which is the window's unless it opens on a
    // monitor of another: each resize moves every control, at a cost under Wine.
    const SIZE first = FirstOuterSize(GetDpiForSystem());
    const HWND created = CreateWindowExW(0, kMainWindowClass, Widen(kChoosingCaption).c_str(),
                                         kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, first.cx,
                                         first.cy, nullptr, nullptr, instance, this);
    if (!created) {
        // The handle WM_NCCREATE gave may be gone already.
        creationError_ = GetLastError();
        window_ = nullptr;
        return;
    }
    dpi_ = GetDpiForWindow(window_);
    if (dpi_ == 0) dpi_ = USER_DEFAULT_SCREEN_DPI;
    AddAboutToSystemMenu();
    controls_ = std::make_unique<FormControls>(window_);
    if (!controls_->AllCreated()) {
        creationError_ = GetLastError();
        return;
    }
    fileList_ = std::make_unique<QuizFileList>(controls_->fileList);
    folderCommands_ = std::make_unique<FolderCommands>(window_, controls_->fileList);
    ApplyDpi(dpi_);
    SetFirstSize();
    focus_ = controls_->fileList;
    form_ = std::make_unique<MainForm>(*this, random, quizFolder);
    form_->OnLoad();
}

MainWindow::~MainWindow() {
    if (!IsWindow(window_)) return;
    // Nothing may reach this object while the window goes.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK MainWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // Minimizing and restoring are resizes to the layout too.
            if (controls_) LayOutForm(*this);
            return 0;
        case WM_GETMINMAXINFO: {
            // The smallest size the layout keeps, held while the frame is dragged as well.
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {ToPixels(kMinOuterWidth), ToPixels(kMinOuterHeight)};
            return 0;
        }
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_CONTEXTMENU:
            // Asked for the file list; elsewhere (the title bar) the system's own menu.
            if (reinterpret_cast<HWND>(wParam) != controls_->fileList) break;
            OnListMenu(lParam);
            return 0;
        case DM_GETDEFID:
            // Asked by IsDialogMessageW: Enter presses OK (when it is enabled).
            return MAKELRESULT(kOkButtonId, DC_HASDEFID);
        case WM_SETCURSOR:
            // Busy, the pointer is the arrow with the hourglass over the whole inside of the
            // window, controls included: they ask the window before they show their own. The
            // frame keeps its pointers for sizing.
            if (busy_ &&
                (reinterpret_cast<HWND>(wParam) != window_ || LOWORD(lParam) == HTCLIENT)) {
                ::SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
                return TRUE;
            }
            break;
        case WM_SYSCOMMAND:
            // The low four bits are the system's own.
            if ((wParam & 0xFFF0) == kAboutCommand) {
                Forward(&MainForm::OnShowAbout);
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // The focus comes back to the control that had it, as in a dialog.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(window_, focus)) focus_ = focus;
            }
            break;
        case WM_SETFOCUS:
            if (focus_ && IsWindowVisible(focus_)) ::SetFocus(focus_);
            return 0;
        case kTellStartProblem:
            if (!closed_) form_->OnStartProblem(startProblem_);
            return 0;
        case kTellSettings:
            if (!closed_) form_->OnTellSettings();
            return 0;
        case WM_CLOSE:
            // Closing ends the program in any phase, also while a quiz file loads or a box is
            // open (destroying the window takes its box with it): the logic learns it when the
            // event pump or the box returns, and nothing more runs.
            closed_ = true;
            DestroyWindow(window_);
            return 0;
        case WM_DESTROY:
            closed_ = true;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::OnCommand(int id, int code) {
    if (id == kOkButtonId && code == BN_CLICKED) {
        // Enter reaches here too; a disabled OK does nothing.
        if (IsWindowEnabled(controls_->okButton) && IsWindowVisible(controls_->okButton))
            Forward(&MainForm::OnOk);
    } else if (id == kFileListId && code == LBN_SELCHANGE) {
        Forward(&MainForm::OnFileSelected);
    } else if (id == kFileListId && code == LBN_DBLCLK) {
        // The list reports double-clicks on its empty space too; only a file starts a quiz.
        const DWORD position = GetMessagePos();
        // Signed: a screen left of or above the main one has negative coordinates.
        const POINT point{static_cast<short>(LOWORD(position)),
                          static_cast<short>(HIWORD(position))};
        if (fileList_->IsFileAt(point)) Forward(&MainForm::OnFileDoubleClicked);
    }
    if (id == FolderCommands::kOpenFolderCommand) Forward(&MainForm::OnOpenFolder);
    // Escape (IDCANCEL) would close a dialog, and a student would lose the quiz: it does nothing.
}

void MainWindow::OnListMenu(LPARAM where) {
    using ListCommand = FolderCommands::ListCommand;
    switch (folderCommands_->ChosenFromListMenu(where, form_ && form_->CanCheckQuizFile(),
                                                form_ && form_->CanShowResultsSummary())) {
        case ListCommand::OpenFolder:
            return Forward(&MainForm::OnOpenFolder);
        case ListCommand::MakeQuiz:
            return Forward(&MainForm::OnMakeQuizFile);
        case ListCommand::CheckQuiz:
            return Forward(&MainForm::OnCheckQuizFile);
        case ListCommand::ResultsSummary:
            return Forward(&MainForm::OnShowResultsSummary);
        case ListCommand::None:
            return;
    }
}

void MainWindow::Forward(void (MainForm::*handler)()) {
    if (!closed_ && form_) (form_.get()->*handler)();
}

void MainWindow::AddAboutToSystemMenu() {
    // A window without a menu bar offers バージョン情報 in its system menu (Alt+Space).
    HMENU menu = GetSystemMenu(window_, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutCommand, kAboutMenuItem);
}

void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    ApplyDpi(dpi);
    const RECT before = OuterRect();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, WidthOf(suggested),
                 HeightOf(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
    // The controls were put back at their design places; a window whose size stays has not been
    // laid out by the move.
    const RECT after = OuterRect();
    if (WidthOf(before) == WidthOf(after) && HeightOf(before) == HeightOf(after)) LayOutForm(*this);
}

void MainWindow::ApplyDpi(UINT dpi) {
    auto font = std::make_unique<MessageFont>(dpi);
    controls_->PlaceAtDesign(font->Handle(), font->TextHeight(), dpi);
    font_ = std::move(font);  // the old font only goes once no control shows it
}

void MainWindow::SetFirstSize() {
    const SIZE outer = FirstOuterSize(dpi_);
    // A resize lays the window out, keeping the smallest outer size; only a window made at that
    // size already (see the constructor) is laid out here. Each layout moves every control, which
    // under Wine costs milliseconds of the start.
    const RECT before = OuterRect();
    if (WidthOf(before) != outer.cx || HeightOf(before) != outer.cy)
        ResizeOuter(outer.cx, outer.cy);
    const RECT after = OuterRect();
    if (WidthOf(before) == WidthOf(after) && HeightOf(before) == HeightOf(after)) LayOutForm(*this);
}

void MainWindow::PickFile(const std::string& name) {
    if (fileList_->PickFile(name)) Forward(&MainForm::OnFileSelected);
    SetFocus(Control::FileList);
}

void MainWindow::ShowOnScreen() {
    ShowWindow(window_, SW_SHOWDEFAULT);
    UpdateWindow(window_);
}

void MainWindow::TellAtStart(const std::string& problem, const std::string& path) {
    startProblem_ = WithPathFitted(problem, path, window_);
    PostMessageW(window_, kTellStartProblem, 0, 0);
}

void MainWindow::TellSettingsAtStart() { PostMessageW(window_, kTellSettings, 0, 0); }

bool MainWindow::HandleDialogMessage(MSG& message) {
    if (closed_) return false;
    // Only the press that goes down presses OK: the repeats of an Enter held on a box that it
    // closed would answer the question shown next before the student has read it. Dropped before
    // the dialog manager makes them presses of OK (the default button's, or the focused button's).
    if (IsRepeatOfEnter(message) && (message.hwnd == window_ || IsChild(window_, message.hwnd)))
        return true;
    return folderCommands_->TranslateKey(message) || IsDialogMessageW(window_, &message);
}

int MainWindow::ToPixels(int twips) const { return TwipsToPixels(twips, static_cast<int>(dpi_)); }
int MainWindow::ToTwips(int pixels) const { return PixelsToTwips(pixels, static_cast<int>(dpi_)); }

RECT MainWindow::OuterRect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return rect;
}

void MainWindow::ResizeOuter(int widthPixels, int heightPixels) {
    SetWindowPos(window_, nullptr, 0, 0, std::max(0, widthPixels), std::max(0, heightPixels),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT MainWindow::PlaceOf(Control control) const {
    RECT rect{};
    GetWindowRect(controls_->Of(control), &rect);
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// WindowGeometry.

bool MainWindow::IsMinimized() const { return IsIconic(window_); }
int MainWindow::OuterWidth() const { return ToTwips(WidthOf(OuterRect())); }
int MainWindow::OuterHeight() const { return ToTwips(HeightOf(OuterRect())); }
void MainWindow::SetOuterWidth(int twips) { ResizeOuter(ToPixels(twips), HeightOf(OuterRect())); }
void MainWindow::SetOuterHeight(int twips) { ResizeOuter(WidthOf(OuterRect()), ToPixels(twips)); }

int MainWindow::ClientWidth() const {
    RECT client{};
    GetClientRect(window_, &client);
    return ToTwips(client.right);
}

int MainWindow::ClientHeight() const {
    RECT client{};
    GetClientRect(window_, &client);
    return ToTwips(client.bottom);
}

void MainWindow::Move(Control control, int left, int top, std::optional<int> width,
                      std::optional<int> height) {
    const RECT place = PlaceOf(control);
    const int widthPixels = width ? std::max(0, ToPixels(*width)) : WidthOf(place);
    int heightPixels = height ? std::max(0, ToPixels(*height)) : HeightOf(place);
    // A drop-down list is given the height of its box and its open list together.
    if (control == Control::AnswerList) heightPixels = controls_->DroppedHeight();
    SetWindowPos(controls_->Of(control), nullptr, ToPixels(left), ToPixels(top), widthPixels,
                 heightPixels, SWP_NOZORDER | SWP_NOACTIVATE);
}

int MainWindow::Left(Control control) const { return ToTwips(PlaceOf(control).left); }
int MainWindow::Top(Control control) const { return ToTwips(PlaceOf(control).top); }
int MainWindow::Width(Control control) const { return ToTwips(WidthOf(PlaceOf(control))); }
int MainWindow::Height(Control control) const { return ToTwips(HeightOf(PlaceOf(control))); }

// WindowOperations.

void MainWindow::SetCaption(const std::string& caption) {
    SetWindowTextW(window_, ShownTitle(caption).c_str());
}

void MainWindow::Show(Control control) { ShowWindow(controls_->Of(control), SW_SHOW); }
void MainWindow::Hide(Control control) { ShowWindow(controls_->Of(control), SW_HIDE); }

void MainWindow::SetFocus(Control control) {
    focus_ = controls_->Of(control);
    ::SetFocus(focus_);
}

void MainWindow::SetLabelText(const std::string& text) {
    const std::wstring shown = ShownLabelText(text);
    SetWindowTextW(controls_->questionLabel, shown.c_str());
    // A screen reader names the answer box by the question it answers.
    controls_->NameByQuestion(shown);
}

void MainWindow::SetAnswerText(const std::string& text) {
    SetWindowTextW(controls_->answerBox, Widen(text).c_str());
}

std::string MainWindow::AnswerText() const { return WindowText(controls_->answerBox); }

void MainWindow::ClearChoices() {
    SendMessageW(controls_->answerList, CB_RESETCONTENT, 0, 0);
    choices_.clear();
}

void MainWindow::AddChoice(const std::string& text) {
    // The list shows a long answer line shortened to one line; the pick is judged on the whole
    // line, kept beside it.
    const std::wstring shown = ShownTitle(text);
    SendMessageW(controls_->answerList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    choices_.push_back(text);
    // The student is to make the pick.
    SendMessageW(controls_->answerList, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

std::string MainWindow::SelectedChoice() const {
    const LRESULT row = SendMessageW(controls_->answerList, CB_GETCURSEL, 0, 0);
    if (row < 0 || static_cast<std::size_t>(row) >= choices_.size()) return "";
    return choices_[static_cast<std::size_t>(row)];
}

void MainWindow::SetFileNames(const std::vector<std::string>& names) { fileList_->SetNames(names); }

std::string MainWindow::SelectedFileName() const { return fileList_->SelectedFileName(); }

void MainWindow::SelectFileName(const std::string& name) { fileList_->PickFile(name); }

void MainWindow::SetOkEnabled(bool enabled) { EnableWindow(controls_->okButton, enabled); }

std::optional<std::string> MainWindow::ChooseFolder(const std::string& startFolder) {
    if (closed_) return std::nullopt;
    const std::optional<std::wstring> chosen =
        ChooseFolderBySystem(window_, PathFromUtf8(startFolder).native());
    // Closing the window takes the chooser with it.
    if (closed_ || !chosen) return std::nullopt;
    return Utf8FromPath(*chosen);
}

std::optional<std::string> MainWindow::ChooseQuizSource(const std::string& startFolder) {
    if (closed_) return std::nullopt;
    const std::optional<std::wstring> chosen =
        ChooseQuizSourceBySystem(window_, PathFromUtf8(startFolder).native());
    if (closed_ || !chosen) return std::nullopt;
    return Utf8FromPath(*chosen);
}

bool MainWindow::OpenInBrowser(const std::string& path) {
    if (closed_) return false;
    const std::wstring page = PathFromUtf8(path).native();
    if (pageOpener_) return pageOpener_(page);
    // Above 32 is success; the browser goes on by itself.
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(window_, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return opened > 32;
}

void MainWindow::SetBusyPointer(bool busy) {
    busy_ = busy;
    ShowPointerAfresh();
}

void MainWindow::ShowPointerAfresh() {
    // The pointer changes where it stands, as if the mouse had moved, when it stands on the
    // window; elsewhere it is another window's to choose.
    POINT point{};
    if (!GetCursorPos(&point)) return;
    HWND under = WindowFromPoint(point);
    if (under != window_ && !IsChild(window_, under)) return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                 MAKELPARAM(hit, WM_MOUSEMOVE));
}

void MainWindow::Beep() { MessageBeep(MB_OK); }

// The logic does nothing more once either call has said the window is closed, and the window hands
// it no event after closing; should either be asked for all the same, nothing shows, as in the Qt
// window.
bool MainWindow::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    if (closed_) return false;  // the program is ending
    // Owned by the window, which stays disabled while the box is open.
    MessageBoxW(window_, ShownBoxText(text, window_).c_str(), ShownTitle(title).c_str(),
                MB_OK | MessageBoxIconStyle(icon));
    return !closed_;
}

bool MainWindow::ShowReport(const std::string& text, const std::string& title) {
    if (closed_) return false;
    ShowReportView(window_, text, title);
    return !closed_;
}

bool MainWindow::ProcessPendingEvents() {
    if (closed_) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The program's own loop is to see it too.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!HandleDialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return !closed_;
}
