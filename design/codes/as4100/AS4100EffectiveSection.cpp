/*
 * Works out the section properties that local buckling and bolt holes reduce, and the section
 * moment capacity that follows from them. For bending, SlendernessAndEffectiveModulus leads: it
 * fills in a missing plastic modulus, reduces the moduli for flange holes, has each compression
 * face classified and turns the class into an effective modulus, which SectionMomentCapacity
 * multiplies by the yield stress. For compression, EffectiveArea takes the ineffective strips of
 * each plate off the gross area. The functions share no state beyond the section they read and the
 * log they write to.
 */
#include "design/codes/as4100/AS4100EffectiveSection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/strings/StringLists.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100Section.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

constexpr double kPi = 3.141592653589793;
// Slenderness is scaled to this stress so that one set of limits serves all steel strengths. A
// plate of 360 MPa steel counts as sqrt(360 / 250) = 1.2 times as slender as its b/t.
constexpr double kReferenceStress = 2.5e8;  // 250 MPa

// One kind of flat plate in the section: clear width, thickness and yield stress, how many of its
// long edges are supported, and how many such plates the section has.
struct TAreaElement {
    TTextId name;  // none: {}
    double b, t, fy;
    int edges;
    int count;
};

// Returns the area to take off the gross area for all plates of this kind, not the area that
// remains. With b = 300 mm, t = 6 mm and fy = 250 MPa the slenderness is 50; if the limit were 40,
// be would be 240 mm and each plate would lose 60 x 6 = 360 mm2.
double EffectiveElement(const TAS4100Log& log, const TAS4100Section& sec, const TAreaElement& e) {
    const auto name = [&] { return e.name == TTextId{} ? std::string() : GetStrMenuText(e.name); };
    const double le = e.t > 0 ? (e.b / e.t) * std::sqrt(e.fy / kReferenceStress) : 0.0;
    log.Row(3, as4100row::PlateElement,
            [&] { return TLogRowTexts{name(), DeflectionWithUnit(e.b, log.Numbers()), DeflectionWithUnit(e.t, log.Numbers()),
             StressWithUnit(e.fy, log.Numbers())}; });
    log.Indent(8);
    log.Row(3, as4100row::PlateSlenderness, [&] { return TLogRowTexts{NumberText(le, log.Numbers())}; });
    const double ley = PlateSlendernessLimits(log, sec.shape, e.edges, sec.category);
    double reduction = 0;
    // Testing for zero first keeps the division valid; a plate without thickness has slenderness 0
    // and loses nothing. A plate exactly at the limit is fully effective.
    if (le <= 0 || ley / le >= 1) {
        log.Row(3, as4100row::FullyEffective, [&] { return TLogRowTexts{NumberText(le, log.Numbers()), NumberText(ley, log.Numbers()), name()}; });
    } else {
        const double be = e.b * ley / le;
        reduction = (e.b - be) * e.t * e.count;
        log.Row(3, as4100row::PartlyEffective, [&] { return TLogRowTexts{NumberText(le, log.Numbers()), NumberText(ley, log.Numbers()), name()}; });
        log.Row(3, as4100row::EffectiveWidth, [&] { return TLogRowTexts{DeflectionWithUnit(be, log.Numbers())}; });
        log.Row(3, as4100row::AreaReduction, [&] { return TLogRowTexts{AreaWithUnit(reduction, log.Numbers())}; });
    }
    log.Indent(-8);
    return reduction;
}

