// Writing a model as an archive, in the model's own units (the archive's unit set 2).
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/strings/StringLists.h"
#include "exchange/archive/ArchiveTranslator.h"
#include "model/loads/LoadCases.h"
#include "model/loads/SelfWeightLoads.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

using namespace archive;

namespace {

namespace message = texts::ArchiveTexts;

// A distributed load this close to the whole member and to one value is written uniform.
constexpr double kUniformTolerance = 0.00001;
// The standard properties of the PROP record's second line: A, Asx, Asy, J, Iy, Ix.
constexpr int kPropertyValues[] = {2, 24, 25, 5, 4, 3};

}  // namespace

// Writes the records in a fixed order. NumberSections must run first, because the member and
// property records both take their numbers from propertyMap_. Cases go out in model order, which
// WriteCombination relies on when it refuses later components.
int TArchiveTranslator::Export() {
    if (!OpenForWrite()) return 0;  // the file layer has told the user
    NumberSections();
    for (const char* line : {"* Title1", "* Title2", "* (Exported from Braceworks)", "*"}) EndLine(line);
    WriteUnit();
    WriteVert();
    EndLine();
    for (int j = 1; j <= model_.Joints.Count(); ++j) WriteNode(j);
    EndLine();
    for (int m = 1; m <= model_.Members.Count(); ++m) WriteMember(m);
    EndLine();
    WriteProperties();
    WriteMaterial();
    WriteMemberTypes();
    WriteSprings();
    WriteSlaves();
    WriteNodeMasses();
    WarnNodeDisplacements();
    for (int c = 1; c <= model_.LoadCases.Count(); ++c) {
        EndLine();
        WriteCase(c);
        // A self-weight case gets only its gravity record and a factored case only its components;
        // joint and member loads are written for the other types.
        switch (model_.LoadCases.Case(c).CaseType) {
            case CaseType::SelfWeight: WriteGravity(); break;
            case CaseType::Factored: WriteCombination(c); break;
            default:
                WriteNodeLoads(c);
                WriteMemberLoads(c);
                break;
        }
    }
    EndLine("END");
    // A write that failed on the way shows here, and the partial file goes.
    return Close();
}

// Numbers the sections from 1 in the order members first use them. For members with sections A, B,
// A the map ends as A = 1, B = 2: the third member's candidate 3 is dropped, since try_emplace
// leaves an existing entry alone. Invalid sections get no number.
void TArchiveTranslator::NumberSections() {
    for (int m = 1; m <= model_.Members.Count(); ++m) {
        const SectionRef ref = model_.Members.At(m).Section;
        if (!sections_.IsValidSection(ref.group, ref.section)) continue;
        const int next = static_cast<int>(propertyMap_.size()) + 1;
        propertyMap_.try_emplace({ref.group, ref.section}, next);
    }
}

void TArchiveTranslator::WriteUnit() {
    Field("UNIT");
    Int(2);
    for (const char* unit : {"m", "N", "kg"}) Field(unit);
    EndLine("C");
}

void TArchiveTranslator::WriteVert() { EndLine("VERT 2"); }

void TArchiveTranslator::WriteNode(int j) {
    const TPoint3D& p = model_.Joints.At(j).Position;
    Field("NODE");
    Int(j);
    Real(p.x);
    Real(p.y);
    Real(p.z);
    // One digit per direction 1 to 6, '1' where restrained. Several supports on a joint add up in
    // the same code: restraints in 1, 2 and 3 give 111000.
    std::string code(6, '0');
    for (const TJointSupport& s : model_.Supports)
        if (s.Joint == j)
            for (int k = 1; k <= 6; ++k)
                if (s.Restrains(k)) code[k - 1] = '1';
    EndLine(code);
}

void TArchiveTranslator::WriteMember(int m) {
    const TMember& member = model_.Members.At(m);
    const auto property = propertyMap_.find({member.Section.group, member.Section.section});
    Field("MEMB");
    Int(m);
    Int(member.EndJoint(1));
    Int(member.EndJoint(2));
    Field("D");
    // A member whose section NumberSections passed over has no entry and is written with property
    // 0.
    Int(property != propertyMap_.end() ? property->second : 0);
    Int(1);
    Field(ReleaseCode(member.EndFixity, 1));
    Field(ReleaseCode(member.EndFixity, 2));
    EndLine("00");
}

