#pragma once
// The twelve check kinds of the AIJ code for one design entry and one load case: each
// compares the actions along the entry (or a ratio of them) with the allowable values of
// the load case and gives its result rows.
#include <array>
#include <functional>

#include "core/numbers/NumberFormat.h"
#include "design/codes/StressCheckKinds.h"
#include "design/codes/aij/AijAllowables.h"
#include "mechanics/design/EntryValues.h"

namespace bw::aij {

namespace AijKind = StressCheckKind;

// What the kinds read of the entry for the load case besides its record.
struct TAijCaseInput {
    // The extremes of a result quantity along the whole entry.
    std::function<TResultExtremes(int quantity)> extremes;
    double length = 0.0;  // the sum of the members' lengths
    bool vertical = false;
    std::array<double, 2> endHeights{};  // y of end 1 and end 2
    // The lowest joint of the model: the sway height is measured from it.
    double baseLevel = 0.0;
    // The translations (dx, dy, dz) of the joint at end 1 or 2.
    std::function<std::array<double, 3>(int end)> endTranslation;
    // The format of the rows' numbers: the log's; and whether the log keeps the rows (rows
    // it does not keep carry no texts).
    TNumericsFormat numbers;
    bool keepsTexts = true;
};

// Kinds outside 1..12 give no rows. The slenderness kind stores the governing slenderness.
TAijRows AijKindRows(int kind, const TAijMemberInput& member, TAijMemberValues& values,
                     const TAijCaseInput& input);

// The shear and compression kinds are the ones that report a failed width-thickness constraint.
bool ReportsPlateSlenderness(int kind);

// The deflection rule: the span over the deflection n, rounded, against 300.
struct TAijDeflection {
    int n = 0;
    TAijVerdict verdict;
};
TAijDeflection AijDeflectionVerdict(double deflection, double length);
// The sway rule: the drift against height / 300, the rounded percentage deciding.
TAijVerdict AijSwayVerdict(double drift, double height);

}  // namespace bw::aij
