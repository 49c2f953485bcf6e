/*
 * Fills a symbol list with the model windows' pictures, block by block, from hexadecimal sets and
 * strip bitmaps. A block returns 1 only if all its registrations did. A failure does not stop the
 * registrations after it, because the results are joined with &, which evaluates both sides, and
 * not with &&.
 */
#include "views/ModelSymbols.h"

#include <initializer_list>

#include "graphics/BuiltInSymbols.h"
#include "graphics/SymbolList.h"
#include "graphics/SymbolResources.h"
#include "resources/symbols/SymbolIds.h"

namespace bw {

namespace {

constexpr int kTurns = 16;
constexpr int kFirstLargeSymbol = 229;
constexpr int kLargeSymbolCount = 83;  // 229 to 311
constexpr int kTensionMarker = 312;
constexpr int kCompressionMarker = 313;
// Group 19's picture looks alike every quarter turn, so its strip holds four turns.
constexpr int kRestraintTurns = 4;

// Two groups may name the same set; each then has its own 16 numbers for the same pictures.
struct TGroupPictures {
    int group;
    int set;  // the hexadecimal set of its 16 turns
};

int RegisterGroups(TSymbolList& list, std::initializer_list<TGroupPictures> groups) {
    int all = 1;
    // Group 1 starts at 25 + 17 + 1 = 43 and fills 43 to 58, leaving 42 without a picture.
    for (const TGroupPictures& g : groups) all &= RegisterHexSymbols(list, GroupSymbol(g.group, 1), g.set, kTurns);
    return all;
}

// Group g from a strip bitmap: turn d from cell ((d - 1) mod cells) + 1.
int RegisterStripGroup(TSymbolList& list, int group, int bitmap, int cells) {
    int all = 1;
    // With 4 cells, turns 1, 5, 9 and 13 use cell 1 and turn 16 uses cell 4.
    for (int d = 1; d <= kTurns; ++d) all &= RegisterStripSymbol(list, GroupSymbol(group, d), bitmap, (d - 1) % cells + 1);
    return all;
}

}  // namespace

int RegisterRollerSymbols(TSymbolList& list) {
    return RegisterGroups(list, {{0, sym::RollerSupport}, {1, sym::RollerSupport}, {2, sym::GuidedRoller},
                                 {3, sym::GuidedRoller}});
}

int RegisterSpringSymbols(TSymbolList& list) {
    return RegisterGroups(list, {{4, sym::TranslationSpring}, {5, sym::TranslationSpring},
                                 {6, sym::PrescribedDisplacement}, {7, sym::PrescribedDisplacement}});
}

int RegisterArrowSymbols(TSymbolList& list) {
    return RegisterGroups(list, {{8, sym::PrescribedDisplacement}, {9, sym::PrescribedDisplacement},
                                 {10, sym::RotationClockwise}, {11, sym::RotationAnticlockwise}});
}

int RegisterLargeSymbols(TSymbolList& list) {
    // The last number is 229 + 83 - 1 = 311, so the tension marker at 312 follows directly.
    int all = RegisterHexSymbols(list, kFirstLargeSymbol, sym::LargeSymbols, kLargeSymbolCount);
    all &= RegisterStripSymbol(list, kTensionMarker, bmp::MemberMarkers, 1);
    all &= RegisterStripSymbol(list, kCompressionMarker, bmp::MemberMarkers, 2);
    // Groups 17 to 19 fill 315 to 330, 332 to 347 and 349 to 364, past the single symbols.
    all &= RegisterStripGroup(list, 17, bmp::PinnedSupports, kTurns);
    all &= RegisterStripGroup(list, 18, bmp::FixedSupports, kTurns);
    return all & RegisterStripGroup(list, 19, bmp::RotationRestraints, kRestraintTurns);
}

int RegisterModelSymbols(TSymbolList& list) {
    int all = RegisterSectionSymbols(list);
    all &= RegisterRollerSymbols(list);
    all &= RegisterSpringSymbols(list);
    all &= RegisterArrowSymbols(list);
    return all & RegisterLargeSymbols(list);
}

}  // namespace bw
