// The model-data listings of the printed summary: joints, members, sections, supports,
// springs and joint masses.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/queries/EndFixity.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "print/ui/ListingReport.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tables/data/DataSheetTable.h"
#include "tables/data/JointAttributeTables.h"
#include "tables/data/JointsTable.h"
#include "tables/data/MemberTables.h"

namespace bw {

namespace {

constexpr int16_t kLeft = TListingWriter::kLeft;
constexpr int16_t kRight = TListingWriter::kRight;

// A fixed degree of freedom of a support record.
constexpr uint8_t kRestrained = 1;

// Horizontal lengths below this make a member vertical.
constexpr double kVerticalTolerance = 1e-6;
// E or G texts longer than this are written again in scientific notation.
constexpr std::size_t kWidestModulusText = 8;

// One weight for each of the seven columns of the member types: 0.5 for the member, 0.7 for the
// label and 1 for each of the others. The number of weights must match the count given to
// SetWeightedColumns.
const std::vector<double> kMemberTypeWeights = {0.5, 0.7, 1, 1, 1, 1, 1};

// The slope of the chord between the member's end positions; every vertical member reads
// 90 degrees, whichever way it points.
double ChordSlope(const TPoint3D& chord) {
    // The y axis is vertical, so x and z make up the horizontal length. The result is in radians:
    // a chord of (3, -3, 0) gives -45 degrees, while (0, -5, 0) gives +90. The tolerance also
    // keeps the division away from zero, so a chord of no length reads 90 degrees too.
    const double horizontal = std::hypot(chord.x, chord.z);
    return horizontal < kVerticalTolerance ? std::numbers::pi / 2 : std::atan(chord.y / horizontal);
}

// E and G: in fixed notation when it fits, otherwise in scientific notation.
std::string FormatModulus(double value, const TNumericsFormat& numbers) {
    // A text of 8 characters such as 29000.00 is kept, while 200000.00 has 9 and is written again.
    // Only a copy of the format is changed, so the caller's other numbers keep their notation. The
    // second text is not measured again.
    const std::string text = FormatStress(value, numbers);
    if (text.size() <= kWidestModulusText) return text;
    TNumericsFormat scientific = numbers;
    scientific.fixed = 0;
    return FormatStress(value, scientific);
}

// Joins the units with commas inside one pair of brackets: m and deg give (m,deg), and a single m
// gives (m).
std::string Units(std::initializer_list<std::string> units) {
    std::string text;
    for (const std::string& unit : units) text += (text.empty() ? "" : ",") + unit;
    return "(" + text + ")";
}

}  // namespace

// The order matters beyond the look of the listing: WriteMemberGeometry adds up totalMass_, which
// WriteSectionProperties prints at its end. Joint masses need both the dynamics and the
// jointMasses option.
void TListingReport::WriteModelData() {
    WriteJointCoordinates();
    WriteMemberGeometry();
    WriteMemberSections();
    WriteSectionProperties();
    WriteJointRestraints();
    WriteJointSprings();
    if (source_.options.dynamics && source_.options.jointMasses) WriteJointMasses();
}

// Fills columns 1 and 2 of the current line. The caller must have set the columns before, and ends
// the line itself after adding its own cells.
void TListingReport::WriteJointLeadingCells(int joint) {
    WriteColumnText(source_.model.Joints.JointText(joint, false), 1, kLeft);
    WriteColumnText(JointLabel(source_.model, joint), 2, kLeft);
}

// The member counterpart of WriteJointLeadingCells, used by the member load listing as well.
void TListingReport::WriteMemberLeadingCells(int member) {
    WriteColumnText(MemberDisplayText(source_.model, member, false), 1, kLeft);
    WriteColumnText(MemberLabel(source_.model, member), 2, kLeft);
}

// Decides whether a table has rows. With 5 records of which 2 are listed it answers false and
// writes nothing; with 5 and none listed it writes `unlisted`; with no records it writes `none`.
// When it answers true it has already ended the section, so the caller must neither write a
// heading nor end the section again.
bool TListingReport::WriteEmptyMessage(int records, int listed, const std::string& none,
                                       const std::string& unlisted) {
    if (listed > 0) return false;
    writer_->WriteLine(records == 0 ? none : unlisted);
    EndSection();
    return true;
}

void TListingReport::WriteJointCoordinates() {
    const TFrameModel& model = source_.model;
    // This is the first table WriteModelData writes, and the line is advanced before its heading.
    writer_->NewLine();
    WriteHeading(GetStrMenuText(texts::General::JointCoordinates) + " " + Units({LengthUnitText()}));
    writer_->SetEqualColumns(7);
    WriteColumnHeading(texts::JointsColumns::Joint, 1, kLeft);
    WriteColumnHeading(texts::JointsColumns::Label, 2, kLeft);
    // The column number serves as the index into the string list too, so entry 3 of the list heads
    // column 3.
    for (int column = 3; column <= 6; ++column) WriteColumnHeading(lists::JointsColumns, column, column, kRight);
    writer_->NewLine();
    // Joints are numbered from 1, and the number is itself what IsJointListed tests. There is no
    // message for an empty table: with no joint listed, the headings stand alone.
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        if (!IsJointListed(j)) continue;
        const TJoint& joint = model.Joints.At(j);
        WriteJointLeadingCells(j);
        WriteColumnText(FormatLength(joint.Position.x, source_.numbers), 3, kRight);
        WriteColumnText(FormatLength(joint.Position.y, source_.numbers), 4, kRight);
        WriteColumnText(FormatLength(joint.Position.z, source_.numbers), 5, kRight);
        WriteColumnText(JointTypeText(joint), 6, kRight);
        writer_->NewLine();
    }
    EndSection();
}

