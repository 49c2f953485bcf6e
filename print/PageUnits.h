#pragma once
// Conversions of page rectangles between twips, the page-setup dialog's units and
// printer pixels. Every scaling rounds half away from zero.
#include "core/settings/IntRect.h"

namespace bw {

void ScaleRect(TIntRect& r, int num, int den);
void ScaleRectXY(TIntRect& r, int numX, int denX, int numY, int denY);
// Each value to the nearest multiple of 10, halves away from zero.
void RoundRectToTens(TIntRect& r);
// Page-setup units are hundredths of millimetres when metric, else thousandths of inches.
void PageSetupUnitsToTwips(TIntRect& r, bool metric);
void TwipsToPageSetupUnits(TIntRect& r, bool metric);

}  // namespace bw
