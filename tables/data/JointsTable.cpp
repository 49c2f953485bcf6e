/*
 * Shows the model's joints one per row, with the row number serving as the joint number, and
 * writes edits back to them. Display and storage both derive an axis from the distance between
 * columns, so the enum, the column array and Component depend on each other. A coordinate edit
 * goes through MoveJoint, which announces a geometry change and refreshes the model views and
 * section sheets; type and angle edits go through AttributeChanged, which is lighter. Both discard
 * all results. AddWidestRows offers a few candidate rows for a column, so that not every text has
 * to be formatted.
 */
#include "tables/data/JointsTable.h"

#include <cmath>

#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "tables/data/DataColumns.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

// The three coordinates and the three angles must each stay consecutive and in x, y, z order,
// because column - kX and column - kAngleX are used as axis numbers. The order must also match
// kColumns, whose first entry is column 1.
enum Column { kJoint = 1, kLabel, kX, kY, kZ, kType, kAngleX, kAngleY, kAngleZ };

constexpr TDataColumn kColumns[] = {
    {texts::JointsColumns::Joint, nullptr, TColumnAlign::Centre, 40, false},
    {texts::JointsColumns::Label, nullptr, TColumnAlign::Centre, 40},
    {texts::JointsColumns::X, LengthUnitText, TColumnAlign::Right, 60},
    {texts::JointsColumns::Y, LengthUnitText, TColumnAlign::Right, 60},
    {texts::JointsColumns::Z, LengthUnitText, TColumnAlign::Right, 60},
    {texts::JointsColumns::Type, nullptr, TColumnAlign::Centre, 60, true, TCellType::ChoiceList},
    {texts::JointsColumns::Rx, nullptr, TColumnAlign::Centre, 60},
    {texts::JointsColumns::Ry, nullptr, TColumnAlign::Centre, 60},
    {texts::JointsColumns::Rz, nullptr, TColumnAlign::Centre, 60},
};

