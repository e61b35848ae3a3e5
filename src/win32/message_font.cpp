/*
 * Looks up the system's message box font for a DPI, creates it and measures its line height once,
 * at construction. The handle lives as long as its MessageFont, so controls must be given another
 * font before that goes.
 */
#include "win32/message_font.h"

namespace {

LOGFONTW MessageLogFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    // Before Windows 10 there is only the system's own DPI, which the window then has as well.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    return metrics.lfMessageFont;
}

int MeasureTextHeight(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    // A font still selected into a device context cannot be deleted.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

}  // namespace

MessageFont::MessageFont(UINT dpi) {
    const LOGFONTW logFont = MessageLogFont(dpi);
    font_ = CreateFontIndirectW(&logFont);
    // A stock font stands in when creation fails; the destructor's DeleteObject does it no harm.
    if (!font_) font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    textHeight_ = MeasureTextHeight(font_);
}

MessageFont::~MessageFont() { DeleteObject(font_); }
