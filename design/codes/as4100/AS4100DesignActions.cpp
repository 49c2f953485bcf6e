/*
 * Collects the actions of one member under one result key and, for a braced member in compression
 * with first-order results, scales its moments up for the extra bending the axial force causes.
 * ReadDesignActionInputs fills the inputs from the results, the load case and the design record;
 * ComputeDesignActions then works on a copy of those actions. For each axis the elastic buckling
 * load comes first, because the factor depends on N/Nom. An infinite factor signals to the caller
 * that the axial force has reached that load.
 */
#include "design/codes/as4100/AS4100DesignActions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/strings/StringLists.h"
#include "design/codes/CheckContext.h"
#include "design/codes/Utilisation.h"
#include "design/codes/as4100/AS4100Section.h"
#include "mechanics/design/EntryValues.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/loads/LoadKinds.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

using namespace texts::AS4100MemberLines;

// Tested against the end moment of larger magnitude, so below it both count as none and M1/M2 is
// not formed.
constexpr double kNoMoment = 1e-10;
constexpr double kLargestAmplification = 1.4;
// A load component below this share of its load counts as none.
constexpr double kNegligibleShare = 1e-9;

// The member's end moments as the design actions keep them: the smaller magnitude first.
std::array<double, 2> Ordered(double a, double b) {
    // Keeping the larger magnitude second holds M1/M2 between -1 and 1 in MomentFactor. The signs
    // travel with the values: 50 and -20 become {-20, 50}, a ratio of -0.4.
    if (std::fabs(b) < std::fabs(a)) std::swap(a, b);
    // A negated zero is shown as 0, not -0.
    return {a + 0.0, b + 0.0};
}

}  // namespace

// ke and L must not be zero, since the square of their product is the divisor. In SI units E =
// 200e9, I = 1e-5, ke = 1 and L = 5 give about 790 kN; doubling L quarters it.
double ElasticBucklingLoad(const TAS4100Log& log, const TAxisBuckling& axis) {
    const double le = axis.ke * axis.L;
    log.Row(3, as4100row::BucklingLength, [&] { return TLogRowTexts{NumberText(axis.ke, log.Numbers()), LengthWithUnit(axis.L, log.Numbers())}; });
    const double nom = kPiSquared * axis.E * axis.I / (le * le);
    log.Row(2, as4100row::BucklingLoad, [&] { return TLogRowTexts{ForceWithUnit(nom, log.Numbers())}; });
    return nom;
}

// Expects M1 and M2 in the order Ordered leaves them. The starting ratio of -1 stands for uniform
// single curvature, the worst case, and is kept under transverse loads, when the end moments do
// not describe the moment along the member.
double MomentFactor(const TAS4100Log& log, double N, double Nom, double M1, double M2, bool transverse) {
    double betaM = -1.0;
    if (!transverse && std::fabs(M2) < kNoMoment) {
        log.Line(2, 2, NoMoments);
        return 1.0;
    }
    if (!transverse) {
        betaM = M1 / M2;
        log.Row(2, as4100row::BetaMFromEnds,
                [&] { return TLogRowTexts{MomentText(M1, log.Numbers()), MomentText(M2, log.Numbers()), NumberText(betaM, log.Numbers())}; });
    } else {
        log.Row(2, as4100row::BetaM, [&] { return TLogRowTexts{NumberText(betaM, log.Numbers())}; });
    }
    // A ratio of -1 gives 1.0, -0.4 gives 0.76 and 1 (double curvature) gives 0.2.
    const double cm = std::min(0.6 - 0.4 * betaM, 1.0);
    log.Row(2, as4100row::Cm, [&] { return TLogRowTexts{NumberText(cm, log.Numbers())}; });
    // At or above its elastic buckling load the member has no first-order amplification:
    // it fails, whatever its capacities.
    if (N > 0 && !(N < Nom)) {
        // The negated comparison above also brings a NaN buckling load here.
        log.Caution(AtBucklingLoad);
        log.VerdictRow(1, as4100row::BeyondBuckling,
                       [&] { return TLogRowTexts{ForceWithUnit(N, log.Numbers()), ForceWithUnit(Nom, log.Numbers())}; }, kMaxUtilisationPercent,
                       -1);
        return std::numeric_limits<double>::infinity();
    }
    // For N above 0 the test above has made sure that the divisor is positive. With N/Nom = 0.2,
    // cm = 1 gives 1.25, while cm = 0.76 gives 0.95 and is raised to 1, so the factor does not
    // reduce a moment.
    const double delta = std::max(cm / (1.0 - N / Nom), 1.0);
    log.Row(2, as4100row::DeltaB, [&] { return TLogRowTexts{NumberText(delta, log.Numbers())}; });
    return delta;
}

