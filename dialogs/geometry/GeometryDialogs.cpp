/*
 * Runs the dialogs that add a member, edit a joint, and move, rotate, duplicate or extrude
 * geometry. Fields hold rounded text in display units while the exact values stay in metres and
 * radians beside them; Add Member and Joint keep edited flags so that an untouched coordinate is
 * not replaced by its rounded text. OnOK reads the fields in turn, puts the focus on one it
 * refuses and stays open, and calls EndDialog last. The Joint dialog writes to the model itself,
 * while the others leave results for their caller. Duplicate and Extrude both use the linear row
 * of Steps in TDuplicateSettings.
 */
#include "dialogs/geometry/GeometryDialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/geometry/GeometryEdits.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// In degrees, allowed in both directions and with the limits included.
constexpr int kMaxTurn = 360;

// The spacing labels of each kind (Linear, Cylindrical, Spherical).
namespace spacing = texts::GeometryEditing;
// The first index is Kind - 1 and the second is the field's position, so the rows must keep the
// order of the CopyKind values. The table of angle flags below is indexed the same way; changing a
// label from a length to an angle here needs the matching flag there, or the value is converted
// and shown in the wrong unit.
constexpr std::array<std::array<TTextId, 3>, 3> kSpacingLabels{
    {{spacing::XSpacing, spacing::YSpacing, spacing::ZSpacing},
     {spacing::RSpacing, spacing::YSpacing, spacing::YAngleSpacing},
     {spacing::RSpacing, spacing::ZAngleSpacing, spacing::YAngleSpacing}}};
// Which spacings of each kind are angles.
constexpr std::array<std::array<bool, 3>, 3> kSpacingIsAngle{{{false, false, false}, {false, false, true},
                                                              {false, true, true}}};

// Index 0 is x, 1 is y and anything else is z. This overload returns a copy for reading; the one
// below returns a reference that can be assigned to.
double Coordinate(const TPoint3D& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }
double& Coordinate(TPoint3D& p, int a) { return a == 0 ? p.x : a == 1 ? p.y : p.z; }

// A field's whole text as an expression with a finite value; the message and false
// otherwise, so that "5abc" never passes for 5.
bool ReadFinite(const std::string& text, double& out) {
    // Only the text is known here, not its control, so putting the focus back is left to the
    // caller.
    if (ReadWholeRealText(text, out)) return true;
    WarnNotANumber();
    return false;
}

// The three fields of a point in metres; false at the first that is no number.
bool ReadLengths(TDialog& dialog, const std::array<int, 3>& ids, TPoint3D& metres) {
    // The fields gather in a local point, so `metres` is unchanged when the second or third field
    // is refused.
    TPoint3D read;
    for (int a = 0; a < 3; ++a) {
        double typed = 0.0;
        if (!ReadFinite(dialog.Item(ids[std::size_t(a)]).GetText(), typed)) {
            dialog.FocusControl(ids[std::size_t(a)], true);
            return false;
        }
        Coordinate(read, a) = LengthFromUser(typed);
    }
    metres = read;
    return true;
}

void ShowLengthUnits(TDialog& dialog, std::initializer_list<int> ids) {
    for (const int id : ids) dialog.Item(id).SetText(LengthUnitText());
}

void ShowLengths(TDialog& dialog, const std::array<int, 3>& ids, const TPoint3D& p) {
    for (int a = 0; a < 3; ++a)
        dialog.Item(ids[std::size_t(a)]).SetText(FormatLength(Coordinate(p, a), dialog.Numbers()));
}

void ShowZeros(TDialog& dialog, std::initializer_list<int> ids) {
    for (const int id : ids) dialog.Item(id).SetText(FormatReal(0.0, dialog.Numbers()));
}
}  // namespace

// ---- Add Member --------------------------------------------------------------

