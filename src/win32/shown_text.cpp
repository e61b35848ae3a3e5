#include "win32/shown_text.h"

#include <algorithm>

#include "win32/message_font.h"
#include "win32/twips.h"
#include "win32/wide_text.h"

namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// How many characters of the last line a shortened text keeps: enough for "(32767点)" and for
// "\"でした。".
constexpr std::size_t kKeptEnd = 16;

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Moves a cut off the middle of a surrogate pair: back, or with `after`, forward.
std::size_t CharacterBoundary(const std::wstring& text, std::size_t position, bool after) {
    if (position == 0 || position >= text.size() || !IsLowSurrogate(text[position]))
        return position;
    return after ? position + 1 : position - 1;
}

// Where the text is to be cut so that at most `most` of it remains; its length if it is within.
std::size_t CutPosition(const std::wstring& text, ShownLength most) {
    const std::size_t cut = std::min(most.characters, text.size());
    std::size_t lineBreak = std::wstring::npos;
    for (std::size_t breaks = 0; breaks < most.lines; ++breaks) {
        lineBreak = text.find(L'\n', lineBreak + 1);
        if (lineBreak == std::wstring::npos || lineBreak >= cut) return cut;
    }
    // The line break that would begin one line too many, with the CR before it.
    return lineBreak > 0 && text[lineBreak - 1] == L'\r' ? lineBreak - 1 : lineBreak;
}

std::wstring KeptEnd(const std::wstring& text) {
    const std::size_t lastBreak = text.rfind(L'\n');
    const std::size_t lineStart = lastBreak == std::wstring::npos ? 0 : lastBreak + 1;
    const std::size_t start = std::max(lineStart, text.size() - std::min(text.size(), kKeptEnd));
    return text.substr(CharacterBoundary(text, start, true));
}

// The height in pixels of the text drawn in `font`, wrapped at `width`, as a box wraps it.
int WrappedHeight(const std::wstring& text, HFONT font, int width) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT bounds{0, 0, width, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return bounds.bottom - bounds.top;
}

// As much of the text as a message box shows on the owner's screen with its title, icon and OK
// button: shortened until it is no higher than the screen leaves room for, wrapped at a third of
// the screen's width (boxes are wider, so they wrap it into fewer lines).
std::wstring FittedToScreen(const std::wstring& text, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const UINT dpi = std::max<UINT>(GetDpiForWindow(owner), USER_DEFAULT_SCREEN_DPI);
    const MessageFont font(dpi);
    const int lineHeight = std::max(font.TextHeight(), 1);
    const int room = std::max<int>(monitor.rcWork.bottom - monitor.rcWork.top - PixelsAt(200, dpi),
                                   4 * lineHeight);
    const int width =
        std::max<int>((monitor.rcWork.right - monitor.rcWork.left) / 3, PixelsAt(200, dpi));
    // No more lines than fit, and no more characters than those lines hold at one per line
    // height (the width of a kanji); then shorter still while the text is too high.
    const std::size_t lines = static_cast<std::size_t>(room / lineHeight);
    ShownLength most{lines * static_cast<std::size_t>(std::max(width / lineHeight, 1)), lines};
    std::wstring shown = Shortened(text, most);
    while (most.characters > 40 && WrappedHeight(shown, font.Handle(), width) > room) {
        most.characters = most.characters * 3 / 4;
        shown = Shortened(text, most);
    }
    return shown;
}

}  // namespace

std::wstring Shortened(const std::wstring& text, ShownLength most) {
    if (CutPosition(text, most) >= text.size()) return text;
    const std::wstring end = KeptEnd(text);
    const std::size_t room =
        most.characters > end.size() + 1 ? most.characters - end.size() - 1 : 0;
    const std::size_t cut = CharacterBoundary(text, CutPosition(text, {room, most.lines}), false);
    return text.substr(0, cut) + kEllipsis + end;
}

std::wstring ShownLabelText(const std::string& utf8) {
    return Shortened(Widen(utf8), kLabelShownLength);
}

std::wstring ShownTitle(const std::string& utf8) {
    return Shortened(Widen(utf8), kTitleShownLength);
}

std::wstring ShownBoxText(const std::string& utf8, HWND owner) {
    return FittedToScreen(Widen(utf8), owner);
}