// Besides writing its table, this adds up the mass of the listed members and then goes on to the
// member types, which WriteModelData does not call itself.
void TListingReport::WriteMemberGeometry() {
    const TFrameModel& model = source_.model;
    const TNumericsFormat& numbers = source_.numbers;
    WriteHeading(GetStrMenuText(texts::General::MemberGeometry) + " " +
                 Units({LengthUnitText(), AngleUnitText()}));
    // Cleared on every run, since the report may be composed more than once and the sum would
    // otherwise carry over.
    totalMass_ = 0.0;
    writer_->SetEqualColumns(7);
    WriteColumnHeading(texts::MemberGeometryColumns::Member, 1, kLeft);
    WriteColumnHeading(texts::MemberGeometryColumns::Label, 2, kLeft);
    for (int column = 3; column <= 6; ++column)
        WriteColumnHeading(lists::MemberGeometryColumns, column, column, kRight);
    WriteColumnHeading(texts::MemberPropertiesColumns::Orientation, 7, kRight);
    writer_->NewLine();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!IsMemberListed(m)) continue;
        const TMember& member = model.Members.At(m);
        // The vector between the member's ends serves three purposes below: its length is printed,
        // its slope is printed, and its length is multiplied by the mass per length.
        const TPoint3D chord = MemberGeometry(model, m).Vector();
        WriteMemberLeadingCells(m);
        WriteColumnText(model.Joints.JointText(member.EndJoint(1), false), 3, kRight);
        WriteColumnText(model.Joints.JointText(member.EndJoint(2), false), 4, kRight);
        WriteColumnText(FormatLength(Length3(chord), numbers), 5, kRight);
        WriteColumnText(FormatAngle(ChordSlope(chord), numbers), 6, kRight);
        WriteColumnText(FormatAngle(member.RollAngle, numbers), 7, kRight);
        writer_->NewLine();
        // A member 4 long with 50 per unit of length adds 200. When the look-up fails the member
        // adds nothing, and members not listed were skipped above, so the total covers the listed
        // members only.
        double massPerLength = 0.0;
        if (LookUpMemberSection(model, source_.sections, m, kPropMass, massPerLength))
            totalMass_ += Length3(chord) * massPerLength;
    }
    EndSection();
    WriteMemberTypes();
}

