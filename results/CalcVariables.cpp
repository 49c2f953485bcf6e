/*
 * Turns analysis results, geometry and section properties into named variables in the shared table
 * that ProgramVariables returns, converted to the user's display units apart from angles such as
 * THETA. DefineCalculateVariables does the results side: it resolves the entry, samples action
 * diagrams along its members and stores extremes, values at one station, joint displacements and
 * section properties. The other public functions set geometry, section or limit variables for a
 * joint, member, design member or entry, and need no results. Entries are identified by a signed
 * number, negative for a single member and positive for a design member, while the end queries
 * want a position in the entry list, so EntryReference translates between the two.
 */
#include "results/CalcVariables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/eval/Evaluator.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"

namespace bw {

namespace {

// The display unit kind of each standard property, in property order.
constexpr int kPropertyUnits[kStandardPropertyCount] = {
    kMassPerLengthUnits, kAreaUnits, kInertiaUnits, kInertiaUnits, kInertiaUnits, kStressUnits,
    kStressUnits, kDeflectionUnits, kDeflectionUnits, kDeflectionUnits, kDeflectionUnits, kStressUnits,
    kStressUnits, kSectionModulusUnits, kSectionModulusUnits, kSectionModulusUnits, kSectionModulusUnits,
    kDeflectionUnits, kDeflectionUnits, kSectionModulusUnits, kSectionModulusUnits, kWarpingConstantUnits,
    kDeflectionUnits, kAreaUnits, kAreaUnits, kDeflectionUnits, kDeflectionUnits, kDeflectionUnits,
    kDeflectionUnits,
};

void Define(const std::string& name, double value) { SetVariable(ProgramVariables(), name, value); }

double ToDisplay(double value, int kind) { return kind == kStressUnits ? StressToUser(value) : ToUserUnits(value, kind); }

// Ø is the rotation variables' first letter.
constexpr const char* kRotation = "\xC3\x98";

// The position of a design member among the entries, which the entry end queries take;
// a member is its own negative number.
int EntryReference(const TFrameModel& model, int entry) {
    // A member passes through unchanged, so -7 stays -7. For a design member the list is searched:
    // with entries 5, 3, 8, design member 3 gives position 2.
    if (entry < 0) return entry;
    for (int r = 1; r <= model.DesignEntries.Count(); ++r)
        if (model.DesignEntries.Entries.At(r) == entry) return r;
    // Positions start at 1, so 0 can mean "not listed", and callers test for it before querying
    // ends or sections.
    return 0;
}

// Extremes and station value of one action over a whole entry, still in internal units. All three
// stay 0 when the entry yields no usable member.
struct TDiagram {
    double Max = 0.0, Min = 0.0, AtStation = 0.0;
};

// Stations per member of the entry: ends included, and enough between to find the
// extremes of curves that are at most cubic between loads.
constexpr int kSegmentsPerMember = 40;

// Walks the entry's members in order and treats them as one line, with `start` as the distance
// covered so far. Each member is sampled in its own local stations, and the extremes are merged
// across members.
TDiagram EntryDiagram(const TCalculateInputs& in, TModelMemberActions& actions, int kind) {
    TDiagram diagram;
    bool first = true, placed = false;
    double start = 0.0;
    std::vector<double> stations, values;
    for (int32_t m : TDesignEntries(in.Model).Members(EntryReference(in.Model, in.Entry))) {
        if (m < 1 || m > in.Model.Members.Count()) continue;
        // EntryLength takes an entry id, hence the negated member number.
        const double length = EntryLength(in.Model, -m);
        stations.clear();
        for (int i = 0; i <= kSegmentsPerMember; ++i) stations.push_back(length * i / kSegmentsPerMember);
        // The station belongs to the first member whose end reaches it. With members of 3 m and 4
        // m, a distance of 5 fails 5 <= 3, then passes 5 <= 7 and becomes local station 2. A
        // distance of exactly 3 stays at the end of the first member. Beyond the last end nothing
        // matches and AtStation remains 0.
        const bool here = !placed && in.StationDistance <= start + length;
        // Appended last so that values.back() is its result; the clamp puts a negative distance at
        // the member's start.
        if (here) stations.push_back(std::clamp(in.StationDistance - start, 0.0, length));
        values.assign(stations.size(), 0.0);
        actions.Values(in.Key, m, kind, stations, values);
        // The bound covers the 41 regular stations, indices 0 to 40. The appended station, index
        // 41, serves AtStation and takes no part in the extremes.
        for (size_t i = 0; i <= kSegmentsPerMember && i < values.size(); ++i) {
            // The first sample replaces the initial zeros; otherwise a diagram running from 5 to 9
            // would report a minimum of 0.
            diagram.Max = first ? values[i] : std::max(diagram.Max, values[i]);
            diagram.Min = first ? values[i] : std::min(diagram.Min, values[i]);
            first = false;
        }
        if (here) diagram.AtStation = values.back(), placed = true;
        start += length;
    }
    return diagram;
}

// The sign is dropped: a maximum of 12 and a minimum of -20 give 20.
double LargerMagnitude(const TDiagram& d) { return std::max(std::fabs(d.Max), std::fabs(d.Min)); }

// Builds names from axis and end, so end "1" gives DX1, DY1, DZ1 and the three rotations. The
// first three components are translations and the last three rotations; a joint number below 1
// defines them all as zero.
void DefineJointResults(const TCalculateInputs& in, int joint, const char* end) {
    double d[6] = {};
    if (joint >= 1) in.Source.JointDisplacements(in.Key, joint, d);
    const char* axes[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) Define(std::string("D") + axes[i] + end, DeflectionToUser(d[i]));
    for (int i = 0; i < 3; ++i) Define(std::string(kRotation) + axes[i] + end, RotationToUser(d[3 + i]));
}

// Defines nothing when the source has no end actions for the member.
void DefineEndActions(const TCalculateInputs& in, int member) {
    TVector12 f{};
    if (!in.Source.EndActions(in.Key, member, f)) return;
    // Torsion is a moment, whatever it is called.
    struct TAction {
        const char* name;
        int unit;
    };
    // The order must match the vector: elements 0 to 5 belong to end 1 and 6 to 11 to end 2.
    constexpr TAction kActions[12] = {
        {"PX1", kForceUnits}, {"VY1", kForceUnits},  {"VZ1", kForceUnits},  {"TX1", kMomentUnits},
        {"MY1", kMomentUnits}, {"MZ1", kMomentUnits}, {"PX2", kForceUnits},  {"VY2", kForceUnits},
        {"VZ2", kForceUnits},  {"TX2", kMomentUnits}, {"MY2", kMomentUnits}, {"MZ2", kMomentUnits},
    };
    for (int k = 0; k < 12; ++k) Define(kActions[k].name, ToUserUnits(f[k], kActions[k].unit));
}

}  // namespace

// Angle to the horizontal X-Z plane in radians, negative when the chord descends. For dx 3, dz 4
// and dy 5 the horizontal run is 5 and the angle pi/4. A run below 1e-6 counts as vertical and
// gives pi/2 whatever the sign of dy, which also avoids dividing by zero.
double SlopeAngle(double dx, double dy, double dz) {
    const double h = std::sqrt(dx * dx + dz * dz);
    return std::fabs(h) >= 1e-6 ? std::atan(dy / h) : std::numbers::pi / 2;
}

void DefineSectionVariables(const TSectionLibrary& sections, SectionRef ref) {
    if (!sections.IsValidSection(ref.group, ref.section)) return;
    const TSectionGroup& group = sections.GetGroup(ref.group);
    const TSection& section = group.Section(ref.section);
    // A group may map fewer properties than the standard list or more; the smaller count keeps the
    // index into kPropertyUnits in range.
    const int fields = std::min(group.MapCount(), kStandardPropertyCount);
    auto stored = [&](int p, double& value) {
        // The map leads from a 1-based property number to a column of the section's values. A
        // column outside the values or the fields means the property isn't stored, and its
        // variable is left undefined here.
        const int column = group.MapEntry(p);
        if (column < 1 || column > section.ValueCount() || column > group.FieldCount()) return false;
        value = ToDisplay(section.GetField(column) * group.Field(column).factor, kPropertyUnits[p - 1]);
        return true;
    };
    double value = 0.0;
    for (int p = 1; p <= fields; ++p)
        if (stored(p, value)) Define(GetStrMenuText(lists::PropertyNames, p), value);
    // A single ZX exists only when both properties share one column, that is, when one modulus
    // serves both sides; ZY follows the same rule.
    if (group.MapEntry(kPropZxt) == group.MapEntry(kPropZxb) && stored(kPropZxt, value)) Define("ZX", value);
    if (group.MapEntry(kPropZyl) == group.MapEntry(kPropZyr) && stored(kPropZyl, value)) Define("ZY", value);
}

void DefineJointVariables(const TFrameModel& model, int joint) {
    // An invalid joint number still defines X, Y and Z, from a default point.
    const TPoint3D p = joint >= 1 && joint <= model.Joints.Count() ? model.Joints.At(joint).Position : TPoint3D{};
    Define("X", LengthToUser(p.x));
    Define("Y", LengthToUser(p.y));
    Define("Z", LengthToUser(p.z));
}

namespace {

// An entry's chord: its end points with the offsets, its end joints and its length.
struct TEntryChord {
    TPoint3D end1, end2;
    int joint1 = 0, joint2 = 0;
    double length = 0.0;
};

// THETA, L and the end coordinates of the chord; an entry of no length has none.
void DefineEntryGeometry(const TFrameModel& model, const TEntryChord& chord) {
    // Zero length is the marker for "no entry", so a default TEntryChord selects the placeholder
    // values.
    const bool none = chord.length == 0.0;
    TPoint3D p1, p2;
    double theta = 0.0, length = 1.0;  // one metre when there is no entry
    if (!none) {
        const TPoint3D a = chord.end1, b = chord.end2;
        theta = SlopeAngle(b.x - a.x, b.y - a.y, b.z - a.z);
        length = chord.length;
        const int j1 = chord.joint1, j2 = chord.joint2;
        // The coordinates come from the joints themselves, while THETA uses the chord's ends with
        // their offsets, so the two can differ.
        if (j1 >= 1 && j1 <= model.Joints.Count()) p1 = model.Joints.At(j1).Position;
        if (j2 >= 1 && j2 <= model.Joints.Count()) p2 = model.Joints.At(j2).Position;
    }
    Define("THETA", theta);
    Define("L", LengthToUser(length));
    Define("X1", LengthToUser(p1.x));
    Define("Y1", LengthToUser(p1.y));
    Define("Z1", LengthToUser(p1.z));
    Define("X2", LengthToUser(p2.x));
    Define("Y2", LengthToUser(p2.y));
    Define("Z2", LengthToUser(p2.z));
}

// The same for entry position r (a member is its negative number); `entry` is its id, 0
// for none.
void DefineEntryGeometry(const TFrameModel& model, int r, int entry) {
    // Length is looked up by id but ends and joints by position, which is why both are passed. The
    // chord stays at its defaults when the id is 0.
    TEntryChord chord;
    if (entry != 0) chord.length = EntryLength(model, entry);
    if (chord.length != 0.0) {
        const TDesignEntries entries(model);
        chord.end1 = entries.EndPoint(r, 1);
        chord.end2 = entries.EndPoint(r, 2);
        chord.joint1 = entries.EndJoint(r, 1);
        chord.joint2 = entries.EndJoint(r, 2);
    }
    DefineEntryGeometry(model, chord);
}

void DefineSectionOf(const TSectionLibrary& sections, SectionRef ref) {
    if (ref.group >= 1 && ref.section >= 1) DefineSectionVariables(sections, ref);
}

}  // namespace

void DefineMemberVariables(const TFrameModel& model, const TSectionLibrary& sections, int member) {
    const bool valid = member >= 1 && member <= model.Members.Count();
    // An invalid member still gets the placeholder geometry, so the names are defined either way;
    // section variables are then skipped.
    DefineEntryGeometry(model, valid ? -member : 0, valid ? -member : 0);
    SectionRef ref;
    if (valid && GetMemberSectionRef(model, member, ref)) DefineSectionOf(sections, ref);
}

void DefineDesignMemberVariables(const TFrameModel& model, const TSectionLibrary& sections, int designMember) {
    const bool valid = designMember >= 1 && designMember <= model.DesignMembers.Count();
    const int r = valid ? EntryReference(model, designMember) : 0;
    DefineEntryGeometry(model, r, valid && r >= 1 ? designMember : 0);
    if (valid && r >= 1) DefineSectionOf(sections, TDesignEntries(model).Section(r));
}

void DefineEntryVariables(const TFrameModel& model, const TSectionLibrary& sections, const TDesignEntry& entry) {
    if (entry.Id == 0) {
        DefineEntryGeometry(model, TEntryChord{});
        return;
    }
    DefineEntryGeometry(model, TEntryChord{entry.EndPoint(1), entry.EndPoint(2), entry.EndJoint(1), entry.EndJoint(2),
                                           entry.Length});
    DefineSectionOf(sections, entry.Section);
}

void DefineDeflectionLimitVariables(const TFrameModel& model, int designMember) {
    const bool valid = designMember >= 1 && designMember <= model.DesignMembers.Count();
    // Sets the same name L as the geometry functions, but in deflection units, so whichever ran
    // last determines the unit a formula sees.
    Define("L", DeflectionToUser(valid ? EntryLength(model, designMember) : 1.0));
}

void DefineCalculateVariables(const TCalculateInputs& in) {
    if (in.Entry == 0 || !in.Results.IsResultAvailable(in.Key)) return;
    const TFrameModel& model = in.Model;
    const int r = EntryReference(model, in.Entry);
    if (r == 0) return;  // a design member the entries do not list
    Define("PI", std::numbers::pi);
    Define("LENGTH", LengthToUser(EntryLength(model, in.Entry)));
    const TDesignEntries entries(model);
    const TPoint3D a = entries.EndPoint(r, 1), b = entries.EndPoint(r, 2);
    Define("SLOPE", AngleToUser(SlopeAngle(b.x - a.x, b.y - a.y, b.z - a.z)));
    DefineJointResults(in, entries.EndJoint(r, 1), "1");
    DefineJointResults(in, entries.EndJoint(r, 2), "2");
    if (in.Entry < 0) DefineEndActions(in, -in.Entry);

    // One object serves all the diagrams below.
    TModelMemberActions actions(model, in.Sections, in.Source);
    struct TQuantity {
        int kind;
        const char* maxName;
        const char* name;
        int unit;
    };
    constexpr TQuantity kQuantities[] = {
        {6, "MAXMZ", "MZ", kMomentUnits},      {5, "MAXMY", "MY", kMomentUnits},
        {2, "MAXVY", "VY", kForceUnits},       {3, "MAXVZ", "VZ", kForceUnits},
        {19, "MAXDX", "DX", kDeflectionUnits}, {20, "MAXDY", "DY", kDeflectionUnits},
        {21, "MAXDZ", "DZ", kDeflectionUnits},
    };
    bool first = true;
    for (const TQuantity& q : kQuantities) {
        const TDiagram d = EntryDiagram(in, actions, q.kind);
        if (first) Define("DIST", LengthToUser(in.StationDistance)), first = false;
        Define(q.maxName, ToUserUnits(LargerMagnitude(d), q.unit));
        Define(q.name, ToUserUnits(d.AtStation, q.unit));
    }
    const TDiagram axial = EntryDiagram(in, actions, 1);
    // Tension is read from the positive side and compression from the negative, each 0 if that
    // side is absent. With extremes 30 and -50 they are 30 and 50; when TensionPositive is false
    // the two swap, so MAXAT becomes 50.
    const double tension = std::fabs(std::max(axial.Max, 0.0)), compression = std::fabs(std::min(axial.Min, 0.0));
    // The axial diagram's sign follows the display preference.
    Define("MAXAT", ForceToUser(in.TensionPositive ? tension : compression));
    Define("MAXAC", ForceToUser(in.TensionPositive ? compression : tension));
    Define("MAXPX", ForceToUser(LargerMagnitude(axial)));
    Define("PX", ForceToUser(axial.AtStation));
    const TDiagram torsion = EntryDiagram(in, actions, 4);
    Define("MAXTX", MomentToUser(LargerMagnitude(torsion)));
    Define("TX", MomentToUser(torsion.AtStation));

    SectionRef ref;
    // A single member's section comes from the model by member number, a design member's from the
    // entry list by position.
    if (in.Entry < 0) GetMemberSectionRef(model, -in.Entry, ref);
    else ref = entries.Section(r);
    DefineSectionOf(in.Sections, ref);
}

}  // namespace bw