// Returns the whole effective area, unlike EffectiveElement, which returns a reduction. The
// slenderness of a round tube grows with fy itself, not with its square root as for flat plates.
double TubeEffectiveArea(const TAS4100Log& log, const TAS4100Section& sec) {
    const double d0 = sec.D, t = sec.tf;
    log.Row(3, as4100row::TubeInputs,
            [&] { return TLogRowTexts{DeflectionWithUnit(d0, log.Numbers()), DeflectionWithUnit(t, log.Numbers()),
             StressWithUnit(sec.fy, log.Numbers())}; });
    const double le = t > 0 ? (d0 / t) * (sec.fy / kReferenceStress) : 0.0;
    log.Row(3, as4100row::TubeSlenderness, [&] { return TLogRowTexts{NumberText(le, log.Numbers())}; });
    const double ley = PlateSlendernessLimits(log, sec.shape, PlateEdges::Both, sec.category);
    if (le <= 0) return sec.Ag;
    // The first expression governs moderately slender tubes and the second very slender ones. At
    // twice the limit they give 0.71 and 2.25 times d0, so the first is taken; at eight times the
    // limit they give 0.35 and 0.14, so the second is.
    const double de1 = d0 * std::sqrt(ley / le);
    const double de2 = d0 * std::pow(3 * ley / le, 2);
    // Both diameters exceed d0 only below the limit. At the limit de1 equals d0 and the formula
    // further down yields the full ring.
    if (d0 < std::min(de1, de2)) {
        log.Row(3, as4100row::TubeEffectiveDiameter,
                [&] { return TLogRowTexts{DeflectionText(de1, log.Numbers()), DeflectionText(de2, log.Numbers()),
                 DeflectionText(d0, log.Numbers()), DeflectionText(d0, log.Numbers())}; });
        log.Row(3, as4100row::TubeFullyEffective);
        return sec.Ag;
    }
    const double de = std::min(de1, de2);
    // A ring of outside diameter de that keeps the real wall thickness: 200 mm with a 5 mm wall
    // gives about 3063 mm2.
    const double ae = kPi * (de * de - (de - 2 * t) * (de - 2 * t)) / 4;
    log.Row(3, as4100row::TubeEffectiveDiameter,
            [&] { return TLogRowTexts{DeflectionText(de1, log.Numbers()), DeflectionText(de2, log.Numbers()), DeflectionText(d0, log.Numbers()),
             DeflectionText(de, log.Numbers())}; });
    log.Row(3, as4100row::TubeEffectiveArea,
            [&] { return TLogRowTexts{DeflectionText(de, log.Numbers()), DeflectionText(d0, log.Numbers()), AreaWithUnit(ae, log.Numbers())}; });
    return ae;
}

// A profile of strips stacked along the axis of bending: each strip's extent along that
// direction and its width across it.
struct TStrip {
    double length, width;
};

// The plastic modulus about the equal-area axis.
double ProfilePlasticModulus(std::initializer_list<TStrip> strips) {
    // The strips must be listed in stacking order, the first one starting at y = 0. Take a 100 x
    // 10 flange on a 10 x 90 stem, {10, 100} and {90, 10}: the area is 1900, so the axis lies at
    // 950 / 100 = 9.5 inside the flange, and S = 4525 + 40950 = 45475.
    double area = 0;
    for (const TStrip& s : strips) area += s.length * s.width;
    // The plastic neutral axis, where half the area lies on each side.
    double yp = 0, below = 0, y = 0;
    for (const TStrip& s : strips) {
        const double a = s.length * s.width;
        // The strip in which the running area reaches half holds the axis. The width test keeps an
        // empty strip from causing a division by zero.
        if (below + a >= area / 2 && s.width > 0) {
            yp = y + (area / 2 - below) / s.width;
            break;
        }
        below += a;
        y += s.length;
    }
    double S = 0;
    y = 0;
    for (const TStrip& s : strips) {
        const double a = y - yp, b = y + s.length - yp;  // the strip's ends from the axis
        // A strip wholly on one side adds the difference of the squared distances. One that the
        // axis cuts adds both parts, since areas on either side count as positive.
        if (a >= 0 || b <= 0)
            S += s.width * std::abs(b * b - a * a) / 2;
        else
            S += s.width * (a * a + b * b) / 2;
        y += s.length;
    }
    return S;
}

