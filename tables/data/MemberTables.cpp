/*
 * Shows the members on two sheets, one for geometry and one for properties, and writes edits back
 * into the model. The properties sheet builds on the geometry sheet: it uses the same row count,
 * the same member and label columns and the same MemberAttributeChanged. An edit is parsed,
 * refused or stored, and then reported by MemberGeometryChanged or MemberAttributeChanged, both of
 * which discard all results. Edits that turn a member must reset the transform cache before that
 * report. Choice cells are stored by their position in the list, so the order of the item arrays
 * is part of the storing rule.
 */
#include "tables/data/MemberTables.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "core/geometry/MemberTransform.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/queries/EndFixity.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// These are 1-based positions in kGeometryColumns. The two joint columns and the six offset
// columns must stay consecutive, because the end and the axis are computed from them.
enum GeometryColumn {
    kMember = 1, kLabel, kJoint1, kJoint2, kLength, kSlope, kOffsetAxes,
    kOffset1X, kOffset1Y, kOffset1Z, kOffset2X, kOffset2Y, kOffset2Z
};
// Numbering starts at 3 because columns 1 and 2 are kMember and kLabel of the geometry sheet. The
// three fixity columns must stay together, as must kMemberType, kSelfWeight and kShearArea, which
// index kFlagChoices by their distance from kMemberType.
enum PropertyColumn {
    kGroup = 3, kSection, kOrientation, kFixityX, kFixityY, kFixityZ, kMemberType, kSelfWeight, kShearArea
};

// The first word is end 1 and the second end 2. FixityChoice, EndFixityText and the storing code
// all rely on this order, so a reordering has to be made in all of them.
constexpr std::array<TTextId, 4> kFixityItems = {texts::General::PinPin, texts::General::PinRigid,
                                                 texts::General::RigidPin, texts::General::RigidRigid};
// What a fixity code outside the four combinations reads.
constexpr const char* kUnknownFixityText = "???";
// The positions are the choices of MemberTypeText and of the first row of kFlagChoices.
constexpr std::array<TTextId, 3> kMemberTypeItems = {
    texts::MemberTypeTexts::Normal, texts::MemberTypeTexts::TensionOnly, texts::MemberTypeTexts::CompressionOnly};
// The same order as the choices in SelfWeightText and the second row of kFlagChoices.
constexpr std::array<TTextId, 4> kSelfWeightItems = {
    texts::FactoredCaseMessages::No, texts::FactoredCaseMessages::Static, texts::FactoredCaseMessages::Dynamic,
    texts::FactoredCaseMessages::StaticAndDynamic};
// ShearAreaText uses the two flags as a binary index into this list, so "both" must come last.
constexpr std::array<TTextId, 4> kShearAreaItems = {texts::ShearAreaTexts::None, texts::ShearAreaTexts::YAxis,
                                                    texts::ShearAreaTexts::ZAxis, texts::ShearAreaTexts::BothAxes};
// The first rotation of the fixity columns (about x').
constexpr int kFirstRotation = 4;
// Shorter typed lengths are refused.
constexpr double kShortestLength = 1e-15;

// The offsets are headed in length units whichever axes they refer to; the Offset Axes column
// tells how to read them.
constexpr TDataColumn kGeometryColumns[] = {
    {texts::MemberGeometryColumns::Member, nullptr, TColumnAlign::Centre, 40, false},
    {texts::MemberGeometryColumns::Label, nullptr, TColumnAlign::Centre, 40},
    {texts::MemberGeometryColumns::Joint1, nullptr, TColumnAlign::Centre, 40},
    {texts::MemberGeometryColumns::Joint2, nullptr, TColumnAlign::Centre, 40},
    {texts::MemberGeometryColumns::Length, LengthUnitText, TColumnAlign::Right, 60},
    {texts::MemberGeometryColumns::Slope, AngleUnitText, TColumnAlign::Right, 60},
    {texts::MemberGeometryColumns::OffsetAxes, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberGeometryColumns::XOffset1, LengthUnitText, TColumnAlign::Centre, 80},
    {texts::MemberGeometryColumns::YOffset1, LengthUnitText, TColumnAlign::Centre, 80},
    {texts::MemberGeometryColumns::ZOffset1, LengthUnitText, TColumnAlign::Centre, 80},
    {texts::MemberGeometryColumns::XOffset2, LengthUnitText, TColumnAlign::Centre, 80},
    {texts::MemberGeometryColumns::YOffset2, LengthUnitText, TColumnAlign::Centre, 80},
    {texts::MemberGeometryColumns::ZOffset2, LengthUnitText, TColumnAlign::Centre, 80},
};

