#pragma once

#include "win32/windows_api.h"

// The quiz logic measures the window in twips, 1440 to the inch. The window's DPI says how many
// of its pixels make an inch, so the same twips give the same look at 100 % and at 150 %.
inline constexpr int kTwipsPerInch = 1440;

// MulDiv rounds halves away from zero, as the Qt window's conversion does.
inline int TwipsToPixels(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch);
}
inline int PixelsToTwips(int pixels, UINT dpi) {
    return MulDiv(pixels, kTwipsPerInch, static_cast<int>(dpi));
}
// A length given in pixels at 100 % (96 dpi), at `dpi`.
inline int PixelsAt(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
