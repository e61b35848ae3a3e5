#include "win32/shown_text.h"

#include <algorithm>

#include "platform/windows/wide_text.h"
#include "play/most_that_fits.h"
#include "quiz/excerpt.h"
#include "win32/message_font.h"
#include "win32/twips.h"

namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// How many characters of the last line a shortened text keeps: enough for "(32767点)" and for
// "\"でした。".
constexpr std::size_t kKeptEnd = 16;

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Moves a cut off the middle of a surrogate pair or of a CR LF line break: back, or with
// `after`, forward. A lone CR left at a cut would show as a line break of its own.
std::size_t CharacterBoundary(const std::wstring& text, std::size_t position, bool after) {
    if (position == 0 || position >= text.size()) return position;
    const bool inPair = IsLowSurrogate(text[position]);
    const bool inLineBreak = text[position] == L'\n' && text[position - 1] == L'\r';
    if (!inPair && !inLineBreak) return position;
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

// A text's size in pixels drawn in `font` and wrapped at `width`, as a message box lays it out:
// lines break between words only, so a word wider than `width` makes the text wider.
SIZE LaidOutSize(const std::wstring& text, HFONT font, int width) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT bounds{0, 0, width, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Where a message box on the owner's screen may lie, and what it puts around its text.
class BoxRoom {
public:
    explicit BoxRoom(HWND owner)
        : dpi_(std::max<UINT>(GetDpiForWindow(owner), USER_DEFAULT_SCREEN_DPI)), font_(dpi_) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
        work_ = monitor.rcWork;
        RECT frame{};
        AdjustWindowRectExForDpi(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, FALSE,
                                 WS_EX_DLGMODALFRAME, dpi_);
        // The frame and title bar; the icon and the margins beside the text; the icon's
        // height, or the text's, then the OK button and the margins around it below.
        aroundWidth_ = frame.right - frame.left + GetSystemMetricsForDpi(SM_CXICON, dpi_) +
                       PixelsAt(kSideMargins, dpi_);
        aroundHeight_ = frame.bottom - frame.top + PixelsAt(kButtonRowAndMargins, dpi_);
        iconHeight_ = GetSystemMetricsForDpi(SM_CYICON, dpi_);
    }

    // Whether the box holding the text lies within the work area, OK and frame included.
    bool Holds(const std::wstring& text) const {
        const SIZE size = LaidOutSize(text, font_.Handle(), WrapWidth());
        return size.cx + aroundWidth_ <= Width() &&
               std::max<int>(size.cy, iconHeight_) + aroundHeight_ <= Height();
    }

private:
    // Generous for every system's boxes: room is better left over than missing.
    static constexpr int kSideMargins = 80;
    static constexpr int kButtonRowAndMargins = 110;
    static constexpr int kNarrowestWrap = 240;

    int Width() const { return work_.right - work_.left; }
    int Height() const { return work_.bottom - work_.top; }
    // A system box wraps its text at a width of its own choosing, wider than this: wrapped
    // here, the text is at least as high as the box makes it.
    int WrapWidth() const { return std::min(Width() / 3, PixelsAt(kNarrowestWrap, dpi_)); }

    UINT dpi_;
    MessageFont font_;
    RECT work_{};
    int aroundWidth_ = 0;
    int aroundHeight_ = 0;
    int iconHeight_ = 0;
};

// As much of the text as a message box shows on the owner's screen with its frame, icon and OK
// button.
std::wstring FittedToScreen(const std::wstring& text, HWND owner) {
    const BoxRoom room(owner);
    auto shown = [&](std::size_t characters) {
        return Shortened(text, {characters, kBoxShownLength.lines});
    };
    return shown(
        MostThatFits(std::min(text.size(), kBoxShownLength.characters),
                     [&](std::size_t characters) { return room.Holds(shown(characters)); }));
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
    return Shortened(Widen(VisibleText(utf8)), kLabelShownLength);
}

std::wstring ShownTitle(const std::string& utf8) {
    return Shortened(Widen(VisibleText(utf8)), kTitleShownLength);
}

std::wstring ShownBoxText(const std::string& utf8, HWND owner) {
    return FittedToScreen(Widen(VisibleText(utf8)), owner);
}

std::string WithPathFitted(const std::string& message, const std::string& path, HWND owner) {
    const std::size_t at = path.empty() ? std::string::npos : message.find(path);
    if (at == std::string::npos) return message;
    const std::wstring whole = Widen(path);
    auto withPathOf = [&](std::size_t characters) {
        std::string text = message;
        const std::wstring shown = Shortened(whole, {characters, kPathShownLength.lines});
        return text.replace(at, path.size(), Narrow(shown));
    };
    // A path has few places for the box to wrap at, if any: a path as wide as the screen would
    // leave the box only its beginning to show.
    const BoxRoom room(owner);
    return withPathOf(MostThatFits(
        std::min(whole.size(), kPathShownLength.characters),
        [&](std::size_t characters) { return room.Holds(Widen(withPathOf(characters))); }));
}