TAddMemberDialog::TAddMemberDialog(const TFrameModel& model, int& fromJoint, int& toJoint, TPoint3D& fromPoint,
                                   TPoint3D& toPoint, const TNumericsFormat& numbers)
    : TDialog(dlg::AddMember::kTemplate, numbers),
      model_(model),
      from_{dlg::AddMember::FromJoint, {dlg::AddMember::FromX, dlg::AddMember::FromY, dlg::AddMember::FromZ},
            fromJoint, fromPoint},
      to_{dlg::AddMember::ToJoint, {dlg::AddMember::ToX, dlg::AddMember::ToY, dlg::AddMember::ToZ}, toJoint, toPoint} {}

bool TAddMemberDialog::OnInitDialog() {
    using namespace dlg::AddMember;
    TDialog::OnInitDialog();
    ShowLengthUnits(*this, {FromXUnit, FromYUnit, FromZUnit, ToXUnit, ToYUnit, ToZUnit});
    for (TEnd* end : {&from_, &to_}) {
        Item(end->numberId).SetText({});
        ShowZeros(*this, {end->coordinateIds[0], end->coordinateIds[1], end->coordinateIds[2]});
        // A joint number outside 1 to the joint count, such as 0, means that no joint was given,
        // and the end keeps its empty number and zeros.
        if (end->joint >= 1 && end->joint <= model_.Joints.Count()) FillFromJoint(*end, end->joint);
    }
    Item(FromJoint).FocusAndSelectAll();
    return true;
}

// Ties an end to joint j: the number, the exact position and all the texts are set together. The
// callers check that j lies in 1 to the joint count before they call.
void TAddMemberDialog::FillFromJoint(TEnd& end, int j) {
    end.joint = j;
    // The exact position is kept here because the coordinate fields show it rounded.
    end.point = model_.Joints.At(j).Position;
    Item(end.numberId).SetText(model_.Joints.JointText(j, false));
    ShowLengths(*this, end.coordinateIds, end.point);
}

// Keeps the two ways of giving an end in step. A valid joint number fills in that joint's
// coordinates, and typing a coordinate clears the number, since the end no longer stands for that
// joint.
void TAddMemberDialog::OnEditChange(int id) {
    for (TEnd* end : {&from_, &to_}) {
        if (id == end->numberId) {
            int j = 0;
            // A number that is empty, unfinished or too high changes nothing yet. In a model of 5
            // joints, typing 12 fills in joint 1 after the first digit and keeps it after the
            // second; ReadEnd then refuses the 12 at OK.
            if (ReadIntegerText(Item(id).GetText(), j, 1) && j >= 1 && j <= model_.Joints.Count()) FillFromJoint(*end, j);
            return;
        }
        for (int a = 0; a < 3; ++a) {
            if (id != end->coordinateIds[std::size_t(a)]) continue;
            Item(end->numberId).SetText({});
            // Joint 0 marks a free point. The flag tells ReadEnd to take this coordinate from its
            // text.
            end->joint = 0;
            end->edited[std::size_t(a)] = true;
            return;
        }
    }
}

bool TAddMemberDialog::ReadEnd(TEnd& end) {
    const std::string number = Item(end.numberId).GetText();
    // A number takes precedence over the coordinates: if one is present it must be valid, and the
    // coordinate fields are not read.
    if (!number.empty()) {
        int j = 0;
        if (!ReadIntegerText(number, j) || j < 1 || j > model_.Joints.Count()) {
            FocusControl(end.numberId, true);
            return false;
        }
        // Filled again from the model, so that the point is the joint's exact position whatever
        // the fields show.
        FillFromJoint(end, j);
        return true;
    }
    // No number means a free point. If the number was merely erased, end.point still holds the
    // last joint's position, and this becomes the starting point for the edited coordinates.
    end.joint = 0;
    // Fields left alone keep the exact point, not the rounding of their text.
    TPoint3D point = end.point;
    for (int a = 0; a < 3; ++a) {
        if (!end.edited[std::size_t(a)]) continue;
        double typed = 0.0;
        if (!ReadFinite(Item(end.coordinateIds[std::size_t(a)]).GetText(), typed)) {
            FocusControl(end.coordinateIds[std::size_t(a)], true);
            return false;
        }
        Coordinate(point, a) = LengthFromUser(typed);
    }
    // Stored after the last coordinate has passed, so a refused field leaves the end's point
    // whole.
    end.point = point;
    return true;
}