double AmplificationFactor(const TAS4100Log& log, const TAS4100DesignActions& a, int axis, double Nom,
                           bool transverse) {
    if (a.inTension) return 1.0;
    const std::array<double, 2>& ends = axis == 0 ? a.endX : a.endY;
    return MomentFactor(log, a.N, Nom, ends[0], ends[1], transverse);
}

// The buckling loads and factors in c are written only on the braced, first-order compression
// path; on the others c keeps what it held.
int ComputeDesignActions(const TAS4100Log& log, const TDesignActionInputs& in, TAS4100Capacities& c,
                         TAS4100DesignActions& out) {
    int status = ActionStatus::Checkable;
    out = in.actions;
    log.Line(2, 1, DesignActionsHeading);
    log.Indent(8);
    // Second-order moments already contain the effect of the axial force, so a factor here would
    // count it twice.
    if (in.secondOrder) {
        log.Line(3, 3, SecondOrder);
    } else {
        log.Line(3, 3, FirstOrder);
        if (out.inTension) {
            log.Line(3, 4, TensionNoAmplification);
        } else {
            log.Line(3, 4, CompressionAmplification);
            // The factor covers a braced member only, so a sway frame keeps its first-order
            // moments and reports the status instead.
            if (in.sway) {
                log.Line(1, 3, SwayFrame);
                status = ActionStatus::SwayFrame;
            } else {
                // Pointers to members let one loop body serve both axes, each writing to its own
                // fields.
                struct TAxisOut {
                    TTextId heading;
                    int row;
                    float TAS4100Capacities::*nom;
                    float TAS4100Capacities::*delta;
                    double TAS4100DesignActions::*moment;
                    std::array<double, 2> TAS4100DesignActions::*ends;
                };
                static constexpr TAxisOut kAxes[] = {
                    {MajorAxis, as4100row::AmplifiedMx, &TAS4100Capacities::Nomx, &TAS4100Capacities::deltaBx,
                     &TAS4100DesignActions::Mx, &TAS4100DesignActions::endX},
                    {MinorAxis, as4100row::AmplifiedMy, &TAS4100Capacities::Nomy, &TAS4100Capacities::deltaBy,
                     &TAS4100DesignActions::My, &TAS4100DesignActions::endY},
                };
                // Gathered over both axes before the status is set, so that reaching the buckling
                // load about either axis outranks a merely large factor about the other.
                bool large = false, beyond = false;
                for (int axis = 0; axis < 2; ++axis) {
                    const TAxisOut& ax = kAxes[axis];
                    log.Line(2, 4, ax.heading);
                    log.Indent(8);
                    const double nom = ElasticBucklingLoad(log, in.axes[static_cast<std::size_t>(axis)]);
                    const double delta =
                        AmplificationFactor(log, out, axis, nom, in.axes[static_cast<std::size_t>(axis)].transverse);
                    c.*ax.nom = static_cast<float>(nom);
                    c.*ax.delta = static_cast<float>(delta);
                    // An infinite factor would turn the moments into infinities, or into NaN where
                    // they are zero, so they stay at their first-order values.
                    if (std::isfinite(delta)) {
                        const double m = out.*ax.moment;
                        log.Row(2, ax.row,
                                [&] { return TLogRowTexts{NumberText(delta, log.Numbers()), MomentText(m, log.Numbers()),
                                 MomentWithUnit(delta * m, log.Numbers())}; });
                        out.*ax.moment = delta * m;
                        // Both ends take the same factor, which leaves their ratio and order
                        // unchanged.
                        for (double& e : out.*ax.ends) e *= delta;
                    }
                    // Exactly 1.4 is accepted; the negated form also catches NaN.
                    large = large || !(delta <= kLargestAmplification);
                    beyond = beyond || !std::isfinite(delta);
                    log.Indent(-8);
                }
                if (beyond) {
                    status = ActionStatus::BeyondBuckling;
                } else if (large) {
                    status = ActionStatus::LargeAmplification;
                    log.Caution(AmplificationAbove);
                }
            }
        }
    }
    // Logged for every status, so the report shows the actions even when the case cannot be
    // checked.
    log.Row(2, as4100row::DesignActions,
            [&] { return TLogRowTexts{MomentWithUnit(out.Mx, log.Numbers()), MomentWithUnit(out.My, log.Numbers()),
             ForceWithUnit(out.Vx, log.Numbers()), ForceWithUnit(out.Vy, log.Numbers()),
             ForceWithUnit(out.N, log.Numbers()), GetStrMenuText(out.inTension ? TensionText : CompressionText)}; });
    log.Row(2, as4100row::EndMomentsX,
            [&] { return TLogRowTexts{MomentWithUnit(out.endX[0], log.Numbers()), MomentWithUnit(out.endX[1], log.Numbers())}; });
    log.Row(2, as4100row::EndMomentsY,
            [&] { return TLogRowTexts{MomentWithUnit(out.endY[0], log.Numbers()), MomentWithUnit(out.endY[1], log.Numbers())}; });
    log.Indent(-8);
    return status;
}

