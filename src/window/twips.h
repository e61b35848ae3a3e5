#pragma once

// The quiz logic measures the window in twips, 1440 to the inch. A widget's logical DPI says how
// many of its pixels make an inch, so the same twips give the same look at 96 dpi and at 200 %.
inline constexpr int kTwipsPerInch = 1440;

int TwipsToPixels(int twips, int dpi);
int PixelsToTwips(int pixels, int dpi);
