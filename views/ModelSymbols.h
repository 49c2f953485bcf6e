#pragma once
// The model windows' symbols, 26 to 364: supports, springs, prescribed displacements
// and rotations, member markers and the single pictures of the windows' tools.
//
// Numbers 26 to 228 and 315 to 364 form groups of 17: group g owns 25 + 17g + d for d = 1
// to 16, and 25 + 17g itself stays without a picture. In a group whose picture turns, d
// counts steps of 22.5 degrees clockwise from upright (d = 1), so d = 5 is turned to the
// right, 9 upside down and 13 to the left. Numbers 229 to 313 are single symbols.
namespace bw {

class TSymbolList;

// The number of orientation d (1 to 16) of group g.
constexpr int GroupSymbol(int group, int d) { return 25 + 17 * group + d; }

// The model windows' registration hook: the section library's symbols (1 to 24), then
// the blocks below in order. 1 when every symbol was defined.
int RegisterModelSymbols(TSymbolList& list);

// Groups 0 and 1, roller supports; 2 and 3, guided rollers.
int RegisterRollerSymbols(TSymbolList& list);
// Groups 4 and 5, translational springs; 6 and 7, prescribed displacements.
int RegisterSpringSymbols(TSymbolList& list);
// Groups 8 and 9, prescribed displacements; 10 and 11, prescribed rotations.
int RegisterArrowSymbols(TSymbolList& list);
// 229 to 311 from hexadecimal pictures; then from the strip bitmaps the member markers
// 312 and 313 and groups 17 (pinned supports), 18 (fixed supports) and 19 (rotation
// restraints).
int RegisterLargeSymbols(TSymbolList& list);

}  // namespace bw
