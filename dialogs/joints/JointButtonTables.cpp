/*
 * Works out which code each picture button of the joint dialogs stands for in a projection.
 * Outside the plane views the lists are fixed; in a plane view the symbols are taken in button
 * order and the symbol tables say what each means there, through a temporary view of that
 * projection. An entry's place in a list is its button's place, so reordering a symbol array
 * changes what the buttons do.
 */
#include "dialogs/joints/JointButtonTables.h"

#include <cstdlib>

#include "dialogs/joints/DirectionButtons.h"
#include "graphics/ViewExtents.h"
#include "views/SupportSymbols.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

// The Frame window's plane symbols the buttons show, in button order.
constexpr int kRestraintSymbols[] = {kFreeSupportSymbol, 314, 331, 232, 233, 234, 235, 348, kGenericSupportSymbol};
constexpr int kNoSpringSymbol = kFreeSupportSymbol;
constexpr int kSpringSymbols[] = {270, 269, 271};  // vertical, horizontal, rotational
constexpr int kDisplacementSymbols[] = {246, 247, 245, 244, 248, 249};

// Relies on the six plane views having consecutive numbers from front to bottom.
bool IsPlaneView(int projection) { return projection >= kFrontView && projection <= kBottomView; }

// The symbol tables' view of a projection: only its type matters to the inverse tables.
class TProjectionViews {
public:
    explicit TProjectionViews(int projection) : state_(CreateViewState({0, 0, 100, 100}, false)), frame_(state_) {
        state_.SetProjection(projection);
    }
    TSymbolViews Views() const { return TSymbolViews(frame_, tables_, state_); }

private:
    // Must stay declared before frame_, which is built from it, because members are initialised in
    // this order.
    TViewState state_;
    TViewStateSymbolView frame_;
    TSymbolTables tables_;
};

}  // namespace

std::vector<int> RestraintPatternCodes(int projection) {
    // Each code is a sum of x 32, y 16, z 8, θx 4, θy 2 and θz 1. So 56 holds the three
    // translations, 63 everything, 7 the three rotations, and 21 is y with θx and θz.
    if (!IsPlaneView(projection)) return {0, 56, 63, 16, 32, 8, 21, 35, 14, 7, 1};
    const TProjectionViews views(projection);
    std::vector<int> codes;
    for (int symbol : kRestraintSymbols) {
        TSixFlags flags{};
        SymbolToRestraintFlags(views.Views(), symbol, flags);
        codes.push_back(PackRestraintCode(flags));
    }
    return codes;
}

std::vector<int> SpringButtonCodes(int projection) {
    if (!IsPlaneView(projection)) return {0, 2, 1, 3, 4, 5, 6};
    const TProjectionViews views(projection);
    std::vector<int> codes;
    int none = -1;
    SymbolToSpringDirection(views.Views(), kNoSpringSymbol, none);
    codes.push_back(none);
    for (int symbol : kSpringSymbols) {
        int direction = 0;
        SymbolToSpringDirection(views.Views(), symbol, direction);
        codes.push_back(direction);
    }
    return codes;
}

std::vector<int> DisplacementButtonCodes(int projection) {
    if (!IsPlaneView(projection)) return {0, -2, 2, 1, -1, 3, -3, -5, 5, 4, -4, 6, -6};
    const TProjectionViews views(projection);
    // The symbol list has no entry for "none", so its 0 is put in front and the six symbols follow
    // as buttons 2 to 7.
    std::vector<int> codes{0};
    for (int symbol : kDisplacementSymbols) {
        bool positive = true;
        TSixFlags flags{};
        SymbolToDisplacementFlags(views.Views(), symbol, positive, flags);
        // Turns the flags back into a number: flags[4] set with positive false gives direction 5
        // and code -5.
        int direction = 0;
        for (int k = 0; k < 6; ++k)
            if (flags[k] != 0) direction = k + 1;
        codes.push_back(DisplacementCode(direction, positive));
    }
    return codes;
}

std::array<bool, 6> InPlaneDirections(int projection) {
    switch (projection) {
        case kFrontView:
        case kRearView: return {true, true, false, false, false, true};
        case kTopView:
        case kBottomView: return {true, false, true, false, true, false};
        case kRightView:
        case kLeftView: return {false, true, true, true, false, false};
        default: return {true, true, true, true, true, true};
    }
}

// Entries 3 to 5 of the in-plane flags are the rotations, so a front view gives false, false,
// true: θz alone.
std::array<bool, 3> TypedOrientationAngles(int projection) {
    const std::array<bool, 6> in = InPlaneDirections(projection);
    return {in[3], in[4], in[5]};
}

bool IsRotationCode(int code) { return std::abs(code) >= 4 && std::abs(code) <= 6; }

}  // namespace bw