void TAddMemberDialog::OnOK() {
    // The first end is read and stored before the second. If the second is refused, the first is
    // simply read again at the next OK.
    if (!ReadEnd(from_) || !ReadEnd(to_)) return;
    // Two ends on one joint, or on one point, make no member; the entry waits for a correction.
    if (from_.joint != 0 && from_.joint == to_.joint) return;
    // The joint test above misses a joint given by number at one end and by its coordinates at the
    // other, where the numbers differ, say 3 and 0. Comparing the points catches it.
    if (from_.point.x == to_.point.x && from_.point.y == to_.point.y && from_.point.z == to_.point.z) return;
    EndDialog(kIdOk);
}

// ---- Joint -------------------------------------------------------------------

TJointDialog::TJointDialog(TFrameModel& model, int joint, const TNumericsFormat& numbers, const TDrawTarget* over)
    : TDialog(dlg::Joint::kTemplate, numbers), model_(model), joint_(joint), over_(over) {}

bool TJointDialog::OnInitDialog() {
    using namespace dlg::Joint;
    TDialog::OnInitDialog();
    SetCaption(FormatStrMenuText(texts::PropertyCaptions::JointTitle, model_.Joints.JointText(joint_, false)));
    const TJoint& joint = model_.Joints.At(joint_);
    ShowLengths(*this, {X, Y, Z}, joint.Position);
    Item(Label).SetText(joint.Label);
    ShowLengthUnits(*this, {XUnit, YUnit, ZUnit});
    // Without a target the dialog keeps its default place.
    if (over_) CenterOn(*over_);
    Item(X).FocusAndSelectAll();
    return true;
}

// Records which coordinates were touched. OnOK needs this because the fields show the position
// rounded, and storing them all would shift a joint whose label alone was edited.
void TJointDialog::OnEditChange(int id) {
    using namespace dlg::Joint;
    const std::array<int, 3> ids{X, Y, Z};
    for (int a = 0; a < 3; ++a)
        if (id == ids[std::size_t(a)]) edited_[std::size_t(a)] = true;
}

void TJointDialog::OnOK() {
    using namespace dlg::Joint;
    const std::array<int, 3> ids{X, Y, Z};
    // The position before the edit supplies the coordinates that were not typed.
    const TPoint3D was = model_.Joints.At(joint_).Position;
    const std::string label = Item(Label).GetText();
    if (!CheckTextLength(label, kLabelLength)) {
        FocusControl(Label, true);
        return;
    }
    // Every field is read before anything is stored, so a refused OK stores nothing.
    TPoint3D typed;
    // Untouched fields are read too, so each of the three must hold a number even if its value is
    // not used.
    for (int a = 0; a < 3; ++a) {
        double value = 0.0;
        if (!ReadFinite(Item(ids[std::size_t(a)]).GetText(), value)) {
            FocusControl(ids[std::size_t(a)], true);
            return;
        }
        Coordinate(typed, a) = LengthFromUser(value);
    }
    // Typed values are laid over the old position. With x at 2.34567 m shown as 2.35 and only y
    // edited, x is stored as 2.34567.
    TPoint3D position = was;
    for (int a = 0; a < 3; ++a)
        if (edited_[std::size_t(a)]) Coordinate(position, a) = Coordinate(typed, a);
    // This tells that a field was edited, not that the value differs: retyping the same coordinate
    // still counts as a change.
    positionChanged_ = edited_[0] || edited_[1] || edited_[2];
    // Compared before the new label is handed on below, so that it is measured against the label
    // the joint had.
    labelChanged_ = label != model_.Joints.At(joint_).Label;
    CheckLabelLength(model_.Joints, joint_, label, true);
    model_.SetJointPosition(joint_, position);
    EndDialog(kIdOk);
}

