/*
 * Lets the grid show and edit the supports, link groups, springs and masses that the model
 * attaches to joints. The tables read the model afresh for a row number, so a row is a position in
 * a model list, counted from 1. GetCellStyle turns stored values into text in the user's units;
 * StoreDataCell turns typed text back, refuses what cannot be stored, writes the record and only
 * then announces the change. Column constants, column arrays and both methods share one numbering
 * and must change together. Support and spring edits cost all results, mass edits only modes and
 * time histories, and a group name none.
 */
#include "tables/data/JointAttributeTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/Utilities.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/records/FrameModel.h"
#include "model/records/NamedSet.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// Restraints, Springs and Joint Masses use these two numbers directly. Linked Joints has the group
// in column 1, so it keeps its own constants and passes these to JointCellText.
constexpr int kJointColumn = 1;
constexpr int kLabelColumn = 2;

// Restraints: joint, label, axes, then the six directions.
constexpr int kAxesColumn = 3;
constexpr int kFirstDirection = 4;

// The order of entries is the column numbering: the first entry is column 1, so XRest must stay
// fourth to match kFirstDirection. The entries given as false are the columns that StoreDataCell
// ignores, here the joint number and the axes. The unit functions change from deflection to
// rotation at the same point where IsRotation does.
constexpr TDataColumn kRestraintColumns[] = {
    {texts::RestraintsColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::RestraintsColumns::Label, nullptr, TColumnAlign::Centre, 50},
    {texts::RestraintsColumns::JointAxes, nullptr, TColumnAlign::Centre, 50, false},
    {texts::RestraintsColumns::XRest, DeflectionUnitText, TColumnAlign::Right, 60},
    {texts::RestraintsColumns::YRest, DeflectionUnitText, TColumnAlign::Right, 60},
    {texts::RestraintsColumns::ZRest, DeflectionUnitText, TColumnAlign::Right, 60},
    {texts::RestraintsColumns::RxRest, RotationUnitText, TColumnAlign::Right, 60},
    {texts::RestraintsColumns::RyRest, RotationUnitText, TColumnAlign::Right, 60},
    {texts::RestraintsColumns::RzRest, RotationUnitText, TColumnAlign::Right, 60},
};

// Linked Joints: group, joint, label, then the six link flags.
constexpr int kGroupColumn = 1, kLinkJointColumn = 2, kLinkLabelColumn = 3, kFirstLink = 4;

// No entry has a unit function, which is why this table has no RenewUnitLines. Only the group name
// and the label can be stored; the link flags are for display.
constexpr TDataColumn kLinkColumns[] = {
    {texts::LinkedJointsColumns::Group, nullptr, TColumnAlign::Centre, 60},
    {texts::LinkedJointsColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Label, nullptr, TColumnAlign::Centre, 50},
    {texts::LinkedJointsColumns::X, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Y, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Z, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Rx, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Ry, nullptr, TColumnAlign::Centre, 60, false},
    {texts::LinkedJointsColumns::Rz, nullptr, TColumnAlign::Centre, 60, false},
};

// Springs: joint, label, type, stiffness.
constexpr int kSpringTypeColumn = 3, kStiffnessColumn = 4;

// One stiffness column holds both translational and torsional springs, so its heading names both
// units. Each row then formats its value in the unit that fits its own direction.
std::string SpringUnits() { return SpringConstantUnitText() + "," + TorsionSpringUnitText(); }

constexpr TDataColumn kSpringColumns[] = {
    {texts::SpringsColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::SpringsColumns::Label, nullptr, TColumnAlign::Centre, 50},
    {texts::SpringsColumns::SpringType, nullptr, TColumnAlign::Centre, 60, false},
    {texts::SpringsColumns::Stiffness, SpringUnits, TColumnAlign::Right, 60},
};

// Joint Masses: joint, label, three masses, three mass moments of inertia.
constexpr int kFirstMassColumn = 3, kFirstInertiaColumn = 6, kLastMassColumn = 8;