// Z and S of one face reduced for the holes in the flanges (clause 5.5).
void ReduceForFlangeHoles(const TAS4100Log& log, const TAS4100Section& sec, double& Z, double& S) {
    // Changes Z and S in place, so it must run once per axis, before the effective modulus is
    // taken; a second call would reduce them again. Missing hole, flange, strength or area data
    // leaves both as they are.
    const double afh = sec.flangeHoleArea;
    const double af = FlangeArea(sec);
    if (afh <= 0 || af <= 0 || sec.fu <= 0 || sec.Ag <= 0) return;
    // Holes up to this share of the flange area cost nothing. With fy = 300 and fu = 440 MPa the
    // limit is 1 - 300 / 374 = 0.198, so 15 % passes and 25 % does not.
    const double limit = 1 - sec.fy / (0.85 * sec.fu);
    const double ratio = afh / af;
    if (ratio <= limit) {
        log.Row(2, as4100row::FlangeHolesNoReduction,
                [&] { return TLogRowTexts{NumberText(ratio, log.Numbers()), NumberText(limit, log.Numbers())}; });
        return;
    }
    // The test compares the holes with the flanges, but the reduction is their share of the gross
    // section: 1000 mm2 out of 8000 mm2 gives 0.875.
    const double factor = 1 - afh / sec.Ag;
    log.Row(2, as4100row::FlangeHolesReduction, [&] { return TLogRowTexts{NumberText(ratio, log.Numbers()), NumberText(limit, log.Numbers())}; });
    log.Row(2, as4100row::ReducedZ,
            [&] { return TLogRowTexts{NumberText(factor, log.Numbers()), SectionModulusWithUnit(Z, log.Numbers()),
             SectionModulusWithUnit(Z * factor, log.Numbers())}; });
    log.Row(2, as4100row::ReducedS,
            [&] { return TLogRowTexts{NumberText(factor, log.Numbers()), SectionModulusWithUnit(S, log.Numbers()),
             SectionModulusWithUnit(S * factor, log.Numbers())}; });
    Z *= factor;
    S *= factor;
}

// Ze from the section class (clause 5.2.3 to 5.2.5).
double EffectiveModulus(const TAS4100Log& log, const TAS4100Section& sec, const TSectionSlenderness& sl, double Z,
                        double S) {
    // The cap at 1.5 Z limits the gain from plasticity in sections whose S is far above Z.
    const double zc = std::min(1.5 * Z, S);
    const double ratio = sl.ls > 0 ? sl.lsy / sl.ls : 1.0;
    switch (sl.sectionClass) {
        case SectionClass::Compact:
            log.Row(3, as4100row::CompactModulus,
                    [&] { return TLogRowTexts{SectionModulusWithUnit(1.5 * Z, log.Numbers()), SectionModulusWithUnit(S, log.Numbers()),
                     SectionModulusWithUnit(zc, log.Numbers())}; });
            return zc;
        case SectionClass::NonCompact: {
            log.Row(3, as4100row::CompactLimitModulus,
                    [&] { return TLogRowTexts{SectionModulusWithUnit(1.5 * Z, log.Numbers()), SectionModulusWithUnit(S, log.Numbers()),
                     SectionModulusWithUnit(zc, log.Numbers())}; });
            // Falls linearly from zc at the plastic limit lsp to Z at the yield limit lsy, so Ze
            // has no jump at either class boundary. For limits of 8 and 16, a slenderness of 12
            // lies halfway: Z = 1000 and zc = 1140 give 1070.
            const double ze = Z + (sl.lsy - sl.ls) / (sl.lsy - sl.lsp) * (zc - Z);
            log.Row(3, as4100row::NonCompactModulus, [&] { return TLogRowTexts{SectionModulusWithUnit(ze, log.Numbers())}; });
            return ze;
        }
        case SectionClass::Slender: {
            if (sec.shape == kShapeTube) {
                // As in TubeEffectiveArea, one expression governs moderate slenderness and the
                // other high. A ratio of 0.64 gives 0.8 Z from the first; 0.25 gives 0.25 Z from
                // the second.
                const double ze = std::min(Z * std::sqrt(ratio), Z * std::pow(2 * ratio, 2));
                log.Row(3, as4100row::SlenderTubeModulus, [&] { return TLogRowTexts{SectionModulusWithUnit(ze, log.Numbers())}; });
                return ze;
            }
            // A plate in uniform compression governs linearly, one under a stress gradient by
            // the square.
            const bool uniform = sl.stress == PlateStress::Uniform;
            // With a ratio of 0.8 uniform compression leaves 0.8 Z and a stress gradient 0.64 Z.
            const double ze = uniform ? Z * ratio : Z * ratio * ratio;
            log.Row(3, uniform ? as4100row::SlenderModulusUniform : as4100row::SlenderModulusGradient,
                    [&] { return TLogRowTexts{SectionModulusWithUnit(ze, log.Numbers())}; });
            return ze;
        }
        default:
            return zc;
    }
}

}  // namespace