bool EditJointDialog(TFrameModel& model, int joint, const TNumericsFormat& numbers, bool* positionChanged,
                     const TDrawTarget* over) {
    // A joint number outside the model opens no dialog and leaves *positionChanged as it was.
    if (joint < 1 || joint > model.Joints.Count()) return false;
    TJointDialog dialog(model, joint, numbers, over);
    const bool ok = dialog.RunModal();
    // The pointer may be null. After Cancel the flag is false even if a coordinate had been typed.
    if (positionChanged) *positionChanged = ok && dialog.PositionChanged();
    // OK with nothing edited gives false, so the caller can tell a real edit from a dialog that
    // was just closed.
    return ok && (dialog.PositionChanged() || dialog.LabelChanged());
}

// ---- Move --------------------------------------------------------------------

TMoveDialog::TMoveDialog(bool selection, const TNumericsFormat& numbers)
    : TDialog(dlg::Move::kTemplate, numbers), selection_(selection) {}

bool TMoveDialog::OnInitDialog() {
    using namespace dlg::Move;
    TDialog::OnInitDialog();
    ShowLengthUnits(*this, {XUnit, YUnit, ZUnit});
    ShowZeros(*this, {X, Y, Z});
    // With nothing selected, that choice is greyed out and the origin is checked in its place, so
    // the checked button is one the user can pick.
    Item(Selection).Enable(selection_);
    CheckRadioInGroup(selection_ ? Selection : Origin);
    Item(X).FocusAndSelectAll();
    return true;
}

void TMoveDialog::OnOK() {
    using namespace dlg::Move;
    // ReadLengths changes offset_ only when all three fields are numbers, so no local copy is
    // needed here.
    if (!ReadLengths(*this, {X, Y, Z}, offset_)) return;
    origin_ = Item(Origin).GetCheck() != 0;
    EndDialog(kIdOk);
}

// ---- Rotate ------------------------------------------------------------------

TRotateDialog::TRotateDialog(const TNumericsFormat& numbers) : TDialog(dlg::Rotate::kTemplate, numbers) {}

bool TRotateDialog::OnInitDialog() {
    using namespace dlg::Rotate;
    TDialog::OnInitDialog();
    // Clears the results of any earlier run, to agree with the zeros shown.
    centre_ = angles_ = {};
    ShowLengthUnits(*this, {CentreXUnit, CentreYUnit, CentreZUnit});
    ShowZeros(*this, {CentreX, CentreY, CentreZ, AngleX, AngleY, AngleZ});
    Item(CentreX).FocusAndSelectAll();
    return true;
}

void TRotateDialog::OnOK() {
    using namespace dlg::Rotate;
    TPoint3D centre;
    if (!ReadLengths(*this, {CentreX, CentreY, CentreZ}, centre)) return;
    const std::array<int, 3> ids{AngleX, AngleY, AngleZ};
    // Holds radians, unlike the fields: 90 typed is kept as about 1.5708.
    TPoint3D angles;
    for (int a = 0; a < 3; ++a) {
        double degrees = 0.0;
        const int id = ids[std::size_t(a)];
        if (!ReadFinite(Item(id).GetText(), degrees)) {
            FocusControl(id, true);
            return;
        }
        // Tested in degrees, before the conversion: 360 passes and 361 is refused with the two
        // limits in the message.
        if (degrees < -kMaxTurn || degrees > kMaxTurn) {
            WarnByIdWithArgs(texts::DialogFramework::NumberRange, FormatInteger(-kMaxTurn), FormatInteger(kMaxTurn));
            FocusControl(id, true);
            return;
        }
        // The fields are in degrees whatever the display unit of angle.
        Coordinate(angles, a) = degrees * std::numbers::pi / 180.0;
    }
    // Centre and angles are stored together after the last field has passed, so a refused angle
    // does not leave a new centre with old angles.
    centre_ = centre;
    angles_ = angles;
    EndDialog(kIdOk);
}

// ---- Duplicate ---------------------------------------------------------------

TDuplicateSettings StartingDuplicateSettings() {
    TDuplicateSettings settings;
    // All flags go on first and the exception is cleared after; in the other order the design data
    // would be switched on again.
    settings.Options.SetAllFlags(1);
    settings.Options.DesignData = 0;
    settings.Options.Tolerance = kJointTolerance;
    return settings;
}