// The unit function changes at column 6, the value of kFirstInertiaColumn. GetCellStyle and
// StoreDataCell split their conversions at the same constant, so moving a column means moving all
// three.
constexpr TDataColumn kMassColumns[] = {
    {texts::JointMassesColumns::Joint, nullptr, TColumnAlign::Centre, 60, false},
    {texts::JointMassesColumns::Label, nullptr, TColumnAlign::Centre, 50},
    {texts::JointMassesColumns::MassX, MassUnitText, TColumnAlign::Right, 60},
    {texts::JointMassesColumns::MassY, MassUnitText, TColumnAlign::Right, 60},
    {texts::JointMassesColumns::MassZ, MassUnitText, TColumnAlign::Right, 60},
    {texts::JointMassesColumns::MassRx, MassInertiaUnitText, TColumnAlign::Right, 60},
    {texts::JointMassesColumns::MassRy, MassInertiaUnitText, TColumnAlign::Right, 60},
    {texts::JointMassesColumns::MassRz, MassInertiaUnitText, TColumnAlign::Right, 60},
};

// The number and label cells every joint-attribute sheet starts with.
void JointCellText(const TFrameModel& model, int joint, int column, std::string& text) {
    // A record may refer to a joint number that the model does not have. The text is then left as
    // the caller passed it, and the list is not indexed.
    if (!ValidJoint(model, joint)) return;
    if (column == kJointColumn) text = model.Joints.JointText(joint, false);
    else if (column == kLabelColumn) text = model.Joints.At(joint).Label;
}

// Directions are numbered 1 to 6: 1 to 3 are translations and 4 to 6 are rotations. The numbers
// count from 1, while the arrays that hold the values count from 0.
bool IsRotation(int direction) { return direction > 3; }

}  // namespace

std::string RestraintAxesText(const TJoint& joint) {
    return GetStrMenuText((joint.JointFlags & JointFlag::RestraintInJointAxes) ? texts::DocumentTexts::Local
                                                                             : texts::DocumentTexts::Global);
}

std::string SpringTypeText(int type) {
    // The size of the type gives the direction and its sign gives the axes. Type -5 gives
    // direction 5, so the text is the one four places after Kx, followed by an apostrophe; 0 and 7
    // give an empty text. The six names must therefore keep consecutive string numbers, starting
    // at Kx.
    const int direction = std::abs(type);
    if (direction < 1 || direction > 6) return {};
    std::string text = GetStrMenuText(texts::FrameTexts::Kx + (direction - 1));
    if (type < 0) text += "'";
    return text;
}

// ---- Restraints

void TRestraintsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kRestraintColumns); }

void TRestraintsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kRestraintColumns); }

int TRestraintsTable::GetRowCount() { return Model().Supports.Count(); }

int TRestraintsTable::GetRowState(int row, TRowInfo& info) {
    // A row outside the list gets the plain answer 1 before any record is read. For real rows the
    // visibility of the joint decides, so a support follows its joint.
    if (row < 1 || row > GetRowCount()) return 1;
    const int joint = Model().Supports.At(row).Joint;
    return SetRowShown(JointRecordShow(joint), info);
}

void TRestraintsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TJointSupport& support = Model().Supports.At(row);
    const int joint = support.Joint;
    if (column == kAxesColumn) {
        if (ValidJoint(Model(), joint)) cell.Text = RestraintAxesText(Model().Joints.At(joint));
    } else if (column >= kFirstDirection && column < kFirstDirection + 6) {
        // Column 8, for example, gives d = 5, a rotation, whose value is Displacements[4].
        const int d = column - kFirstDirection + 1;
        const double value = support.Displacements[d - 1];
        // The restraint flag is tested before the value, so a displacement stored for an
        // unrestrained direction is not shown. A restrained direction shows its number when that
        // is not zero, and the word for fixed otherwise. StoreDirection makes the same distinction
        // when it decides how to read the typed text.
        if (!support.Restrains(d)) cell.Text = GetStrMenuText(texts::MemberTexts::Free);
        else if (value != 0.0)
            cell.Text = IsRotation(d) ? FormatRotation(value, Numbers()) : FormatDeflection(value, Numbers());
        else cell.Text = GetStrMenuText(texts::MemberTexts::Fixed);
        // Prescribed values stay editable while the joint is only dimmed.
        return;
    } else {
        JointCellText(Model(), joint, column, cell.Text);
    }
    EnableForRecord(JointRecordShow(joint), cell);
}

