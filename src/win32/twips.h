#pragma once

#include "win32/windows_api.h"

#include "play/twips.h"

// A length given in pixels at 100 % (96 dpi), at `dpi`.
inline int PixelsAt(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