constexpr TDataColumn kPropertyColumns[] = {
    {texts::MemberPropertiesColumns::Member, nullptr, TColumnAlign::Centre, 40, false},
    {texts::MemberPropertiesColumns::Label, nullptr, TColumnAlign::Centre, 40},
    {texts::MemberPropertiesColumns::Group, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::Section, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::Orientation, AngleUnitText, TColumnAlign::Right, 60},
    {texts::MemberPropertiesColumns::Rx, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::Ry, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::Rz, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::MemberType, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::SelfWeight, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
    {texts::MemberPropertiesColumns::ShearArea, nullptr, TColumnAlign::Centre, 80, true, TCellType::ChoiceList},
};

// Two member flags set by a choice: bit c of each mask says whether choice c sets it.
struct TFlagChoices {
    // Valid choices run from 1 to Count.
    int Count;
    uint16_t First;
    // Choices are counted from 1, so bit 0 is never used.
    unsigned FirstOn;
    uint16_t Second;
    unsigned SecondOn;
};
// Builds such a mask: Choices({2, 4}) gives 4 + 16 = 20.
constexpr unsigned Choices(std::initializer_list<int> choices) {
    unsigned mask = 0;
    for (int c : choices) mask |= 1u << c;
    return mask;
}
// Member Type, Self Weight and Shear Area, in column order.
constexpr TFlagChoices kFlagChoices[] = {
    {3, MemberFlag::TensionOnly, Choices({2}), MemberFlag::CompressionOnly, Choices({3})},
    {4, MemberFlag::IgnoreSelfWeight, Choices({1, 3}), MemberFlag::NoDynamicMass, Choices({1, 2})},
    {4, MemberFlag::ShearDeflection1, Choices({2, 4}), MemberFlag::ShearDeflection2, Choices({3, 4})},
};

// Axis 0 is x, 1 is y, and any other value reads z, so callers must stay within 0 to 2.
double Component(const TPoint3D& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
// The writable twin, chosen for a point that is not const; StoreDataCell assigns through it.
double& Component(TPoint3D& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

template <size_t N>
void AddItems(TChoiceList& list, const std::array<TTextId, N>& items) {
    for (TTextId item : items) list.Add(GetStrMenuText(item));
}

// Only the given bit changes, so the member's other flags survive every edit.
void SetFlag(uint16_t& flags, uint16_t flag, bool on) {
    if (on) flags |= flag;
    else flags &= static_cast<uint16_t>(~flag);
}

double MemberLength(const TFrameModel& model, int member) { return Length3(MemberGeometry(model, member).Vector()); }

// The choice 1..4 of a rotation's two ends: end 1 released first.
int FixityChoice(const TMember& member, int rotation) {
    // A rotation that is not fixed at an end counts as released there.
    const bool fixed1 = member.EndFixity.IsFixed(1, rotation);
    const bool fixed2 = member.EndFixity.IsFixed(2, rotation);
    // End 1 weighs 2 and end 2 weighs 1. Fixed at end 1 and released at end 2 gives 2 + 0 + 1 = 3,
    // which is the RigidPin item.
    return (fixed1 ? 2 : 0) + (fixed2 ? 1 : 0) + 1;
}

}  // namespace

// With neither flag the member is normal. Tension-only is tested first and wins if both flags are
// set.
std::string MemberTypeText(const TFrameModel& model, int member) {
    const uint16_t flags = model.Members.At(member).MemberFlags;
    const int choice = (flags & MemberFlag::TensionOnly) ? 2 : (flags & MemberFlag::CompressionOnly) ? 3 : 1;
    return GetStrMenuText(kMemberTypeItems[choice - 1]);
}

// Both flags exclude something, so the text states the reverse: only NoDynamicMass set gives
// choice 2, static; only IgnoreSelfWeight set gives choice 3, dynamic; neither set gives choice 4,
// both.
std::string SelfWeightText(const TFrameModel& model, int member) {
    const uint16_t flags = model.Members.At(member).MemberFlags;
    const bool noStatic = (flags & MemberFlag::IgnoreSelfWeight) != 0;
    const bool noDynamic = (flags & MemberFlag::NoDynamicMass) != 0;
    const int choice = noStatic && noDynamic ? 1 : noDynamic ? 2 : noStatic ? 3 : 4;
    return GetStrMenuText(kSelfWeightItems[choice - 1]);
}

std::string ShearAreaText(const TFrameModel& model, int member) {
    const uint16_t flags = model.Members.At(member).MemberFlags;
    const bool y = (flags & MemberFlag::ShearDeflection1) != 0;
    const bool z = (flags & MemberFlag::ShearDeflection2) != 0;
    // The y flag adds 1 and the z flag 2, giving index 0 for none up to 3 for both.
    return GetStrMenuText(kShearAreaItems[(y ? 1 : 0) + (z ? 2 : 0)]);
}

// The codes name the released end while the items name both ends: End2Released therefore reads
// RigidPin, item 2, and End1Released reads PinRigid, item 1.
std::string EndFixityText(uint16_t code) {
    switch (code) {
        case FixityCode::BothFixed: return GetStrMenuText(kFixityItems[3]);
        case FixityCode::End2Released: return GetStrMenuText(kFixityItems[2]);
        case FixityCode::BothReleased: return GetStrMenuText(kFixityItems[0]);
        case FixityCode::End1Released: return GetStrMenuText(kFixityItems[1]);
        default: return kUnknownFixityText;
    }
}

// Member Geometry.

void TMemberGeometryTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kGeometryColumns); }

void TMemberGeometryTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kGeometryColumns); }

int TMemberGeometryTable::GetRowCount() { return Model().Members.Count(); }

// A row is shown or hidden with its member.
int TMemberGeometryTable::GetRowState(int row, TRowInfo& info) {
    return SetRowShown(Context().MemberShow(row), info);
}

// Fills the two columns that both sheets have. False means that the column is not one of them and
// the text is untouched, so the caller goes on with its own columns.
bool TMemberGeometryTable::SharedCellText(int member, int column, std::string& text) const {
    if (column == kMember) text = MemberDisplayText(Model(), member, false);
    else if (column == kLabel) text = MemberLabel(Model(), member);
    else return false;
    return true;
}

void TMemberGeometryTable::GetCellStyle(int row, int column, TCellData& cell) {
    // A row outside the members is left untouched before anything is looked up.
    if (row < 1 || row > GetRowCount()) return;
    const TMember& member = Model().Members.At(row);
    if (!SharedCellText(row, column, cell.Text)) {
        switch (column) {
            case kJoint1:
            case kJoint2: cell.Text = Model().Joints.JointText(member.EndJoint(column - kJoint1 + 1), false); break;
            case kLength: cell.Text = FormatLength(MemberLength(Model(), row), Numbers()); break;
            case kSlope: cell.Text = FormatAngle(MemberGeometry(Model(), row).Slope(), Numbers()); break;
            case kOffsetAxes:
                cell.Text = GetStrMenuText((member.MemberFlags & MemberFlag::OffsetsInMemberAxes)
                                               ? texts::DocumentTexts::Local
                                               : texts::DocumentTexts::Global);
                break;
            case kOffset1X: case kOffset1Y: case kOffset1Z:
            case kOffset2X: case kOffset2Y: case kOffset2Z: {
                // Column kOffset2Y lies past kOffset2X, so the end is 2; it is 4 columns after
                // kOffset1X, and 4 % 3 = 1 is the y axis.
                const int end = column < kOffset2X ? 1 : 2;
                const int axis = (column - kOffset1X) % 3;
                // The test is for the whole end: once an end has an offset, all three of its
                // components are printed, including zeros.
                cell.Text = member.HasEndOffset(end)
                                ? FormatLength(Component(member.EndOffsets[end - 1], axis), Numbers())
                                : kUnsetValueText;
                break;
            }
            default: break;
        }
    }
    EnableForRecord(Context().MemberShow(row), cell);
}

// Local must come first, since StoreDataCell takes choice 1 as member axes.
void TMemberGeometryTable::AddChoices(int, int column, TChoiceList& list) {
    if (column != kOffsetAxes) return;
    list.Add(GetStrMenuText(texts::DocumentTexts::Local));
    list.Add(GetStrMenuText(texts::DocumentTexts::Global));
}

