#include "tables/ui/GridFontSpec.h"

#include <cstdlib>

#include "graphics/ui/QtDrawing.h"
#include "platform/SystemInfo.h"
#include "tables/ui/BrowserGridWidget.h"

namespace bw {

namespace {
// Fonts are kept as the screen sees them at zoom 100.
constexpr int kScreenPixelsPerInch = 96;
}  // namespace

TFontSpec GridFontSpec(const TBrowserGridWidget& grid) {
    TFontSpec font;
    font.logFont = ui::LogFontOf(grid.GridFont(), kScreenPixelsPerInch);
    // The settings keep a font only with its size in points.
    font.pointSize = plat::PixelsToPoints(std::abs(font.logFont.height), kScreenPixelsPerInch);
    return font;
}

void SetGridFontSpec(TBrowserGridWidget& grid, const TFontSpec& font) {
    grid.SetGridFont(ui::MakeDrawFont(font, kScreenPixelsPerInch));
}

}  // namespace bw
