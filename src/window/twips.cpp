/*
 * Both conversions round to nearest; at 96 dpi, 100 twips give 7 pixels, which give 105 twips.
 */
#include "window/twips.h"

#include <cmath>

int TwipsToPixels(int twips, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

int PixelsToTwips(int pixels, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi));
}