void TListingReport::WriteMemberTypes() {
    const TFrameModel& model = source_.model;
    WriteHeading(GetStrMenuText(texts::General::MemberTypes));
    // The weighted columns replace the equal ones of the geometry table, so they must be set
    // before the first column heading is written.
    writer_->SetWeightedColumns(7, kMemberTypeWeights);
    WriteColumnHeading(texts::MemberPropertiesColumns::Member, 1, kLeft);
    WriteColumnHeading(texts::MemberPropertiesColumns::Label, 2, kLeft);
    // The heading ids run on from Rx, so columns 3, 4 and 5 take Rx, Rx + 1 and Rx + 2.
    for (int column = 3; column <= 5; ++column)
        WriteColumnHeading(texts::MemberPropertiesColumns::Rx + (column - 3), column, kRight);
    WriteColumnHeading(texts::MemberPropertiesColumns::MemberType, 6, kRight);
    WriteColumnHeading(texts::MemberPropertiesColumns::SelfWeight, 7, kRight);
    writer_->NewLine();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!IsMemberListed(m)) continue;
        // After the two leading cells, degrees of freedom 4 to 6 go to columns 3 to 5, one less
        // than their own number.
        WriteMemberLeadingCells(m);
        // The rotations about x', y' and z'.
        for (int dof = 4; dof <= 6; ++dof)
            WriteColumnText(EndFixityText(MemberEndFixity(model, m, dof, true)), dof - 1, kRight);
        WriteColumnText(MemberTypeText(model, m), 6, kRight);
        WriteColumnText(SelfWeightText(model, m), 7, kRight);
        writer_->NewLine();
    }
    EndSection();
}

void TListingReport::WriteMemberSections() {
    const TFrameModel& model = source_.model;
    const TSectionLibrary& sections = source_.sections;
    // The word for a missing group or section is fetched once, as it serves both columns in every
    // row.
    const std::string none = GetStrMenuText(texts::General::None);
    WriteHeading(GetStrMenuText(texts::General::MemberSections));
    writer_->SetEqualColumns(6);
    WriteColumnHeading(texts::MemberPropertiesColumns::Member, 1, kLeft);
    WriteColumnHeading(texts::MemberPropertiesColumns::Label, 2, kLeft);
    WriteColumnHeading(texts::MemberPropertiesColumns::Group, 3, kRight);
    WriteColumnHeading(texts::MemberPropertiesColumns::Section, 4, kRight);
    writer_->NewLine();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        if (!IsMemberListed(m)) continue;
        // Group and section are checked separately: a reference with a valid group but an invalid
        // section prints the group's name beside the word for none. Names are asked for only after
        // the check has passed.
        const SectionRef ref = model.Members.At(m).Section;
        WriteMemberLeadingCells(m);
        WriteColumnText(sections.IsValidGroup(ref.group) ? GroupName(sections, ref.group) : none, 3, kRight);
        WriteColumnText(sections.IsValidSection(ref.group, ref.section) ? SectionName(sections, ref) : none, 4,
                        kRight);
        writer_->NewLine();
    }
    EndSection();
}

