/*
 * Turns the page settings and a unit into the numbers the ruler is drawn and dragged by. The
 * functions keep no state; positions are twips from the left margin, and TRulerScale converts them
 * to pixels and back. A unit without a ruler gives an empty TRulerUnit, for which RulerTicks
 * returns nothing.
 */
#include "report/RulerLayout.h"

#include <algorithm>

#include "platform/SystemInfo.h"
#include "print/PrinterSettings.h"
#include "report/ReportEditor.h"

namespace bw {

namespace {
constexpr int kTwipsPerInch = 1440;
constexpr int kDefaultTabStep = 720;

// Floor division, so that positions left of the margin snap the same way as the rest.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }
}  // namespace

TRulerUnit RulerUnitOf(int unit) {
    if (unit < units::kInches || unit > units::kPicas) return {};
    const TReportUnit& u = ReportUnits()[static_cast<std::size_t>(unit)];
    return {u.twipsPerUnit, u.rulerSteps[0], u.rulerSteps[1], u.rulerSteps[2], u.rulerSteps[3], UnitAbbreviation(unit)};
}

TRulerPage RulerPageOf(const TPrinterSettings& settings) {
    return {settings.PaperWidth(), settings.PaperHeight(), settings.margins};
}

int TRulerScale::Pixels(int twips) const { return plat::MulDiv(twips, dpi, kTwipsPerInch); }

int TRulerScale::TwipsAt(int x) const { return plat::MulDiv(x + scroll - origin, kTwipsPerInch, dpi); }

int SnapToGrid(int twips, int grid) {
    if (grid <= 0) return twips;
    // With a grid of 90, 135 becomes 180 and -50 becomes -90; plain integer division would pull
    // -50 to 0.
    return FloorDiv(twips + grid / 2, grid) * grid;
}

std::vector<TRulerTick> RulerTicks(const TRulerUnit& unit, const TRulerPage& page) {
    std::vector<TRulerTick> ticks;
    // A small step of zero could keep the loop below from ever ending.
    if (unit.twipsPerUnit <= 0 || unit.smallStep <= 0 || unit.mediumStep <= 0 || unit.numberStep <= 0) return ticks;
    // Every unit's medium and number steps are multiples of its small step.
    const int end = page.PaperEnd();
    for (int x = unit.smallStep; x < end; x += unit.smallStep) {
        if (x == page.TextWidth()) continue;
        // In points a number falls every 720 twips, and 720 / 20 is written "36".
        if (x % unit.numberStep == 0)
            ticks.push_back({TRulerTick::TKind::Number, x, std::to_string(x / unit.twipsPerUnit)});
        else
            ticks.push_back({x % unit.mediumStep == 0 ? TRulerTick::TKind::Medium : TRulerTick::TKind::Small, x, {}});
    }
    return ticks;
}

std::vector<int> DefaultTabMarks(const std::vector<int>& tabs, const TRulerPage& page) {
    const int last = tabs.empty() ? 0 : std::max(0, *std::max_element(tabs.begin(), tabs.end()));
    std::vector<int> marks;
    // Starts at the first multiple of 720 beyond the last tab: 720 and 1000 both give 1440, no
    // tabs give 720.
    for (int x = (last / kDefaultTabStep + 1) * kDefaultTabStep; x < page.TextWidth(); x += kDefaultTabStep)
        marks.push_back(x);
    return marks;
}

}  // namespace bw
