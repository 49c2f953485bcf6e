#pragma once
// A grid widget's font as the settings keep it: the logical font at zoom 100 on the
// screen, with its size in points.
#include "core/settings/FontSpec.h"

namespace bw {

class TBrowserGridWidget;

TFontSpec GridFontSpec(const TBrowserGridWidget& grid);
void SetGridFontSpec(TBrowserGridWidget& grid, const TFontSpec& font);

}  // namespace bw