// sec.Ag itself stays gross, and EffectiveArea and ReduceForFlangeHoles start from that gross
// value.
double NetArea(const TAS4100Log& log, const TAS4100Section& sec) {
    const double an = sec.Ag - sec.webHoleArea - sec.flangeHoleArea;
    log.Row(2, as4100row::NetArea,
            [&] { return TLogRowTexts{AreaText(sec.Ag, log.Numbers()), AreaText(sec.webHoleArea, log.Numbers()),
             AreaText(sec.flangeHoleArea, log.Numbers()), AreaText(an, log.Numbers())}; });
    return an;
}

// Subtracting from the gross area, rather than adding up effective plates, keeps the corners and
// fillets that belong to no plate. Holes are not deducted here.
double EffectiveArea(const TAS4100Log& log, const TAS4100Section& sec) {
    using namespace texts::AS4100LogLines;
    const double B = sec.B, D = sec.D, tf = sec.tf, tw = sec.tw;
    double ae = sec.Ag;
    auto reduce = [&](std::initializer_list<TAreaElement> elements) {
        for (const TAreaElement& e : elements) ae -= EffectiveElement(log, sec, e);
    };
    switch (sec.shape) {
        case kShapeISection:
            // Four half-flanges, each held at the web only, and one web held at both flanges.
            reduce({{Flange, (B - tw) / 2, tf, sec.fyf, PlateEdges::One, 4},
                    {Web, D - 2 * tf, tw, sec.fyw, PlateEdges::Both, 1}});
            break;
        case kShapeChannel:
            reduce({{Flange, B - tw, tf, sec.fyf, PlateEdges::One, 2},
                    {Web, D - 2 * tf, tw, sec.fyw, PlateEdges::Both, 1}});
            break;
        case kShapeEqualAngle:
        case kShapeUnequalAngle:
            // Each leg is measured from the face of the other, so the shared corner is in neither
            // and cannot be reduced.
            reduce({{Leg, B - tw, tf, sec.fyf, PlateEdges::One, 1}, {Leg, D - tf, tw, sec.fyw, PlateEdges::One, 1}});
            break;
        case kShapeTee:
            reduce({{Flange, (B - tw) / 2, tf, sec.fyf, PlateEdges::One, 2},
                    {Web, D - tf, tw, sec.fyw, PlateEdges::One, 1}});
            break;
        case kShapeRHS:
        case kShapeSHS:
            // All four walls are held at both edges and measured between the adjoining walls.
            reduce({{Flange, B - 2 * tw, tf, sec.fyf, PlateEdges::Both, 2},
                    {Web, D - 2 * tf, tw, sec.fyw, PlateEdges::Both, 2}});
            break;
        case kShapeFlatBar:
            reduce({{{}, std::max(B, D), tw, sec.fy, PlateEdges::Both, 1}});
            break;
        case kShapeTube:
            // Assigned rather than subtracted, because the tube function returns the area that is
            // left.
            ae = TubeEffectiveArea(log, sec);
            break;
        case kShapeRoundBar:
            log.TextLine(RoundBarArea);
            break;
        default:
            log.TextLine(NoEffectiveArea);
            break;
    }
    log.Row(3, as4100row::EffectiveArea, [&] { return TLogRowTexts{AreaWithUnit(ae, log.Numbers())}; });
    return ae;
}

