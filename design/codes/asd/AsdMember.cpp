/*
 * Reads the section values the checks need, passes their rows on to the calculation log and
 * supplies shared formulas. Formula rows go out with zeros for entry, percentage and verdict,
 * while a verdict row carries the entry, its percentage and -1 for failed or 1 for passed.
 */
#include "design/codes/asd/AsdMember.h"

#include <cmath>
#include <numbers>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignHelpers.h"
#include "design/codes/Utilisation.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

TAsdSection AsdSectionOf(const TSectionLibrary& sections, SectionRef ref) {
    TAsdSection s;
    s.Shape = GetSectionShape(sections, ref);
    s.A = SectionProperty(sections, ref, kPropA);
    s.E = SectionProperty(sections, ref, kPropE);
    s.D = SectionProperty(sections, ref, kPropD);
    s.B = SectionProperty(sections, ref, kPropB);
    s.Tf = SectionProperty(sections, ref, kPropTf);
    s.Tw = SectionProperty(sections, ref, kPropTw);
    s.Rx = SectionProperty(sections, ref, kPropRx);
    s.Ry = SectionProperty(sections, ref, kPropRy);
    s.Rz = SectionProperty(sections, ref, kPropRz);
    return s;
}

int AsdPercent(double ratio) { return RoundPercent(std::fabs(ratio) * 100.0); }

void TAsdLog::WriteRow(int message, const TLogRowTexts& texts) {
    log_.LogCheckRow(message, texts.count, texts.args, 0, 0, 0);
}

void TAsdLog::WriteVerdict(int message, const TLogRowTexts& texts, int percent, bool failed) {
    log_.LogCheckRow(message, texts.count, texts.args, entry_, percent, failed ? -1 : 1);
}

void TAsdLog::Heading(TTextId text) { log_.LogItalicText(GetStrMenuText(text)); }

void TAsdLog::Line(TTextId text) { log_.LogTextLine(GetStrMenuText(text)); }

void TAsdLog::Caution(TTextId text) { log_.LogCaution(GetStrMenuText(text)); }

std::string AsdStressUnit() { return StressUnitText(); }

// The stress comes in pascals while c belongs to ksi, so the root of one ksi in pascals cancels
// the difference: c = 65 at 36 ksi gives 65 / 6, about 10.8.
double OverRootKsi(double c, double stress) { return c * std::sqrt(KsiToPa(1.0)) / std::sqrt(stress); }

double AsdEulerStress(double e, double slenderness) {
    constexpr double kTwelveOverTwentyThree = 0.5217391304347826;
    // Doubling the slenderness quarters the result; E = 200000 MPa at slenderness 100 gives about
    // 103 MPa.
    return e * std::numbers::pi * std::numbers::pi * kTwelveOverTwentyThree / (slenderness * slenderness);
}

}  // namespace bw