// The map is keyed by group and section, so the pairs are sorted by number to list the properties
// in the order they were numbered.
void TArchiveTranslator::WriteProperties() {
    std::vector<std::pair<int, SectionRef>> properties;
    for (const auto& [key, number] : propertyMap_) properties.push_back({number, SectionRef{key.first, key.second}});
    std::sort(properties.begin(), properties.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, ref] : properties) {
        Field("PROP");
        Int(number);
        Field("LIBR");
        Field("Asw");
        Field(ToArchiveSectionName(SectionName(sections_, ref), sections_.GetGroup(ref.group).shape));
        Field("Y");
        EndLine();
        for (int p : kPropertyValues) {
            const float value = static_cast<float>(SectionProperty(sections_, ref, p));
            // The line ends at the last code of the list, found by comparing values, so that code
            // must not appear earlier in the list as well.
            WriteRealField(value, p == kPropertyValues[5] ? Separator::LineFeed : Separator::Space);
        }
    }
    EndLine();
}

// One fixed material is written for every model. Its figures hold only in the units that WriteUnit
// declares, so the two must change together.
void TArchiveTranslator::WriteMaterial() {
    Field("MATL");
    Int(1);
    Real(2.0e11);
    Real(0.3);
    Real(7850.0);
    WriteRealField(1.17e-5f, Separator::LineFeed);
    EndLine();
}

void TArchiveTranslator::WriteMemberTypes() {
    bool any = false;
    for (int m = 1; m <= model_.Members.Count(); ++m) {
        const uint16_t flags = model_.Members.At(m).MemberFlags;
        // A member carrying both flags is written as tension only, because that flag is tested
        // first.
        const char* type = (flags & MemberFlag::TensionOnly) != 0       ? "TONLY"
                           : (flags & MemberFlag::CompressionOnly) != 0 ? "CONLY"
                                                                        : nullptr;
        if (type == nullptr) continue;
        Field("MTYP");
        Int(m);
        EndLine(type);
        any = true;
    }
    // The closing line is written only after at least one record, so a model without such members
    // leaves no empty block.
    if (any) EndLine();
}

void TArchiveTranslator::WriteSprings() {
    bool any = false;
    for (int j = 1; j <= model_.Joints.Count(); ++j) {
        // Starts at zero for each joint, and direction k fills slot k - 1, so springs in different
        // directions share one record and the rest read 0.
        std::array<double, 6> stiffness{};
        bool has = false;
        for (const TJointSpring& s : model_.Springs) {
            if (s.Joint != j) continue;
            has = true;
            if (s.AbsDirection() >= 1 && s.AbsDirection() <= 6) stiffness[s.AbsDirection() - 1] = s.Stiffness;
        }
        if (!has) continue;
        Field("SPRN");
        Int(j);
        for (int k = 0; k < 5; ++k) Real(stiffness[k]);
        // The sixth value is written apart from the loop because it has to end the line.
        WriteRealField(static_cast<float>(stiffness[5]), Separator::LineFeed);
        any = true;
    }
    if (any) EndLine();
}

// Writes for each joint the master it follows in each of the six directions, 0 meaning none. Joint
// 5 linked to master 2 in directions 1 and 2 gives SLAV 5 2 2 0 0 0 0.
void TArchiveTranslator::WriteSlaves() {
    bool any = false;
    for (int j = 1; j <= model_.Joints.Count(); ++j) {
        std::array<int, 6> masters{};
        for (int k = 0; k < 6; ++k) {
            const int id = model_.Joints.At(j).LinkGroups[k];
            // A group number outside the model's range counts as no link, and must be caught
            // before At is called with it.
            if (id < 1 || id > model_.LinkGroups.Count()) continue;
            const int master = model_.LinkGroups.At(id).MasterJoint;
            // A group's master is slaved to nobody.
            if (master != j) masters[k] = master;
        }
        // Joints without links, and those that are only masters, have all zeros here and get no
        // record.
        if (masters == std::array<int, 6>{}) continue;
        Field("SLAV");
        Int(j);
        for (int master : masters) Int(master);
        EndLine();
        any = true;
    }
    if (any) EndLine();
}

void TArchiveTranslator::WriteNodeMasses() {
    bool any = false;
    // abort_ is tested before each joint, so once it is set no further joint is written or asked
    // about.
    for (int j = 1; j <= model_.Joints.Count() && !abort_; ++j) {
        const TJointMass* last = nullptr;
        // The scan runs to the end, so the last mass record of a joint is the one used.
        for (const TJointMass& r : model_.Masses)
            if (r.Joint == j) last = &r;
        if (last == nullptr) continue;
        const std::array<float, 6>& m = last->Masses;
        if (m[0] == 0.0f && m[1] == 0.0f && m[2] == 0.0f) {
            AskContinue(GetStrMenuText(message::AngularMasses));
            continue;
        }
        // The record has room for a single mass, so the first three must be exactly equal. 100,
        // 100, 100 is written as 100; 100, 100, 0 raises the question and the joint is left out.
        if (m[0] != m[1] || m[1] != m[2]) {
            AskContinue(GetStrMenuText(message::UnequalMasses));
            continue;
        }
        Field("NMAS");
        Int(j);
        WriteRealField(m[0], Separator::LineFeed);
        any = true;
    }
    if (any) EndLine();
}

