#pragma once

// The quiz logic measures the window in twips, 1440 to the inch. A window's DPI says how many of
// its pixels make an inch, so the same twips give the same look at 96 dpi and at 200 %. Both
// windows convert here, so that they round alike: halves away from zero.
inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, int dpi);
int PixelsToTwips(int pixels, int dpi);
