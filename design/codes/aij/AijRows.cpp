/*
 * Turns an action or ratio into a percentage with a pass or fail flag, and builds the formula rows
 * that carry no verdict.
 */
#include "design/codes/aij/AijRows.h"

#include <cmath>

#include "design/codes/Utilisation.h"

namespace bw::aij {

TAijVerdict CompareWithAllowable(double action, double allowable) {
    const TUtilisation u = UtilisationOf(action, allowable);
    // The code fails an action above its allowable even where the percentage rounds to 100.
    const bool undefined = !u.Defined || !std::isfinite(allowable) || !std::isfinite(action);
    return {undefined ? kMaxUtilisationPercent : u.Percent, undefined || u.Failed || action > allowable};
}

TAijVerdict CompareRatio(double ratio) {
    // NaN compares false with everything, so without this test an undefined ratio would pass ratio
    // > 1.0 unnoticed.
    if (!std::isfinite(ratio)) return {kMaxUtilisationPercent, true};
    return {RoundPercent(ratio * 100.0), ratio > 1.0};
}

TAijRow FormulaRow(int message, std::initializer_list<std::string> args) {
    TAijRow row;
    row.message = message;
    // The count doubles as the write index, so the texts keep their order.
    for (const std::string& a : args) row.args[static_cast<std::size_t>(row.count++)] = a;
    return row;
}

}  // namespace bw::aij