// Lists each section in use once, not once for each member. A first pass over the members collects
// the sections, and a second pass writes them by group with their properties, followed by the
// total mass.
void TListingReport::WriteSectionProperties() {
    const TFrameModel& model = source_.model;
    const TSectionLibrary& sections = source_.sections;
    const TNumericsFormat& numbers = source_.numbers;
    WriteHeading(GetStrMenuText(texts::General::SectionProperties));
    writer_->SetEqualColumns(7);
    WriteColumnHeading(texts::SectionWords::Section, 1, kRight);
    // Standard properties 2 (A) to 7 (G) stand in columns 2 to 7.
    for (int p = kPropA; p <= kPropG; ++p) WriteColumnHeading(lists::PropertyNames, p, p, kRight);
    writer_->NewLine();
    // A second heading line carries the units, placed like the properties: area under column 2,
    // inertia under 3 to 5 and stress under 6 and 7.
    WriteColumnText(AreaUnitText(), 2, kRight);
    for (int column = 3; column <= 5; ++column) WriteColumnText(InertiaUnitText(), column, kRight);
    for (int column = 6; column <= 7; ++column) WriteColumnText(StressUnitText(), column, kRight);
    writer_->NewLine();

    // The sections of every member, listed or not, group by group in order of first use; a
    // member whose reference lies outside the library has none.
    std::vector<std::vector<int>> used(static_cast<std::size_t>(sections.GroupCount()) + 1);
    // Members using sections (1,4), (2,1), (1,2) and (1,4) again leave 4 and 2 for group 1 and 1
    // for group 2. The rows then come out as (1,4), (1,2), (2,1).
    for (int m = 1; m <= model.Members.Count(); ++m) {
        int group = 0, section = 0;
        // The check must come before the indexing below, because the group number is used directly
        // as an index. The outer vector has GroupCount() + 1 entries so that groups can count from
        // 1; entry 0 stays empty.
        if (!GetMemberSection(model, m, group, section) || !sections.IsValidSection(group, section)) continue;
        std::vector<int>& inGroup = used[static_cast<std::size_t>(group)];
        // The search keeps a section from being entered twice and preserves the order of first
        // use, which a sorted set would lose.
        if (std::find(inGroup.begin(), inGroup.end(), section) == inGroup.end()) inGroup.push_back(section);
    }
    for (int g = 1; g <= sections.GroupCount(); ++g) {
        for (int s : used[static_cast<std::size_t>(g)]) {
            const SectionRef ref{g, s};
            WriteColumnText(SectionName(sections, ref), 1, kRight);
            WriteColumnText(FormatArea(SectionProperty(sections, ref, kPropA), numbers), 2, kRight);
            // The property number is also the column number, as in the headings, so a change in
            // the numbering of the properties would move the cells.
            for (int p = kPropIx; p <= kPropJ; ++p)
                WriteColumnText(FormatInertia(SectionProperty(sections, ref, p), numbers), p, kRight);
            for (int p = kPropE; p <= kPropG; ++p)
                WriteColumnText(FormatModulus(SectionProperty(sections, ref, p), numbers), p, kRight);
            writer_->NewLine();
        }
    }
    writer_->NewLine();
    // The label starts in column 1 and the value stands in column 3, which leaves column 2 free
    // for a long label to run into.
    WriteColumnText(GetStrMenuText(texts::General::TotalMass) + " " + Units({MassUnitText()}), 1, kLeft);
    // The sum was made by WriteMemberGeometry and covers listed members only, while the sections
    // above come from all members.
    WriteColumnText(FormatMass(totalMass_, numbers), 3, kRight);
    writer_->NewLine();
    EndSection();
}

void TListingReport::WriteJointRestraints() {
    const TFrameModel& model = source_.model;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    // Supports are counted by whether their joint is listed, so that the heading is written only
    // when a row will follow.
    for (const TJointSupport& support : model.Supports) listed += IsJointListed(support.Joint) ? 1 : 0;
    if (WriteEmptyMessage(model.Supports.Count(), listed, GetStrMenuText(texts::General::NoRestraints),
                          GetStrMenuText(texts::SelectedOnlyMessages::NoSelectedRestraints)))
        return;
    WriteHeading(GetStrMenuText(texts::General::Restraints) + " " +
                 Units({DeflectionUnitText(), RotationUnitText()}));
    // Nine columns: joint, label and axes, then the six directions in columns 4 to 9.
    writer_->SetEqualColumns(9);
    WriteColumnHeading(texts::RestraintsColumns::Joint, 1, kLeft);
    WriteColumnHeading(texts::RestraintsColumns::Label, 2, kLeft);
    WriteColumnHeading(texts::RestraintsColumns::JointAxes, 3, kRight);
    for (int d = 1; d <= 6; ++d) WriteColumnHeading(texts::FrameTexts::Dx + (d - 1), d + 3, kRight);
    writer_->NewLine();
    for (const TJointSupport& support : model.Supports) {
        if (!IsJointListed(support.Joint)) continue;
        WriteJointLeadingCells(support.Joint);
        // The axes are read from the joint, not from the support record.
        WriteColumnText(RestraintAxesText(model.Joints.At(support.Joint)), 3, kRight);
        for (int d = 1; d <= 6; ++d) {
            // Directions count from 1 but the arrays from 0, so direction 4 reads element 3 and is
            // written in column 7. A fixed direction shows its displacement even when that is
            // zero; any other shows the unset text, which keeps the two apart.
            const double value = support.Displacements[static_cast<std::size_t>(d - 1)];
            WriteColumnText(support.Directions[static_cast<std::size_t>(d - 1)] == kRestrained
                                ? FormatDisplacementComponent(d, value, numbers)
                                : kUnsetValueText,
                            d + 3, kRight);
        }
        writer_->NewLine();
    }
    EndSection();
}

