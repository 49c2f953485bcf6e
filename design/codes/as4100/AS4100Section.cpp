/*
 * Gathers what the AS4100 checks need into one TAS4100Section, with dimensions and stiffness from
 * the section library and factors, holes, lengths and strengths from the design record. The order
 * matters: hole areas and grade strengths use the plate thicknesses, so the library values are
 * read first. TAS4100Log passes its calls on to the calculation log and adds the member to
 * capacity rows.
 */
#include "design/codes/as4100/AS4100Section.h"

#include <algorithm>
#include <cmath>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Grades.h"
#include "model/design/DesignData.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

// The width of a row of holes: typed directly when above 0, else held as minus count x
// diameter.
double HoleWidth(float typed, int16_t count, float diameter) {
    if (typed > 0) return typed;
    // A stored -0.044, as for two holes of 0.022, gives 0.044.
    if (typed < 0) return -static_cast<double>(typed);
    // Reached only when typed is 0. A negative count is taken as no holes, so the width cannot
    // turn negative through it.
    return std::max(0, static_cast<int>(count)) * static_cast<double>(diameter);
}

}  // namespace

TAS4100Section ReadAS4100Section(const TSectionLibrary& library, const TDesignRecord& record) {
    TAS4100Section s;
    const SectionRef ref = record.DesignSection;
    auto p = [&](int prop) { return SectionProperty(library, ref, prop); };
    s.shape = GetSectionShape(library, ref);
    s.shapeName = ShapeNameText(s.shape);
    s.category = record.Fabrication;
    s.Ag = p(kPropA);
    s.Ix = p(kPropIx);
    s.Iy = p(kPropIy);
    s.Zx = {p(kPropZxt), p(kPropZxb)};
    s.Zy = {p(kPropZyl), p(kPropZyr)};
    s.Sx = p(kPropSx);
    s.Sy = p(kPropSy);
    s.D = p(kPropD);
    s.B = p(kPropB);
    s.tf = p(kPropTf);
    s.tw = p(kPropTw);
    s.rx = p(kPropRx);
    s.ry = p(kPropRy);
    s.J = p(kPropJ);
    s.Iw = p(kPropIw);
    s.E = p(kPropE);
    s.G = p(kPropG);
    s.kt = record.NetAreaFactor;
    // Needs s.tf from above, as the web line needs s.tw; read earlier, the thickness would still
    // be unset.
    s.flangeHoleArea = HoleWidth(record.FlangeHoleHeight, record.FlangeHoleCount, record.FlangeHoleDiameter) * s.tf;
    s.webHoleArea = HoleWidth(record.WebHoleHeight, record.WebHoleCount, record.WebHoleDiameter) * s.tw;
    s.ke = {record.Kx, record.Ky};
    s.Lc = {record.Lcx, record.Lcy};
    s.stiffenerSpacing = record.StiffenerSpacing;
    // Any grade other than 0 overrides the strengths typed in the record, which are then not read
    // at all.
    if (record.SteelGrade != 0) {
        SetGradeStrengths(s, record.SteelGrade);
    } else {
        s.fy = record.Fy;
        s.fu = record.Fu;
        // A flange or web value of 0 or less means "same as the section", so s.fy has to be set
        // before these two lines.
        s.fyf = record.FyFlange > 0 ? record.FyFlange : s.fy;
        s.fyw = record.FyWeb > 0 ? record.FyWeb : s.fy;
    }
    return s;
}

// Call only once tf and tw are set: a thickness of 0 silently gives the grade's nominal yield
// stress.
void SetGradeStrengths(TAS4100Section& s, int grade) {
    double fuf = 0, fuw = 0;
    // Grade 202 with a 16 mm flange and a 10 mm web gives fyf = 250 and fyw = 260 MPa, so fy
    // becomes 250 MPa.
    AS4100GradeStrengths(grade, s.fyf, fuf, s.tf);
    AS4100GradeStrengths(grade, s.fyw, fuw, s.tw);
    // The section's capacities take the weaker plate, as the capacity tables do.
    s.fy = std::min(s.fyf, s.fyw);
    s.fu = std::min(fuf, fuw);
}

// Gross area over the full width B, holes not deducted: two flanges for I-sections, channels and
// rectangular hollow sections, one for angles and tees.
double FlangeArea(const TAS4100Section& s) {
    switch (s.shape) {
    case kShapeISection:
    case kShapeChannel:
    case kShapeRHS:
    case kShapeSHS:
        return 2 * s.B * s.tf;
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
    case kShapeTee:
        return s.B * s.tf;
    default:
        // Zero says that the shape has no flange rule here, as for a tube.
        return 0;
    }
}

// One shared empty object, built on first use, so the returned reference stays valid after the
// call.
const TLogRowTexts& TAS4100Log::NoTexts() {
    static const TLogRowTexts none;
    return none;
}

void TAS4100Log::Write(int level, int message, const TLogRowTexts& texts, int percent, int outcome) const {
    log_.LogCapacityRow(level, message, texts.count, texts.args, member_, percent, outcome);
}

void TAS4100Log::Line(int level, int style, const std::string& text) const { log_.LogLine(level, style, text); }
void TAS4100Log::Line(int level, int style, TTextId text) const { log_.LogLine(level, style, text); }
void TAS4100Log::TextLine(const std::string& text) const { log_.LogTextLine(text); }
void TAS4100Log::Caution(const std::string& text) const { log_.LogCaution(text); }
void TAS4100Log::TextLine(TTextId text) const { log_.LogTextLine(text); }
void TAS4100Log::Caution(TTextId text) const { log_.LogCaution(text); }
// The step is relative: callers undo it with the opposite value, as the segment loop does with 8
// and -8.
void TAS4100Log::Indent(int points) const { log_.LogSetMode(points); }

}  // namespace bw
