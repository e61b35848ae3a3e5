#include "win32/report_view.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/windows/wide_text.h"
#include "win32/message_font.h"
#include "win32/shown_text.h"

namespace {

constexpr int kLabelId = 100;
constexpr int kTextId = 101;

// What the dialog shows, handed to its procedure.
struct Report {
    std::wstring text;
    std::wstring title;
    std::unique_ptr<MessageFont> font;
};

// The dialog's template, made in memory: the window is also made in programs without the
// program's resources (its tests). Sizes are in dialog units; the dialog sizes itself to the
// screen once it is made.
class DialogTemplate {
public:
    DialogTemplate() {
        DLGTEMPLATE dialog{};
        dialog.style =
            DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        dialog.cdit = 3;
        dialog.cx = 320;
        dialog.cy = 200;
        Append(&dialog, sizeof dialog);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the dialog class
        AppendText(L"");      // the title, set later
        words_.push_back(9);
        AppendText(L"MS Shell Dlg");
        AddItem(WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kLabelId, 0x0082);
        AddItem(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                    ES_READONLY | ES_AUTOVSCROLL,
                kTextId, 0x0081);
        AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, 0x0080, L"OK");
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Append(const void* bytes, std::size_t size) {
        const auto* words = static_cast<const WORD*>(bytes);
        words_.insert(words_.end(), words, words + size / sizeof(WORD));
    }
    void AppendText(const wchar_t* text) {
        for (; *text; ++text) words_.push_back(static_cast<WORD>(*text));
        words_.push_back(0);
    }
    // An item of a predefined class (0x0080 button, 0x0081 edit, 0x0082 static); placed later.
    void AddItem(DWORD style, int id, WORD kind, const wchar_t* text = L"") {
        if (words_.size() % 2) words_.push_back(0);  // items start on a DWORD
        DLGITEMTEMPLATE item{};
        item.style = style;
        item.cx = 10;
        item.cy = 10;
        item.id = static_cast<WORD>(id);
        Append(&item, sizeof item);
        words_.push_back(0xFFFF);
        words_.push_back(kind);
        AppendText(text);
        words_.push_back(0);  // no creation data
    }

    std::vector<WORD> words_;
};

// The edit control wants CR LF between lines.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) lines += L'\r';
        lines += text[i];
    }
    return lines;
}

void LayOut(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    const UINT dpi = GetDpiForWindow(dialog);
    const int margin = MulDiv(10, dpi, USER_DEFAULT_SCREEN_DPI);
    const int label = MulDiv(20, dpi, USER_DEFAULT_SCREEN_DPI);
    const int buttonWidth = MulDiv(88, dpi, USER_DEFAULT_SCREEN_DPI);
    const int buttonHeight = MulDiv(26, dpi, USER_DEFAULT_SCREEN_DPI);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    const int textHeight =
        std::max(0, static_cast<int>(client.bottom) - 3 * margin - label - buttonHeight);
    MoveWindow(GetDlgItem(dialog, kLabelId), margin, margin, width, label, TRUE);
    MoveWindow(GetDlgItem(dialog, kTextId), margin, margin + label, width, textHeight, TRUE);
    MoveWindow(GetDlgItem(dialog, IDOK), client.right - margin - buttonWidth,
               client.bottom - margin - buttonHeight, buttonWidth, buttonHeight, TRUE);
}

// Two thirds of the owner's screen, centred over it.
void PlaceOverOwner(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    const int width = (work.right - work.left) * 2 / 3;
    const int height = (work.bottom - work.top) * 2 / 3;
    RECT over = work;
    if (owner) GetWindowRect(owner, &over);
    int left = (over.left + over.right - width) / 2;
    int top = (over.top + over.bottom - height) / 2;
    left = std::clamp(left, static_cast<int>(work.left), static_cast<int>(work.right) - width);
    top = std::clamp(top, static_cast<int>(work.top), static_cast<int>(work.bottom) - height);
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER);
}

void Initialize(HWND dialog, Report& report) {
    SetWindowTextW(dialog, report.title.c_str());
    report.font = std::make_unique<MessageFont>(GetDpiForWindow(dialog));
    for (int id : {kLabelId, kTextId, static_cast<int>(IDOK)})
        SendDlgItemMessageW(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(report.font->Handle()),
                            FALSE);
    SetDlgItemTextW(dialog, kLabelId, report.title.c_str());
    HWND text = GetDlgItem(dialog, kTextId);
    // No limit to what the report may hold (the default is some 32,000 characters).
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(text, report.text.c_str());
    PlaceOverOwner(dialog);
    LayOut(dialog);
    SetFocus(text);
    // The report is read from its beginning, with nothing selected.
    SendMessageW(text, EM_SETSEL, 0, 0);
}

INT_PTR CALLBACK ReportProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Initialize(dialog, *reinterpret_cast<Report*>(lParam));
            return FALSE;  // the focus is set
        case WM_SIZE:
            LayOut(dialog);
            return TRUE;
        case WM_COMMAND:
            // OK, Enter (the edit takes no Enter of its own) and Escape.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            break;
    }
    return FALSE;
}

}  // namespace

void ShowReportView(HWND owner, const std::string& text, const std::string& title) {
    Report report{WithCrLf(Widen(text)), ShownTitle(title), nullptr};
    const DialogTemplate form;
    DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                            form.Get(), owner, ReportProcedure, reinterpret_cast<LPARAM>(&report));
}
