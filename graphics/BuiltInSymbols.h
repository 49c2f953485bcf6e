#pragma once
// The symbols every symbol list starts with: the arrows 1 to 10 and the pictures of the
// section shapes, 11 to 24. The section library's start-up registers both through
// RegisterSectionSymbols; the section library itself cannot reach the symbol list.
namespace bw {

class TSymbolList;

// Symbols 1 to 10, placed by their top-left corner.
int RegisterBuiltInSymbols(TSymbolList& list);
// Symbol 11 is the picture of an unknown shape and symbols 12 onwards those of the shape
// kinds in order (shape kind k is symbol k + 11), the last of them the unknown one again.
int RegisterSectionShapeIcons(TSymbolList& list);
// RegisterBuiltInSymbols, then RegisterSectionShapeIcons.
int RegisterSectionSymbols(TSymbolList& list);

}  // namespace bw
