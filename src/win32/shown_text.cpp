#include "win32/shown_text.h"

#include <algorithm>

#include "platform/windows/wide_text.h"
#include "play/most_that_fits.h"
#include "quiz/excerpt.h"
#include "win32/message_font.h"
#include "win32/twips.h"

namespace {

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

// Where a message box on the owner's screen may lie, and what it puts around its text. A box
// owned by no window stands at the system's DPI, on the main screen.
class ScreenRoom {
public:
    explicit ScreenRoom(HWND owner)
        : dpi_(std::max<UINT>(owner ? GetDpiForWindow(owner) : GetDpiForSystem(),
                              USER_DEFAULT_SCREEN_DPI)),
          font_(dpi_) {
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

    // Whether the box holding the text lies within the work area, OK and frame included, and
    // how tall the box is.
    BoxMeasure Measure(const std::wstring& text) const {
        const SIZE size = LaidOutSize(text, font_.Handle(), WrapWidth());
        const int height = std::max<int>(size.cy, iconHeight_) + aroundHeight_;
        return {size.cx + aroundWidth_ <= Width() && height <= Height(), height};
    }
    // The height the box may take, and what a line of its text adds.
    BoxRoom Room() const { return {Height(), font_.TextHeight()}; }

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
std::wstring FittedToScreen(const std::string& text, HWND owner) {
    const ScreenRoom room(owner);
    auto shown = [&](std::size_t characters) {
        return Widen(Shortened(text, {characters, kBoxShownLength.lines}));
    };
    const std::size_t upper = std::min(CharacterCount(text), kBoxShownLength.characters);
    std::wstring whole = shown(upper);
    const std::size_t most =
        MostThatFits(upper, room.Measure(whole), room.Room(),
                     [&](std::size_t characters) { return room.Measure(shown(characters)); });
    return most == upper ? whole : shown(most);
}

}  // namespace

std::wstring ShownLabelText(const std::string& utf8) {
    return Widen(VisibleText(Shortened(utf8, kLabelShownLength)));
}

std::wstring ShownTitle(const std::string& utf8) {
    return Widen(VisibleText(Shortened(utf8, kTitleShownLength)));
}

std::wstring ShownBoxText(const std::string& utf8, HWND owner) {
    return FittedToScreen(VisibleText(utf8), owner);
}

std::string WithPathFitted(const std::string& message, const std::string& path, HWND owner) {
    if (path.empty() || message.find(path) == std::string::npos) return message;
    // A path has few places for the box to wrap at, if any: a path as wide as the screen would
    // leave the box only its beginning to show.
    const ScreenRoom room(owner);
    auto withPathOf = [&](std::size_t characters) {
        return WithPathShortened(message, path, characters);
    };
    auto measure = [&](std::size_t characters) {
        return room.Measure(Widen(withPathOf(characters)));
    };
    const std::size_t upper = std::min(CharacterCount(path), kPathShownLength.characters);
    return withPathOf(MostThatFits(upper, measure(upper), room.Room(), measure));
}
