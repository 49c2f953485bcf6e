#include "graphics/BuiltInSymbols.h"

#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"
#include "resources/symbols/SymbolIds.h"

namespace bw {

namespace {

constexpr int kFirstArrow = 1;
constexpr int kArrowCount = 10;
constexpr int kUnknownShapeIcon = 11;

}  // namespace

int RegisterBuiltInSymbols(TSymbolList& list) {
    return RegisterHexSymbols(list, kFirstArrow, sym::BuiltInArrows, kArrowCount);
}

int RegisterSectionShapeIcons(TSymbolList& list) {
    const int cells = SymbolBitmapCells(bmp::SectionShapes);
    int all = RegisterStripSymbol(list, kUnknownShapeIcon, bmp::SectionShapes, cells);
    for (int k = 1; k <= cells; ++k) all &= RegisterStripSymbol(list, kUnknownShapeIcon + k, bmp::SectionShapes, k);
    return all;
}

int RegisterSectionSymbols(TSymbolList& list) {
    const int arrows = RegisterBuiltInSymbols(list);
    return RegisterSectionShapeIcons(list) & arrows;
}

}  // namespace bw
