#include "design/codes/aij/AijRows.h"

#include <algorithm>
#include <cmath>

namespace bw::aij {

int PercentOf(double ratio) {
    const double p = ratio * 100.0;
    if (!std::isfinite(p)) return kMaxPercent;
    return static_cast<int>(std::lround(std::clamp(p, -double(kMaxPercent), double(kMaxPercent))));
}

TAijVerdict CompareWithAllowable(double action, double allowable) {
    const double ratio = action / allowable;
    if (!(allowable > 0.0) || !std::isfinite(allowable) || !std::isfinite(ratio)) return {kMaxPercent, true};
    return {PercentOf(ratio), action > allowable};
}

TAijVerdict CompareRatio(double ratio) {
    if (!std::isfinite(ratio)) return {kMaxPercent, true};
    return {PercentOf(ratio), ratio > 1.0};
}

TAijRow FormulaRow(int message, std::initializer_list<std::string> args) {
    TAijRow row;
    row.message = message;
    for (const std::string& a : args) row.args[static_cast<std::size_t>(row.count++)] = a;
    return row;
}

TAijRow VerdictRow(int failedMessage, int passedMessage, std::initializer_list<std::string> args,
                   const TAijVerdict& verdict, const TAijFigure& figure) {
    TAijRow row = FormulaRow(verdict.failed ? failedMessage : passedMessage, args);
    row.percent = verdict.percent;
    row.outcome = verdict.failed ? -1 : 1;
    row.figure = figure;
    return row;
}

}  // namespace bw::aij