void TListingReport::WriteJointSprings() {
    const TFrameModel& model = source_.model;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    for (const TJointSpring& spring : model.Springs) listed += IsJointListed(spring.Joint) ? 1 : 0;
    if (WriteEmptyMessage(model.Springs.Count(), listed, GetStrMenuText(texts::General::NoSprings),
                          GetStrMenuText(texts::SelectedOnlyMessages::NoSelectedSprings)))
        return;
    WriteHeading(GetStrMenuText(texts::General::Springs) + " " +
                 Units({SpringConstantUnitText(), TorsionSpringUnitText()}));
    // Four of the eight columns are filled, as a spring record has one direction and one
    // stiffness. A joint with several spring records gets a row for each.
    writer_->SetEqualColumns(8);
    WriteColumnHeading(texts::SpringsColumns::Joint, 1, kLeft);
    WriteColumnHeading(texts::SpringsColumns::Label, 2, kLeft);
    WriteColumnHeading(texts::SpringsColumns::SpringType, 3, kRight);
    WriteColumnHeading(texts::SpringsColumns::Stiffness, 4, kRight);
    writer_->NewLine();
    for (const TJointSpring& spring : model.Springs) {
        if (!IsJointListed(spring.Joint)) continue;
        WriteJointLeadingCells(spring.Joint);
        WriteColumnText(SpringTypeText(spring.Direction), 3, kRight);
        // Directions 1 to 3 take the spring constant's format and those from 4 up the torsion
        // format. That is why the heading names both units for the single stiffness column.
        WriteColumnText(spring.AbsDirection() < 4 ? FormatSpringConstant(spring.Stiffness, numbers)
                                                  : FormatTorsionSpring(spring.Stiffness, numbers),
                        4, kRight);
        writer_->NewLine();
    }
    EndSection();
}

// Called only when both options in WriteModelData are on; it does not test them itself.
void TListingReport::WriteJointMasses() {
    const TFrameModel& model = source_.model;
    const TNumericsFormat& numbers = source_.numbers;
    int listed = 0;
    for (const TJointMass& mass : model.Masses) listed += IsJointListed(mass.Joint) ? 1 : 0;
    if (WriteEmptyMessage(model.Masses.Count(), listed, GetStrMenuText(texts::SelectedOnlyMessages::NoMasses),
                          GetStrMenuText(texts::SelectedOnlyMessages::NoSelectedMasses)))
        return;
    WriteHeading(GetStrMenuText(texts::JointMassTexts::JointMasses) + " " +
                 Units({MassUnitText(), MassInertiaUnitText()}));
    // All eight columns are used: joint, label and six mass components.
    writer_->SetEqualColumns(8);
    WriteColumnHeading(texts::JointMassesColumns::Joint, 1, kLeft);
    WriteColumnHeading(texts::JointMassesColumns::Label, 2, kLeft);
    for (int column = 3; column <= 8; ++column) WriteColumnHeading(lists::JointMassesColumns, column, column, kRight);
    writer_->NewLine();
    for (const TJointMass& mass : model.Masses) {
        if (!IsJointListed(mass.Joint)) continue;
        WriteJointLeadingCells(mass.Joint);
        // Component d goes to column d + 2. The first three are formatted as masses and the last
        // three as mass inertias, so d = 4 is an inertia in column 6. Zero values are printed like
        // the others.
        for (int d = 1; d <= 6; ++d) {
            const double value = mass.Masses[static_cast<std::size_t>(d - 1)];
            WriteColumnText(d <= 3 ? FormatMass(value, numbers) : FormatMassInertia(value, numbers), d + 2, kRight);
        }
        writer_->NewLine();
    }
    EndSection();
}

}  // namespace bw