// A case that breaks goes on to the common tail, which resets the cache and reports the change. A
// case that returns has stored nothing or has left any reporting to its own call.
void TMemberGeometryTable::StoreDataCell(int row, int column, TCellData& cell) {
    TMember& member = Model().Members.At(row);
    switch (column) {
        case kLabel: StoreMemberLabel(row, cell.Text); return;
        case kJoint1:
        case kJoint2: ChangeMemberEnd(row, ParseInteger(cell.Text), column - kJoint1 + 1, cell); return;
        case kLength:
            if (StoreLength(row, cell.Text, cell)) MemberGeometryChanged();
            return;
        case kSlope: {
            const double slope = ReadNumber(cell.Text, row);
            if (std::isnan(slope)) return;
            // The slope is changed at the present length by moving the joint at end 2. If the new
            // position is refused, nothing is reported.
            if (!PlaceEnd(row, MemberLength(Model(), row), AngleFromUser(slope))) return;
            break;
        }
        case kOffsetAxes:
            if (cell.Value < 1) return;
            // Only the flag changes. The offset numbers are not converted, so the same values are
            // read in the other axes from here on and the member's ends may move.
            SetFlag(member.MemberFlags, MemberFlag::OffsetsInMemberAxes, cell.Value == 1);
            break;
        case kOffset1X: case kOffset1Y: case kOffset1Z:
        case kOffset2X: case kOffset2Y: case kOffset2Z: {
            const double value = ReadNumber(cell.Text, 0);
            if (std::isnan(value)) return;
            const int end = column < kOffset2X ? 1 : 2;
            const double length = LengthFromUser(value);
            // The components are numbered 1 to 6 over both ends, so the x offset of end 2 is 4.
            if (RefuseUnstorable(TStoredField::EndOffset, column - kOffset1X + 1, StoredItemName(TStoredItem::Member, row),
                                 length))
                return;
            // The offset is copied whole and one component replaced, so the other two are passed
            // back to SetEndOffset as they were.
            TPoint3D offset = member.EndOffsets[end - 1];
            Component(offset, (column - kOffset1X) % 3) = length;
            member.SetEndOffset(end, offset);
            // The other components switch between "-" and their values.
            cell.RedrawRow();
            break;
        }
        default: return;
    }
    // The cache goes first, so that nothing redrawn by the report can work with an old transform.
    ResetMemberTransformCache();
    MemberGeometryChanged();
}

bool TMemberGeometryTable::StoreLength(int member, const std::string& text, TCellData& cell) {
    const double typed = ReadNumber(text, member);
    if (std::isnan(typed)) return false;
    // The test below is written as "not at least" instead of "less than", so that a NaN from the
    // conversion is refused too.
    const double length = LengthFromUser(typed);
    // A member of no or negative length would turn end 2 through end 1.
    if (!(length >= kShortestLength)) {
        Context().Beep();
        cell.Stop = 1;
        return false;
    }
    // The slope is read before the end moves, so the member keeps its direction while its length
    // changes.
    return PlaceEnd(member, length, MemberGeometry(Model(), member).Slope());
}

// Moves the joint at end 2 and takes the move back if the result cannot be stored. Other members
// that meet at this joint change with it. True means that the new position stands; the caller has
// to report it.
bool TMemberGeometryTable::PlaceEnd(int member, double length, double slope) {
    TFrameModel& model = Model();
    const int b = model.Members.At(member).EndJoint(2);
    // This has to be a copy, since the next call overwrites the position and the copy is what
    // restores it.
    const TPoint3D before = model.Joints.At(b).Position;
    SetMemberLengthAndSlope(model, member, length, slope);
    const TPoint3D after = model.Joints.At(b).Position;
    // The new coordinates are known only after the move, so each is checked afterwards; one
    // refusal is enough to undo all three.
    for (int axis = 0; axis < 3; ++axis) {
        if (RefuseUnstorable(TStoredField::Coordinate, axis + 1, StoredItemName(TStoredItem::Joint, b),
                             Component(after, axis))) {
            // The whole position is restored, not just the refused coordinate.
            model.SetJointPosition(b, before);
            return false;
        }
    }
    return true;
}

// Gives one end of the member another joint, after testing the joint number, design membership and
// the joint at the other end. Each of these refusals sets cell.Stop and returns before the model
// is touched.
void TMemberGeometryTable::ChangeMemberEnd(int member, int joint, int end, TCellData& cell) {
    TFrameModel& model = Model();
    const int joints = model.Joints.Count();
    // Joint numbers are 1-based, so with 8 joints both 0 and 9 are refused, and the message names
    // 8 as the limit.
    if (joint < 1 || joint > joints) {
        Context().Beep();
        Context().ShowError(joint, texts::DocumentTexts::JointNumberRange, std::to_string(joints));
        cell.Stop = 1;
        return;
    }
    // The joints of a member that belongs to a design member may not be changed here; the user is
    // warned instead of hearing a beep.
    if (IsInDesignMember(model, member)) {
        Context().Warn(texts::EditRefusals::JointsOfDesignMember, {});
        cell.Stop = 1;
        return;
    }
    // Both ends at one joint would make a member of no length.
    if (joint == model.Members.At(member).EndJoint(end == 1 ? 2 : 1)) {
        Context().Beep();
        cell.Stop = 1;
        return;
    }
    // The last argument is not the end number: it is 1 for end 1 and 0 for end 2. When the model
    // does not accept the change, results and views stay as they are.
    if (!model.SetMemberEndJoint(member, joint, end == 1 ? 1 : 0)) return;
    ResetMemberTransformCache();
    MemberGeometryChanged();
}