// Only the direction of a load is tested, not its size, and the first one that bends the member
// about the axis settles the answer.
bool HasTransverseLoads(const TCheckContext& ctx, int entry, const ResultKey& key, int axis) {
    if (axis != 0 && axis != 1) return false;
    const int loadCase = ctx.StaticCaseOf(key);
    if (loadCase <= 0) return false;
    const TEntryChain& chain = ctx.CaseActions(entry, key).Chain();
    const TLoadCase& lc = ctx.Model.LoadCases.Case(loadCase);
    // Bending about member z comes from forces along member y and moments about z; about
    // member y from forces along z and moments about y.
    const int forceAxis = axis == 0 ? 2 : 3;
    const int momentAxis = axis == 0 ? 3 : 2;
    auto bends = [&](const TMemberLoad& load) {
        if (!load.Active) return false;
        const TLoadKindCode code = DecodeLoadKind(load.Kind);
        if (!code.Valid()) return false;
        const int wanted = code.IsMoment() ? momentAxis : forceAxis;
        if (!code.Global) return code.Axis == wanted;
        // A global load is tested as a unit vector turned into member axes, so the component is a
        // direction cosine. The threshold drops the rounding residue of a load that runs along the
        // member.
        TPoint3D v{code.Axis == 1 ? 1.0 : 0.0, code.Axis == 2 ? 1.0 : 0.0, code.Axis == 3 ? 1.0 : 0.0};
        MemberGeometry(ctx.Model, load.Member).GlobalToMemberAxes(v);
        const double share = wanted == 2 ? v.y : v.z;
        return std::fabs(share) > kNegligibleShare;
    };
    const TCaseLoadIndex* index = ctx.LoadIndexOf(loadCase);
    for (const int m : chain.members)
        for (const int i : index->MemberLoads(m))
            if (bends(lc.MemberLoads.At(i))) return true;
    return false;
}

TDesignActionInputs ReadDesignActionInputs(const TCheckContext& ctx, int entry, const ResultKey& key) {
    TDesignActionInputs in;
    TAS4100DesignActions& a = in.actions;
    // Each action takes its own peak along the member, so the values may come from different
    // points.
    auto magnitude = [&](int kind) {
        const TResultExtremes e = ctx.ActionExtremes(entry, key, kind);
        return std::max(std::fabs(e.max), std::fabs(e.min));
    };
    auto at = [&](int kind, double x) {
        double v = 0;
        ctx.CaseActions(entry, key).ValueAt(kind, x, v);
        return v;
    };
    a.N = magnitude(ResultKind::AxialForce);
    // Member z is the major axis, called x in the design actions, and member y the minor one. Vx
    // is therefore the shear along member y, which goes with bending about z.
    a.Mx = magnitude(ResultKind::MomentZ);
    a.My = magnitude(ResultKind::MomentY);
    a.Vx = magnitude(ResultKind::ShearY);
    a.Vy = magnitude(ResultKind::ShearZ);
    // The sign of the axial force is read at x = 0, and a zero force counts as compression.
    const double length = ctx.Entry(entry).StoredLength;
    // Px' is positive in compression; the end forces' moments are the negated values at
    // end 1 and the values at end 2.
    a.inTension = at(ResultKind::AxialForce, 0.0) < 0;
    // A uniform moment of 30 is read as 30 and -30, a ratio of -1, which MomentFactor takes as
    // single curvature.
    a.endX = Ordered(at(ResultKind::MomentZ, 0.0), -at(ResultKind::MomentZ, length));
    a.endY = Ordered(at(ResultKind::MomentY, 0.0), -at(ResultKind::MomentY, length));
    // Either P-delta setting is enough. Results of another family, or without a static case, stay
    // first-order.
    if (ResultFamilyOf(key) == 3) {
        const int loadCase = ctx.StaticCaseOf(key);
        if (loadCase > 0) {
            const TAnalysisSettings& s = ctx.Model.LoadCases.Case(loadCase).Settings;
            in.secondOrder = s.MemberPDelta != 0 || s.FramePDelta != 0;
        }
    }
    in.sway = ctx.Model.DesignData.Settings.FrameType == 1;
    if (const TDesignRecord* record = ctx.Record(entry)) {
        const TAS4100Section section = ReadAS4100Section(ctx.Sections, *record);
        const double E = SectionProperty(ctx.Sections, record->DesignSection, kPropE);
        for (int axis = 0; axis < 2; ++axis) {
            TAxisBuckling& b = in.axes[static_cast<std::size_t>(axis)];
            b.E = E;
            b.I = axis == 0 ? section.Ix : section.Iy;
            b.ke = section.ke[static_cast<std::size_t>(axis)];
            b.L = section.Lc[static_cast<std::size_t>(axis)];
            b.transverse = HasTransverseLoads(ctx, entry, key, axis);
        }
    }
    return in;
}

}  // namespace bw