void TRestraintsTable::StoreDataCell(int row, int column, TCellData& cell) {
    TJointSupport& support = Model().Supports.At(row);
    // The label belongs to the joint and not to the support, so it goes through StoreJointLabel
    // and leaves this method before the results are discarded.
    if (column == kLabelColumn) {
        StoreJointLabel(support.Joint, cell.Text);
        return;
    }
    if (column < kFirstDirection || column >= kFirstDirection + 6) return;
    if (!StoreDirection(support, column - kFirstDirection + 1, cell.Text)) return;
    // Only a real change of the support costs the results.
    Context().ModelChanged(TSheetChange::Attributes);
    Context().DiscardResults(ResultFamily::All, 0);
    Context().RedrawFrameWindow();
}

bool TRestraintsTable::StoreDirection(TJointSupport& support, int d, const std::string& text) {
    float& prescribed = support.Displacements[d - 1];
    // What the cell shows now decides how the new text is read. A direction with a prescribed
    // value expects a number; a free or plainly fixed one expects one of two words. Typing 0 over
    // a prescribed value stores 0, after which the cell shows the word for fixed and the next edit
    // is read as a word.
    if (support.Restrains(d) && prescribed != 0.0f) {
        const double value = ReadNumber(text, 0);
        if (std::isnan(value)) return false;
        const double internal = IsRotation(d) ? RotationFromUser(value) : DeflectionFromUser(value);
        if (RefuseUnstorable(TStoredField::SupportDisplacement, d, StoredItemName(TStoredItem::Joint, support.Joint),
                             internal))
            return false;
        // The comparison is made after narrowing to float, the type of the stored field. Comparing
        // the double instead would report a change for a retyped value such as 0.1, which has no
        // exact float, and would cost the results for nothing.
        const auto stored = static_cast<float>(internal);
        if (stored == prescribed) return false;
        prescribed = stored;
        return true;
    }
    // Once the model has construction steps, a direction can no longer be switched between free
    // and fixed here. Prescribed values were handled above and can still be changed.
    if (Context().ConstructionStepCount() > 0) return false;
    std::string typed = text;
    // The result is the position in this list, counted from 1, so 1 is free and 2 is fixed.
    // Changing the order of the two texts would reverse the meaning of the line that sets the
    // flag. Text that matches neither leaves the support as it was.
    const int choice = MatchChoice(typed,
                                   {GetStrMenuText(texts::MemberTexts::Free),
                                    GetStrMenuText(texts::MemberTexts::Fixed)},
                                   false);
    if (choice < 1) return false;
    const uint8_t fixed = choice == 2 ? 1 : 0;
    if (support.Directions[d - 1] == fixed) return false;
    support.Directions[d - 1] = fixed;
    return true;
}

// ---- Linked Joints

void TLinkedJointsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kLinkColumns); }

int TLinkedJointsTable::GetRowCount() {
    int rows = 0;
    // A joint that is listed in several groups is counted once for each of them. LocateRow walks
    // the groups with the same counts, and the two must agree or the last rows could not be found.
    for (const TLinkGroup& group : Model().LinkGroups) rows += group.JointNumbers.Count();
    return rows;
}

bool TLinkedJointsTable::LocateRow(int row, int& group, int& position) const {
    // The groups are laid end to end, and before holds the number of rows ahead of the current
    // one. With groups of 3 and 2 joints, row 4 fails the first test, before becomes 3, and the
    // answer is group 2, position 1. An empty group matches no row. When nothing matches,
    // including for row 0, the two outputs are not written.
    int before = 0;
    for (int g = 1; g <= Model().LinkGroups.Count(); ++g) {
        const int count = Model().LinkGroups.At(g).JointNumbers.Count();
        if (row > before && row <= before + count) {
            group = g;
            position = row - before;
            return true;
        }
        before += count;
    }
    return false;
}