// The views and the section sheets are refreshed only after the change is announced and the
// results are gone, so they do not draw results that no longer fit the geometry.
void TMemberGeometryTable::MemberGeometryChanged() {
    Context().ModelChanged(TSheetChange::Geometry);
    Context().DiscardResults(ResultFamily::All, 0);
    Context().RedrawModelViews();
    Context().UpdateSectionSheets();
}

// Redraws nothing itself: each caller adds the redraw its own change needs.
void TMemberGeometryTable::MemberAttributeChanged() {
    Context().ModelChanged(TSheetChange::Attributes);
    Context().DiscardResults(ResultFamily::All, 0);
}

// Member Properties.

void TMemberPropertiesTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kPropertyColumns); }

void TMemberPropertiesTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kPropertyColumns); }

void TMemberPropertiesTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TFrameModel& model = Model();
    const TSectionLibrary& sections = Context().Sections();
    const TMember& member = model.Members.At(row);
    if (!SharedCellText(row, column, cell.Text)) {
        int group = 0, section = 0;
        // Both numbers stay 0 unless a section is found. The library is still asked below whether
        // they are valid, so an assignment that it does not hold reads "None" instead of being
        // looked up.
        const bool hasSection = GetMemberSection(model, row, group, section) != 0;
        switch (column) {
            case kGroup:
                cell.Text = hasSection && sections.IsValidGroup(group) ? sections.GetGroup(group).name
                                                                       : GetStrMenuText(texts::General::None);
                break;
            case kSection:
                cell.Text = hasSection && sections.IsValidSection(group, section)
                                ? sections.GetGroup(group).Section(section).name
                                : GetStrMenuText(texts::General::None);
                break;
            case kOrientation: cell.Text = FormatAngle(member.RollAngle, Numbers()); break;
            case kFixityX:
            case kFixityY:
            case kFixityZ: {
                // The column becomes a rotation number: kFixityX gives 4, kFixityZ gives 6.
                const int choice = FixityChoice(member, kFirstRotation + column - kFixityX);
                cell.Text = GetStrMenuText(kFixityItems[static_cast<size_t>(choice - 1)]);
                break;
            }
            case kMemberType: cell.Text = MemberTypeText(model, row); break;
            case kSelfWeight: cell.Text = SelfWeightText(model, row); break;
            case kShearArea: cell.Text = ShearAreaText(model, row); break;
            default: break;
        }
    }
    EnableForRecord(Context().MemberShow(row), cell);
}

// The positions matter, because StoreDataCell receives the number of the choice and not its text.
void TMemberPropertiesTable::AddChoices(int row, int column, TChoiceList& list) {
    const TSectionLibrary& sections = Context().Sections();
    switch (column) {
        case kGroup:
            // With "None" in front, group g is choice g + 1; StoreGroup takes the one off again.
            list.Add(GetStrMenuText(texts::General::None));
            for (int g = 1; g <= sections.GroupCount(); ++g) list.Add(sections.GetGroup(g).name);
            break;
        case kSection: {
            int group = 0, section = 0;
            if (GetMemberSection(Model(), row, group, section) && sections.IsValidGroup(group)) {
                const TSectionGroup& sectionGroup = sections.GetGroup(group);
                // No "None" goes in front here, so the choice is the section number itself.
                for (int s = 1; s <= sectionGroup.SectionCount(); ++s) list.Add(sectionGroup.Section(s).name);
            } else {
                // The member has no usable group, so this single entry keeps the list from being
                // empty.
                list.Add(GetStrMenuText(texts::General::None));
            }
            break;
        }
        case kFixityX:
        case kFixityY:
        case kFixityZ: AddItems(list, kFixityItems); break;
        case kMemberType: AddItems(list, kMemberTypeItems); break;
        case kSelfWeight: AddItems(list, kSelfWeightItems); break;
        case kShearArea: AddItems(list, kShearAreaItems); break;
        default: break;
    }
}

