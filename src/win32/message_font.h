#pragma once

#include "win32/windows_api.h"

// The font the system gives message boxes, at one DPI: what the controls of a small native
// window show their texts in, so that they read like the rest of the desktop.
class MessageFont {
public:
    explicit MessageFont(UINT dpi);
    ~MessageFont();
    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

    HFONT Handle() const { return font_; }
    // The height of a line of text in pixels, its leading left out.
    int TextHeight() const { return textHeight_; }

private:
    HFONT font_;
    int textHeight_;
};