int TLinkedJointsTable::GetRowState(int row, TRowInfo& info) {
    int g = 0, k = 0;
    if (!LocateRow(row, g, k)) return 1;
    const TLinkGroup& group = Model().LinkGroups.At(g);
    const int joint = group.JointNumbers.At(k);
    const TRecordShow show = JointRecordShow(joint);
    // Dimming is set for the whole row here, since GetCellStyle of this table does not call
    // EnableForRecord. The master joint of the group is the one shown in bold.
    info.State.Enabled = show == TRecordShow::Normal ? 1 : 0;
    if (joint == group.MasterJoint) info.State.Bold = 1;
    return SetRowShown(show, info);
}

void TLinkedJointsTable::GetCellStyle(int row, int column, TCellData& cell) {
    int g = 0, k = 0;
    if (!LocateRow(row, g, k)) return;
    const TLinkGroup& group = Model().LinkGroups.At(g);
    const int joint = group.JointNumbers.At(k);
    // The group name is given for every row of the group, although StoreDataCell accepts it on the
    // first row only. The two joint columns are translated to the numbers JointCellText knows.
    if (column == kGroupColumn) cell.Text = group.Name;
    else if (column == kLinkJointColumn) JointCellText(Model(), joint, kJointColumn, cell.Text);
    else if (column == kLinkLabelColumn) JointCellText(Model(), joint, kLabelColumn, cell.Text);
    else if (column >= kFirstLink && column < kFirstLink + 6)
        cell.Text = group.Ties(column - kFirstLink + 1) ? GetStrMenuText(texts::GroupNames::Linked)
                                                         : kUnsetValueText;
}

void TLinkedJointsTable::StoreDataCell(int row, int column, TCellData& cell) {
    int g = 0, k = 0;
    if (!LocateRow(row, g, k)) return;
    const int joint = Model().LinkGroups.At(g).JointNumbers.At(k);
    // The name is edited on the group's first row only.
    if (column == kGroupColumn && k == 1) RenameGroup(g, cell.Text);
    else if (column == kLinkLabelColumn) StoreJointLabel(joint, cell.Text);
}

void TLinkedJointsTable::RenameGroup(int group, const std::string& name) {
    TLinkGroupList& groups = Model().LinkGroups;
    switch (groups.CheckName(name, group)) {
        case TLinkGroupList::NameCheck::Empty: Context().Warn(texts::LibraryMessages::InvalidName, {}); return;
        case TLinkGroupList::NameCheck::Used: Context().Warn(texts::GroupNames::NameUsed, {}); return;
        case TLinkGroupList::NameCheck::Fine: break;
    }
    // An unchanged name ends here, so leaving the cell without an edit does not mark the model as
    // changed.
    if (groups.At(group).Name == name) return;
    // SetShortName does the writing and reports failure when the name does not fit; the warning
    // then quotes the limit. A group name has no influence on the analysis, so the results are
    // kept.
    if (!SetShortName(groups.At(group), name, false)) {
        Context().Warn(texts::Labels::LabelTooLong, std::to_string(kSetNameLength));
        return;
    }
    Context().ModelChanged(TSheetChange::Attributes);
    Context().RedrawFrameWindow();
}

// ---- Springs

void TSpringsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kSpringColumns); }

void TSpringsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kSpringColumns); }

int TSpringsTable::GetRowCount() { return Model().Springs.Count(); }

int TSpringsTable::GetRowState(int row, TRowInfo& info) {
    if (row < 1 || row > GetRowCount()) return 1;
    const int joint = Model().Springs.At(row).Joint;
    return SetRowShown(JointRecordShow(joint), info);
}

void TSpringsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TJointSpring& spring = Model().Springs.At(row);
    // The same limit of direction 4 chooses the format here and the conversion in StoreDataCell.
    // If they differed, a value shown in one unit would be read back in another.
    if (column == kSpringTypeColumn) cell.Text = SpringTypeText(spring.Direction);
    else if (column == kStiffnessColumn)
        cell.Text = spring.AbsDirection() < 4 ? FormatSpringConstant(spring.Stiffness, Numbers())
                                              : FormatTorsionSpring(spring.Stiffness, Numbers());
    else JointCellText(Model(), spring.Joint, column, cell.Text);
    EnableForRecord(JointRecordShow(spring.Joint),
                    cell);
}

void TSpringsTable::StoreDataCell(int row, int column, TCellData& cell) {
    TJointSpring& spring = Model().Springs.At(row);
    if (column == kLabelColumn) {
        StoreJointLabel(spring.Joint, cell.Text);
        return;
    }
    if (column != kStiffnessColumn) return;
    const double value = ReadNumber(cell.Text, 0);
    if (std::isnan(value)) return;
    const double stiffness = spring.AbsDirection() < 4 ? SpringConstantFromUser(value) : TorsionSpringFromUser(value);
    // The component number handed to the check is held within 1 to 6, whatever direction the
    // record carries. The check is made on the converted value, because that is what will be
    // stored.
    if (RefuseUnstorable(TStoredField::SpringStiffness, std::clamp(spring.AbsDirection(), 1, 6),
                         StoredItemName(TStoredItem::Joint, spring.Joint), stiffness))
        return;
    spring.Stiffness = static_cast<float>(stiffness);
    Context().ModelChanged(TSheetChange::Attributes);
    Context().DiscardResults(ResultFamily::All, 0);
}

// ---- Joint Masses

void TJointMassesTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kMassColumns); }

void TJointMassesTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kMassColumns); }

int TJointMassesTable::GetRowCount() { return Model().Masses.Count(); }

int TJointMassesTable::GetRowState(int row, TRowInfo& info) {
    // Under a mode shape or time history every mass is listed.
    if (Context().CurrentKey().kind != ResultFamily::Static) return 1;
    // This range test comes after the result family test above, so it matters only while a static
    // case is current.
    if (row < 1 || row > GetRowCount()) return 1;
    const int joint = Model().Masses.At(row).Joint;
    return SetRowShown(JointRecordShow(joint), info);
}

void TJointMassesTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TJointMass& mass = Model().Masses.At(row);
    // Masses and moments of inertia lie in one array of six, so both branches subtract
    // kFirstMassColumn: column 3 reads element 0, column 6 element 3 and column 8 element 5.
    if (column >= kFirstMassColumn && column < kFirstInertiaColumn)
        cell.Text = FormatMass(mass.Masses[column - kFirstMassColumn], Numbers());
    else if (column >= kFirstInertiaColumn && column <= kLastMassColumn)
        cell.Text = FormatMassInertia(mass.Masses[column - kFirstMassColumn], Numbers());
    else JointCellText(Model(), mass.Joint, column, cell.Text);
    EnableForRecord(JointRecordShow(mass.Joint), cell);
}

void TJointMassesTable::StoreDataCell(int row, int column, TCellData& cell) {
    TJointMass& mass = Model().Masses.At(row);
    if (column == kLabelColumn) {
        StoreJointLabel(mass.Joint, cell.Text);
        return;
    }
    if (column < kFirstMassColumn || column > kLastMassColumn) return;
    const double value = ReadNumber(cell.Text, 0);
    if (std::isnan(value)) return;
    const double internal = column < kFirstInertiaColumn ? MassFromUser(value) : MassInertiaFromUser(value);
    // The check takes a component number from 1 to 6, while the array index used for storing is
    // one lower.
    if (RefuseUnstorable(TStoredField::Mass, column - kFirstMassColumn + 1, StoredItemName(TStoredItem::Joint, mass.Joint),
                         internal))
        return;
    mass.Masses[column - kFirstMassColumn] = static_cast<float>(internal);
    Context().ModelChanged(TSheetChange::Attributes);
    // Static results do not depend on masses.
    Context().DiscardResults(ResultFamily::Modes, 0);
    Context().DiscardResults(ResultFamily::TimeHistory, 0);
}

}  // namespace bw