// Axis 0 is x, 1 is y and any other number is z. This overload returns a reference so that one
// component can be assigned; the one below serves const points and returns a copy.
double& Component(TPoint3D& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
double Component(const TPoint3D& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

std::string JointTypeText(const TJoint& joint) {
    return GetStrMenuText(joint.IsPinned() ? texts::DocumentTexts::Pinned : texts::DocumentTexts::Rigid);
}

void TJointsTable::AddColumns(TGridCore& grid) { AddDataColumns(grid, kColumns); }

void TJointsTable::RenewUnitLines(TGridCore& grid) { RenewDataUnitLines(grid, kColumns); }

int TJointsTable::GetRowCount() { return Model().Joints.Count(); }

int TJointsTable::GetRowState(int row, TRowInfo& info) {
    return SetRowShown(Context().JointShow(row), info);
}

void TJointsTable::GetCellStyle(int row, int column, TCellData& cell) {
    if (row < 1 || row > GetRowCount()) return;
    const TJoint& joint = Model().Joints.At(row);
    switch (column) {
        case kJoint: cell.Text = Model().Joints.JointText(row, false); break;
        case kLabel: cell.Text = joint.Label; break;
        case kX:
        case kY:
        // Column kZ, for instance, gives axis 2 and so the z coordinate.
        case kZ: cell.Text = FormatLength(Component(joint.Position, column - kX), Numbers()); break;
        case kType: cell.Text = JointTypeText(joint); break;
        case kAngleX:
        case kAngleY:
        case kAngleZ:
            // The flag and not the value decides, so a joint with axes turned by exactly 0 still
            // shows a number, while one without axes of its own shows the unset mark in all three
            // columns.
            cell.Text = (joint.JointFlags & JointFlag::HasOrientation)
                            ? FormatAngle(Component(joint.Orientation, column - kAngleX), Numbers())
                            : kUnsetValueText;
            break;
        default: break;
    }
    EnableForRecord(Context().JointShow(row), cell);
}

void TJointsTable::AddWidestRows(int column, std::vector<int>& rows) {
    const TJointList& joints = Model().Joints;
    const int count = joints.Count();
    if (count < 1) return;
    // A number's text is longest at the largest magnitude of either sign.
    const auto addExtremes = [&](auto value, auto counted) {
        // Joint numbers start at 1, so 0 can mean that no joint has been accepted yet. The first
        // accepted joint then sets both extremes, whatever its value.
        int low = 0, high = 0;
        double lowest = 0, highest = 0;
        for (int j = 1; j <= count; ++j) {
            const TJoint& joint = joints.At(j);
            if (!counted(joint)) continue;
            const double v = value(joint);
            if (low == 0 || v < lowest) {
                low = j;
                lowest = v;
            }
            if (high == 0 || v > highest) {
                high = j;
                highest = v;
            }
        }
        // With x values of -1250, 3 and 40 in joints 1 to 3, rows 1 and 3 are added. If a single
        // joint qualifies, its row is added twice; if none does, nothing is added.
        if (low != 0) rows.insert(rows.end(), {low, high});
    };
    const auto all = [](const TJoint&) { return true; };
    switch (column) {
        // The last joint has the highest number, so its row stands for the whole column.
        case kJoint: rows.push_back(count); break;
        case kLabel: {
            // Length is compared by size() and not by drawn width. Joint 1 is the starting point,
            // which the test for an empty list above makes valid, and the earliest joint wins a
            // tie.
            int longest = 1;
            for (int j = 2; j <= count; ++j)
                if (joints.At(j).Label.size() > joints.At(longest).Label.size()) longest = j;
            rows.push_back(longest);
            break;
        }
        case kX:
        case kY:
        case kZ:
            addExtremes([axis = column - kX](const TJoint& joint) { return Component(joint.Position, axis); }, all);
            break;
        case kType:
            // The column can show only two texts, so the first joint of each type is enough. A
            // model with joints of one type adds one row.
            for (const bool pinned : {true, false}) {
                for (int j = 1; j <= count; ++j) {
                    if (joints.At(j).IsPinned() != pinned) continue;
                    rows.push_back(j);
                    break;
                }
            }
            break;
        case kAngleX:
        case kAngleY:
        case kAngleZ:
            // Joints without axes of their own are left out, since their cells show the unset mark
            // whatever Orientation holds.
            addExtremes([axis = column - kAngleX](const TJoint& joint) { return Component(joint.Orientation, axis); },
                        [](const TJoint& joint) { return (joint.JointFlags & JointFlag::HasOrientation) != 0; });
            break;
        default: break;
    }
}

void TJointsTable::AddChoices(int, int column, TChoiceList& list) {
    if (column != kType) return;
    // StoreDataCell takes choice 1 as pinned, so this entry has to be added first.
    list.Add(GetStrMenuText(texts::DocumentTexts::Pinned));
    list.Add(GetStrMenuText(texts::DocumentTexts::Rigid));
}

void TJointsTable::StoreDataCell(int row, int column, TCellData& cell) {
    TJoint& joint = Model().Joints.At(row);
    switch (column) {
        case kLabel: StoreJointLabel(row, cell.Text); break;
        case kX:
        case kY:
        case kZ: {
            const double value = ReadNumber(cell.Text, 0);
            if (std::isnan(value)) break;
            const double coordinate = LengthFromUser(value);
            if (RefuseUnstorable(TStoredField::Coordinate, column - kX + 1, StoredItemName(TStoredItem::Joint, row),
                                 coordinate))
                break;
            MoveJoint(row, column - kX, coordinate);
            break;
        }
        case kType: {
            // A value below 1 means no choice was made. Picking the type the joint already has
            // also ends without a change, which keeps the results.
            if (cell.Value < 1) break;
            const bool pinned = cell.Value == 1;
            if (pinned == joint.IsPinned()) break;
            if (pinned) joint.JointFlags |= JointFlag::Pinned;
            else joint.JointFlags &= static_cast<uint16_t>(~JointFlag::Pinned);
            AttributeChanged();
            break;
        }
        case kAngleX:
        case kAngleY:
        case kAngleZ: {
            const double value = ReadNumber(cell.Text, 0);
            if (std::isnan(value)) break;
            const double angle = AngleFromUser(value);
            if (RefuseUnstorable(TStoredField::Orientation, column - kAngleX + 1, StoredItemName(TStoredItem::Joint, row),
                                 angle))
                break;
            // The three angles are passed on together, so a copy is taken, one component is
            // replaced and the other two keep their present values. SetOrientation is used in
            // place of a direct assignment because the display also depends on the HasOrientation
            // flag.
            TPoint3D orientation = joint.Orientation;
            Component(orientation, column - kAngleX) = angle;
            joint.SetOrientation(orientation);
            AttributeChanged();
            // The other two angles switch between "-" and their values.
            cell.RedrawRow();
            break;
        }
        default: break;
    }
}

void TJointsTable::MoveJoint(int joint, int axis, double metres) {
    // The position is changed in a copy and handed over whole through SetJointPosition, so the
    // model sees one complete move. The views are redrawn last, when the model holds the new
    // position and the old results are gone.
    TPoint3D position = Model().Joints.At(joint).Position;
    Component(position, axis) = metres;
    Model().SetJointPosition(joint, position);
    Context().ModelChanged(TSheetChange::Geometry);
    Context().DiscardResults(ResultFamily::All, 0);
    Context().RedrawModelViews();
    Context().UpdateSectionSheets();
}

void TJointsTable::AttributeChanged() {
    Context().ModelChanged(TSheetChange::Attributes);
    Context().DiscardResults(ResultFamily::All, 0);
    Context().RedrawFrameWindow();
}

}  // namespace bw