void TMemberPropertiesTable::StoreDataCell(int row, int column, TCellData& cell) {
    TMember& member = Model().Members.At(row);
    // Used only by the choice columns; the label and the orientation are read from the cell's
    // text.
    const int choice = cell.Value;
    switch (column) {
        case kLabel: StoreMemberLabel(row, cell.Text); break;
        case kGroup: StoreGroup(row, choice, cell); break;
        case kSection: StoreSection(row, choice); break;
        case kOrientation: {
            const double angle = ReadNumber(cell.Text, row);
            if (std::isnan(angle)) break;
            // The angle is checked in stored units, the same value that is then passed on.
            if (RefuseUnstorable(TStoredField::RollAngle, 1, StoredItemName(TStoredItem::Member, row), AngleFromUser(angle)))
                break;
            SetMemberOrientationAngle(Model(), row, AngleFromUser(angle));
            ResetMemberTransformCache();
            MemberAttributeChanged();
            // Rolling a member about its own axis alters the picture only when the sections are
            // drawn as solids, so otherwise the redraw is spared.
            if (Context().SectionSolidsShown()) Context().RedrawModelViews();
            break;
        }
        case kFixityX:
        case kFixityY:
        case kFixityZ: {
            if (choice < 1 || choice > static_cast<int>(kFixityItems.size())) break;
            const int rotation = kFirstRotation + column - kFixityX;
            // The reverse of FixityChoice: choices 3 and 4 fix end 1, choices 2 and 4 fix end 2.
            // Choice 3 thus fixes end 1 and releases end 2.
            member.EndFixity.SetFixed(1, rotation, choice >= 3);
            member.EndFixity.SetFixed(2, rotation, choice == 2 || choice == 4);
            MemberAttributeChanged();
            Context().RedrawFrameWindow();
            break;
        }
        case kMemberType:
        case kSelfWeight:
        case kShearArea: {
            // The distance from kMemberType picks the row: 0 for the type, 1 for self weight, 2
            // for shear area.
            const TFlagChoices& choices = kFlagChoices[column - kMemberType];
            if (choice < 1 || choice > choices.Count) break;
            // Both flags are written every time, so nothing of the former choice remains. Self
            // weight choice 2, static: the first mask is 2 + 8 = 10, bit 2 is off and
            // IgnoreSelfWeight is cleared; the second is 2 + 4 = 6, bit 2 is on and NoDynamicMass
            // is set.
            SetFlag(member.MemberFlags, choices.First, (choices.FirstOn >> choice) & 1);
            SetFlag(member.MemberFlags, choices.Second, (choices.SecondOn >> choice) & 1);
            MemberAttributeChanged();
            // Of these three, only a change of member type redraws the Frame window.
            if (column == kMemberType) Context().RedrawFrameWindow();
            break;
        }
        default: break;
    }
}

// A new group makes the old section number meaningless, so the member gets the group's first
// section, or 0 if the group is empty. Choice 3 means group 2; choice 1 means group 0, no section
// at all.
void TMemberPropertiesTable::StoreGroup(int member, int choice, TCellData& cell) {
    const TSectionLibrary& sections = Context().Sections();
    const int group = choice - 1;
    // A choice of 0 gives group -1 and is dropped here, before the library is asked for a group.
    if (group < 0 || group > sections.GroupCount()) return;
    const int section = group > 0 && sections.GetGroup(group).SectionCount() > 0 ? 1 : 0;
    SetSection(member, group, section);
    // The Section column shows the new section.
    cell.RedrawRow();
}

// Changes the section within the member's present group; the choice is used directly as the
// section number.
void TMemberPropertiesTable::StoreSection(int member, int choice) {
    const TSectionLibrary& sections = Context().Sections();
    int group = 0, section = 0;
    // Only a list of the group's sections was offered: a "None" alone stores nothing.
    if (!GetMemberSection(Model(), member, group, section) || !sections.IsValidSection(group, choice)) return;
    SetSection(member, group, choice);
}

// The common end of StoreGroup and StoreSection. The model takes the section first, then the
// results are discarded, and the section sheets are updated last, when the new assignment is in
// place.
void TMemberPropertiesTable::SetSection(int member, int group, int section) {
    Model().SetMemberSection(Context().Sections(), member, SectionRef{group, section}, true);
    MemberAttributeChanged();
    Context().UpdateSectionSheets();
}

}  // namespace bw