// Gives the depth and area that resist shear for bending about the axis. An axis other than 0 or
// 1, a tube or an unlisted shape leaves dw and Aw at their defaults, with only tw set.
TWebShear WebShearProperties(const TAS4100Log& log, const TAS4100Section& sec, int axis) {
    TWebShear w;
    w.tw = sec.tw;
    if (axis != 0 && axis != 1) return w;
    const bool major = axis == 0;
    const bool hotRolled = sec.category == 2;
    switch (sec.shape) {
        case kShapeISection:
        case kShapeChannel:
            w.dw = major ? sec.D - 2 * sec.tf : sec.B;
            // Hot-rolled webs count over the full depth, others between the flanges: D = 300, tf =
            // 10 and tw = 6 mm give 1800 or 1680 mm2. About the minor axis the two flanges carry
            // the shear.
            w.Aw = major ? (hotRolled ? sec.D * sec.tw : w.dw * sec.tw) : 2 * sec.tf * sec.B;
            break;
        case kShapeEqualAngle:
        case kShapeUnequalAngle:
        case kShapeTee:
            w.dw = major ? sec.D - sec.tf : sec.B - sec.tw;
            w.Aw = major ? (hotRolled ? sec.D * sec.tw : w.dw * sec.tw) : w.dw * sec.tf;
            break;
        case kShapeRHS:
        case kShapeSHS:
            w.dw = major ? sec.D - 2 * sec.tf : sec.B - 2 * sec.tw;
            // Two parallel walls share the shear: the webs about the major axis, the flanges about
            // the minor.
            w.Aw = 2 * w.dw * (major ? sec.tw : sec.tf);
            break;
        case kShapeTube:
            break;
        case kShapeFlatBar:
            w.dw = major ? sec.D : sec.B;
            w.Aw = sec.B * sec.D;
            break;
        default:
            log.TextLine(texts::AS4100LogLines::NoWebProperties);
            break;
    }
    return w;
}

// Symmetry about the axis of bending means both faces behave alike in compression, so
// SlendernessAndEffectiveModulus classifies once. A channel has it about x only, a tee about y
// only and an angle about neither.
bool IsSymmetricAboutAxis(int shape, int axis) {
    switch (shape) {
        case kShapeISection:
        case kShapeRHS:
        case kShapeSHS:
        case kShapeTube:
        case kShapeRoundBar:
        case kShapeFlatBar:
            return axis == 0 || axis == 1;
        case kShapeChannel:
            return axis == 0;
        case kShapeTee:
            return axis == 1;
        default:
            return false;
    }
}

// Treats the section as plain rectangles without fillets. S starts as Z, which is what shapes
// without a formula keep.
double PlasticModulus(const TAS4100Log& log, const TAS4100Section& sec, int axis) {
    const double B = sec.B, D = sec.D, tf = sec.tf, tw = sec.tw;
    const double dw = D - 2 * tf;
    const double Z = axis == 0 ? sec.Zx[0] : sec.Zy[0];
    const bool x = axis == 0;
    double S = Z;
    switch (sec.shape) {
        case kShapeISection:
            // About x the two flanges act at a lever arm of D - tf, and the web adds tw dw^2 / 4.
            // B = 200, D = 300, tf = 10 and tw = 6 mm give 580000 + 117600 = 697600 mm3.
            S = x ? B * tf * (D - tf) + tw * dw * dw / 4 : tw * tw * dw / 4 + tf * B * B / 2;
            break;
        case kShapeChannel:
            // About y the equal-area axis lies near the web: the flanges carry most of the area.
            S = x ? B * tf * (D - tf) + tw * dw * dw / 4 : ProfilePlasticModulus({{tw, D}, {B - tw, 2 * tf}});
            break;
        case kShapeTee:
            S = x ? ProfilePlasticModulus({{tf, B}, {D - tf, tw}}) : tw * tw * dw / 4 + tf * B * B / 4;
            break;
        case kShapeEqualAngle:
        case kShapeUnequalAngle:
            // The corner goes to the first strip; the second starts beyond it, so no area counts
            // twice.
            S = x ? ProfilePlasticModulus({{tf, B}, {D - tf, tw}}) : ProfilePlasticModulus({{tw, D}, {B - tw, tf}});
            break;
        case kShapeRHS:
        case kShapeSHS:
            // Two webs double the I-section's web term, hence the division by 2 instead of 4.
            // About y the side walls take the full depth and the flanges only the width between
            // them.
            S = x ? B * tf * (D - tf) + tw * dw * dw / 2 : D * tw * (B - tw) + tf * (B - 2 * tw) * (B - 2 * tw) / 2;
            break;
        case kShapeRoundBar:
            // A solid circle has S/Z = 16 / (3 pi), about 1.70.
            S = 1.7 * Z;
            break;
        case kShapeFlatBar:
            // For a rectangle S/Z is (b d^2 / 4) / (b d^2 / 6) = 1.5.
            S = 1.5 * Z;
            break;
        default:
            log.Line(1, 3, texts::AS4100LogLines::PlasticAsElastic);
            break;
    }
    log.TextLine(GetStrMenuText(texts::AS4100LogLines::ComputedPlastic) + SectionModulusWithUnit(S, log.Numbers()));
    return S;
}