// The dialog works on the copy in edited_, so the ticks and kinds chosen before a Cancel do not
// reach the settings.
TDuplicateDialog::TDuplicateDialog(TDuplicateSettings& settings, const TNumericsFormat& numbers)
    : TDialog(dlg::Duplicate::kTemplate, numbers), settings_(settings), edited_(settings) {}

bool TDuplicateDialog::OnInitDialog() {
    using namespace dlg::Duplicate;
    TDialog::OnInitDialog();
    // Kind - 1 indexes the label, angle and step tables, so a stored kind outside the range is
    // brought to the nearest valid one before ShowKind uses it.
    const int kind = std::clamp(edited_.Kind, CopyKind::Linear, CopyKind::Spherical);
    edited_.Kind = kind;
    CheckRadioInGroup(kind == CopyKind::Linear ? Linear : kind == CopyKind::Cylindrical ? Cylindrical : Spherical);
    Item(Count).SetText(FormatInteger(edited_.Copies));
    const TMergeOptions& o = edited_.Options;
    Item(Connect).SetCheck(o.Connect);
    Item(MemberLoads).SetCheck(o.MemberLoads);
    Item(JointLoads).SetCheck(o.JointLoads);
    Item(Restraints).SetCheck(o.Supports);
    Item(DesignMembers).SetCheck(o.DesignMembers);
    Item(JointMasses).SetCheck(o.Masses);
    ShowKind();
    Item(First).FocusAndSelectAll();
    return true;
}

// Redraws labels, values and units for the present kind from edited_.Steps. Spacings reach Steps
// only at OK, so one typed under a kind is replaced by the stored value when the kind changes. The
// attribute boxes are enabled or greyed out, but their flags keep their values, so returning to
// Linear brings the same choices back.
void TDuplicateDialog::ShowKind() {
    using namespace dlg::Duplicate;
    const std::size_t k = std::size_t(edited_.Kind - 1);
    const std::array<int, 3> labels{FirstLabel, SecondLabel, ThirdLabel};
    const std::array<int, 3> fields{First, Second, Third};
    const std::array<int, 3> units{FirstUnit, SecondUnit, ThirdUnit};
    for (std::size_t i = 0; i < 3; ++i) {
        Item(labels[i]).SetText(GetStrMenuText(kSpacingLabels[k][i]));
        const double value = edited_.Steps[k][i];
        const bool angle = kSpacingIsAngle[k][i];
        Item(fields[i]).SetText(angle ? FormatAngle(value, Numbers()) : FormatLength(value, Numbers()));
        Item(units[i]).SetText(angle ? AngleUnitText() : LengthUnitText());
    }
    // Only linear copies carry attributes.
    for (const int id : {MemberLoads, DesignMembers, JointLoads, JointMasses, Restraints})
        Item(id).Enable(edited_.Kind == CopyKind::Linear);
}

void TDuplicateDialog::OnCommand(int id) {
    using namespace dlg::Duplicate;
    TMergeOptions& o = edited_.Options;
    // Read for whatever control sent the command; only the check box cases below use it.
    const int on = Item(id).GetCheck() != 0 ? 1 : 0;
    switch (id) {
        case Linear: edited_.Kind = CopyKind::Linear; ShowKind(); return;
        case Cylindrical: edited_.Kind = CopyKind::Cylindrical; ShowKind(); return;
        case Spherical: edited_.Kind = CopyKind::Spherical; ShowKind(); return;
        case MemberLoads: o.MemberLoads = on; return;
        case DesignMembers: o.DesignMembers = on; return;
        case JointLoads: o.JointLoads = on; return;
        case JointMasses: o.Masses = on; return;
        // One box stands for three flags, so that supports and their springs are copied or left
        // out together.
        case Restraints: o.Supports = o.Springs = o.SpringMembers = on; return;
        case Connect: o.Connect = on; return;
        default: TDialog::OnCommand(id);
    }
}

