#include "play/twips.h"

namespace {

// numerator / denominator rounded to the nearest whole number, halves away from zero; the
// denominator is positive. In 64 bits, so that no product of twips and DPI overflows.
int DivideRounded(long long numerator, long long denominator) {
    const long long half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator
                                           : -((-numerator + half) / denominator));
}

}  // namespace

int TwipsToPixels(int twips, int dpi) {
    return DivideRounded(static_cast<long long>(twips) * dpi, kTwipsPerInch);
}

int PixelsToTwips(int pixels, int dpi) {
    return DivideRounded(static_cast<long long>(pixels) * kTwipsPerInch, dpi);
}