TEffectiveModuli SlendernessAndEffectiveModulus(const TPlateClassifier& checker, const TAS4100Log& log,
                                                const TAS4100Section& sec, int axis) {
    const std::array<double, 2>& z = axis == 0 ? sec.Zx : sec.Zy;
    double S = axis == 0 ? sec.Sx : sec.Sy;
    TEffectiveModuli m;
    // A plastic modulus always exceeds the elastic one, so an S less than 1 % above Z is treated
    // as not given, which covers a stored zero.
    if (1.01 * (axis == 0 ? z[0] : z[1]) > S) {
        log.Line(1, 3, axis == 0 ? texts::AS4100LogLines::NoSx : texts::AS4100LogLines::NoSy);
        S = PlasticModulus(log, sec, axis);
    }
    // A library that gives only one face's modulus gives it for both.
    double Z = z[0] > 0 && z[1] > 0 ? std::min(z[0], z[1]) : std::max(z[0], z[1]);
    // The hole reduction comes before EffectiveModulus, so that both the 1.5 Z cap and S are
    // already reduced.
    if (IsSymmetricAboutAxis(sec.shape, axis)) {
        ReduceForFlangeHoles(log, sec, Z, S);
        const TSectionSlenderness sl = FindSlenderness(checker, log, sec, axis, false);
        m.Ze[0] = m.Ze[1] = EffectiveModulus(log, sec, sl, Z, S);
        m.sectionClass = sl.sectionClass;
        return m;
    }
    const bool major = axis == 0;
    log.Line(
        3, 4,
        GetStrMenuText(major ? texts::AS4100LogLines::TopInCompression : texts::AS4100LogLines::LeftInCompression));
    log.Indent(8);
    // Done once for both faces: Z and S keep the reduction for the second classification below.
    ReduceForFlangeHoles(log, sec, Z, S);
    const TSectionSlenderness first = FindSlenderness(checker, log, sec, axis, false);
    m.Ze[0] = EffectiveModulus(log, sec, first, Z, S);
    log.Indent(-8);
    log.Line(3, 4, major ? texts::AS4100LogLines::TopInTension : texts::AS4100LogLines::LeftInTension);
    log.Indent(8);
    // The last argument reverses the bending, which puts the other face in compression. Ze[0] thus
    // belongs to the top or left face in compression and Ze[1] to the same face in tension.
    const TSectionSlenderness second = FindSlenderness(checker, log, sec, axis, true);
    m.Ze[1] = EffectiveModulus(log, sec, second, Z, S);
    log.Indent(-8);
    // Taking the larger value as the governing class relies on the class constants rising from
    // compact to slender.
    m.sectionClass = std::max(first.sectionClass, second.sectionClass);
    return m;
}

// Uses the weaker of the two faces, so the result holds for either direction of bending. No phi is
// applied: 300 MPa and 0.001 m3 give 300 kNm.
double SectionMomentCapacity(const TAS4100Log& log, const TAS4100Section& sec, const TEffectiveModuli& moduli) {
    const double ze = std::min(moduli.Ze[0], moduli.Ze[1]);
    const double ms = sec.fy * ze;
    log.Row(3, as4100row::MomentInputs,
            [&] { return TLogRowTexts{StressWithUnit(sec.fy, log.Numbers()), SectionModulusWithUnit(ze, log.Numbers())}; });
    log.Row(2, as4100row::MomentCapacity, [&] { return TLogRowTexts{MomentWithUnit(ms, log.Numbers())}; });
    return ms;
}

}  // namespace bw