void TDuplicateDialog::OnOK() {
    using namespace dlg::Duplicate;
    const std::size_t k = std::size_t(edited_.Kind - 1);
    const std::array<int, 3> fields{First, Second, Third};
    std::array<double, 3> spacing{};
    for (std::size_t i = 0; i < 3; ++i) {
        double typed = 0.0;
        if (!ReadFinite(Item(fields[i]).GetText(), typed)) {
            FocusControl(fields[i], true);
            return;
        }
        // The kind and the field's position decide the unit: the third spacing of a cylindrical
        // copy is an angle, while that of a linear copy is a length.
        spacing[i] = kSpacingIsAngle[k][i] ? AngleFromUser(typed) : LengthFromUser(typed);
    }
    // Read as a real number, so that an expression or a fraction is accepted and the range can be
    // tested before the conversion to int.
    double count = 0.0;
    if (!ReadFinite(Item(Count).GetText(), count)) {
        FocusControl(Count, true);
        return;
    }
    // A count is a whole number of copies: a fraction is cut off.
    count = std::trunc(count);
    // Tested after the cut, so 0.5 has become 0 and is refused, while 2.9 gives 2 copies. The
    // upper limit has to come before the cast, because converting a double that int cannot hold is
    // undefined.
    if (count < 1.0 || count > double(std::numeric_limits<int>::max())) {
        WarnById(texts::General::NumbersMakeNoSense);
        FocusControl(Count, true);
        return;
    }
    edited_.Copies = int(count);
    // Only the present kind's row is replaced; the other two keep the spacings they had.
    edited_.Steps[k] = spacing;
    TMergeOptions& o = edited_.Options;
    // Copying joint or member loads switches static loads on as well. With both off, the flag
    // keeps the value it came with.
    if (o.JointLoads || o.MemberLoads) o.StaticLoads = 1;
    // Repeated here because OnCommand sets these flags only on a click; if the box was never
    // touched, the spring flags could still differ from Supports.
    o.Springs = o.SpringMembers = o.Supports;
    settings_ = edited_;
    EndDialog(kIdOk);
}

// ---- Extrude -----------------------------------------------------------------

TExtrudeDialog::TExtrudeDialog(TDuplicateSettings& settings, const TNumericsFormat& numbers)
    : TDialog(dlg::Extrude::kTemplate, numbers), settings_(settings) {}

bool TExtrudeDialog::OnInitDialog() {
    using namespace dlg::Extrude;
    TDialog::OnInitDialog();
    // Starts from the spacings of the linear copy, so a vector stored in these settings is offered
    // again.
    const std::array<double, 3>& linear = settings_.Steps[CopyKind::Linear - 1];
    vector_ = {linear[0], linear[1], linear[2]};
    ShowLengths(*this, {X, Y, Z}, vector_);
    ShowLengthUnits(*this, {XUnit, YUnit, ZUnit});
    // Starts ticked whatever Options.Connect holds; the setting is replaced at OK.
    Item(dlg::Extrude::Connect).SetCheck(1);
    Item(X).FocusAndSelectAll();
    return true;
}

void TExtrudeDialog::OnOK() {
    TPoint3D vector;
    if (!ReadLengths(*this, {dlg::Extrude::X, dlg::Extrude::Y, dlg::Extrude::Z}, vector)) return;
    // A vector within the joint tolerance would join each joint to itself.
    if (WithinJointTolerance(vector)) {
        WarnById(texts::GeometryEditing::ExtrudeTooShort);
        FocusControl(dlg::Extrude::X, true);
        return;
    }
    vector_ = vector;
    connect_ = Item(dlg::Extrude::Connect).GetCheck() != 0;
    // The vector becomes the linear spacing, and a later Duplicate with these settings starts from
    // it. Kind, Copies and the other kinds' steps are not touched.
    settings_.Steps[CopyKind::Linear - 1] = {vector.x, vector.y, vector.z};
    settings_.Options.Connect = connect_ ? 1 : 0;
    EndDialog(kIdOk);
}

}  // namespace bw