// Prescribed displacements are not written, only reported. One warning covers the whole model,
// hence the return at the first one found; a displacement in an unrestrained direction does not
// count.
void TArchiveTranslator::WarnNodeDisplacements() {
    for (const TJointSupport& s : model_.Supports)
        for (int k = 1; k <= 6; ++k)
            if (s.Restrains(k) && s.Displacements[k - 1] != 0.0f) {
                Warning(GetStrMenuText(message::PrescribedDisplacements));
                return;
            }
}

void TArchiveTranslator::WriteCase(int c) {
    Field("CASE");
    // COMB records refer to cases by this same number.
    Int(c);
    EndLine(model_.LoadCases.Case(c).Name);
}

void TArchiveTranslator::WriteGravity() {
    // The archive's gravity points the way the loads act: down the Y axis.
    Field("GRAV");
    Real(0.0);
    Real(-kSelfWeightGravity);
    WriteRealField(0.0f, Separator::LineFeed);
}

// Writes one COMB record per included component. In case 3 with factors on cases 1, 2 and 5, the
// first two are written and case 5 is left out; the warning comes once, after the loop, however
// many were dropped.
void TArchiveTranslator::WriteCombination(int c) {
    const TLoadCase& lc = model_.LoadCases.Case(c);
    bool any = false, later = false;
    for (int j = 1; j <= lc.Factors.Count(); ++j) {
        if (!lc.IsFactorIncluded(j)) continue;
        // A component must come before the combination: the reader knows no later case.
        if (j >= c) {
            later = true;
            continue;
        }
        Field("COMB");
        Int(j);
        WriteRealField(static_cast<float>(lc.GetFactor(j)), Separator::LineFeed);
        any = true;
    }
    if (any) EndLine();
    if (later) Warning(FormatStrMenuText(message::LaterComponents, std::to_string(c)));
}

// Each load becomes a record of its own with one value at its direction and zeros elsewhere: 500
// in direction 2 gives 0 500 0 0 0 0. Directions outside 1 to 6 are skipped.
void TArchiveTranslator::WriteNodeLoads(int c) {
    for (const TJointLoad& load : model_.LoadCases.Case(c).JointLoads) {
        const int d = load.Direction < 0 ? -load.Direction : load.Direction;
        if (d < 1 || d > 6) continue;
        Field("NDLD");
        Int(load.Joint);
        for (int k = 1; k <= 6; ++k) {
            const float value = k == d ? static_cast<float>(load.Magnitude) : 0.0f;
            WriteRealField(value, k == 6 ? Separator::LineFeed : Separator::Space);
        }
    }
}

void TArchiveTranslator::WriteMemberLoads(int c) {
    for (const TMemberLoad& load : model_.LoadCases.Case(c).MemberLoads) {
        const TLoadKindCode kind = DecodeLoadKind(load.Kind);
        // The member number is checked before the end positions are looked up with it.
        if (!kind.Valid() || load.Member < 1 || load.Member > model_.Members.Count()) continue;
        // The length is needed because RightDistance is measured from the member's far end, while
        // the record wants both distances from the near one.
        const double L =
            Distance3(MemberEndPosition(model_, load.Member, 1), MemberEndPosition(model_, load.Member, 2));
        Field("MBLD");
        Int(load.Member);
        const bool uniform = kind.IsDistributed() && std::fabs(load.LeftDistance) < kUniformTolerance &&
                             std::fabs(load.RightDistance) < kUniformTolerance &&
                             std::fabs(load.LeftMagnitude - load.RightMagnitude) < kUniformTolerance;
        // TRAP also takes loads of one value that cover only part of the member, since UNIF has no
        // distances.
        Field(kind.IsConcentrated() ? "CONC" : uniform ? "UNIF" : "TRAP");
        Field(ActionWord(kind.Axis, kind.IsMoment()));
        Field(kind.Global ? "GL" : "LO");
        if (uniform) {
            WriteRealField(static_cast<float>(load.LeftMagnitude), Separator::LineFeed);
            continue;
        }
        Field("LE");
        Real(load.LeftMagnitude);
        // A concentrated load has one magnitude and one distance, so its record ends here.
        if (kind.IsConcentrated()) {
            WriteRealField(static_cast<float>(load.LeftDistance), Separator::LineFeed);
            continue;
        }
        Real(load.LeftDistance);
        Real(load.RightMagnitude);
        // On a member of length 6 with distances 1 and 2, the load is written as running from 1 to
        // 4.
        WriteRealField(static_cast<float>(L - load.RightDistance), Separator::LineFeed);
    }
}

}  // namespace bw
