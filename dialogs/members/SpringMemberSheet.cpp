/*
 * Shows one spring member on a single property page and writes the user's edits back when the
 * sheet is accepted. EditSpringMember builds the page and the sheet and runs them. The page fills
 * its controls from the model, records in edit flags which fields are typed in, and on apply reads
 * and checks the numeric fields before its first write. Numbers are shown in user units and
 * converted back on the way in. One index k ties together the stiffness controls, their unit
 * labels, their edit flags and the stored stiffnesses.
 */
#include "dialogs/members/SpringMemberSheet.h"

#include "controls/NumericEntry.h"
#include "core/geometry/MemberTransform.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {
using namespace dlg::SpringMemberPage;
// Kx', Ky', Kz' (spring constants), then KØx', KØy', KØz' (torsion springs).
constexpr std::array<int, 6> kStiffnessEdits{Kx, Ky, Kz, Rx, Ry, Rz};
// Parallel to kStiffnessEdits: position k in both arrays belongs to Stiffnesses[k], so a change of
// order in one must be made in the other.
constexpr std::array<int, 6> kStiffnessUnits{KxUnit, KyUnit, KzUnit, RxUnit, RyUnit, RzUnit};

// Splits the six positions by unit: k = 2 is still formatted and converted as a spring constant, k
// = 3 already as a torsion spring.
bool IsTranslational(std::size_t k) { return k < 3; }
}  // namespace

TSpringMemberPage::TSpringMemberPage(TFrameModel& model, int springMember, const TNumericsFormat& numbers)
    : TPropertyPage(kTemplate, numbers), model_(model), springMember_(springMember) {}

bool TSpringMemberPage::OnInitDialog() {
    TPropertyPage::OnInitDialog();
    const TSpringMember& spring = model_.SpringMembers.At(springMember_);
    Item(Ends).SetText(FormatStrMenuText(texts::PropertyCaptions::JointPairTitle,
                                         model_.Joints.JointText(spring.EndJoint(1), false),
                                         model_.Joints.JointText(spring.EndJoint(2), false)));
    for (std::size_t k = 0; k < 6; ++k) {
        const double value = spring.Stiffnesses[k];
        Item(kStiffnessEdits[k])
            .SetText(IsTranslational(k) ? FormatSpringConstant(value, Numbers())
                                        : FormatTorsionSpring(value, Numbers()));
        Item(kStiffnessUnits[k]).SetText(IsTranslational(k) ? SpringConstantUnitText() : TorsionSpringUnitText());
    }
    // Length and slope are worked out from the member's geometry, while the orientation below is a
    // stored angle.
    const TPoint3D v = SpringMemberGeometry(model_, springMember_).Vector();
    Item(Length).SetText(FormatLength(Length3(v), Numbers()));
    Item(Slope).SetText(FormatAngle(SlopeAngle(v.x, v.y, v.z), Numbers()));
    Item(Orientation).SetText(FormatAngle(spring.RollAngle, Numbers()));
    Item(LengthUnit).SetText(LengthUnitText());
    Item(SlopeUnit).SetText(AngleUnitText());
    Item(OrientationUnit).SetText(AngleUnitText());
    Item(Label).SetText(SpringMemberLabel(model_, springMember_));
    return true;
}

// A flag is set here and not cleared again, so a field typed in and then put back to its old text
// still counts as edited.
void TSpringMemberPage::OnEditChange(int id) {
    for (std::size_t k = 0; k < 6; ++k)
        if (id == kStiffnessEdits[k]) stiffnessEdited_[k] = true;
    if (id == Orientation) orientationEdited_ = true;
    if (id == Label) labelEdited_ = true;
}

bool TSpringMemberPage::OnApply() {
    const std::string item = StoredItemName(TStoredItem::SpringMember, springMember_);
    std::array<double, 6> stiffness{};
    for (std::size_t k = 0; k < 6; ++k) {
        double typed = 0.0;
        if (!ReadFiniteField(*this, kStiffnessEdits[k], typed)) return false;
        stiffness[k] = IsTranslational(k) ? SpringConstantFromUser(typed) : TorsionSpringFromUser(typed);
        // Each stiffness field must hold a finite number, but only an edited one is tested for
        // storing, because the others are not written. The position passed on counts from 1, so k
        // = 3 goes in as 4.
        if (stiffnessEdited_[k] && RefuseUnstorable(*this, kStiffnessEdits[k], TStoredField::SpringMemberStiffness,
                                                    int(k) + 1, item, stiffness[k]))
            return false;
    }
    double length = 0.0, slope = 0.0, orientation = 0.0;
    // Length and slope are read only to check them; their values go no further.
    if (!ReadFiniteField(*this, Length, length) || !ReadFiniteField(*this, Slope, slope) ||
        !ReadFiniteField(*this, Orientation, orientation))
        return false;
    if (orientationEdited_ &&
        RefuseUnstorable(*this, Orientation, TStoredField::RollAngle, 1, item, AngleFromUser(orientation)))
        return false;
    // Writing starts here, after the last return of false, so a refused number leaves the whole
    // record as it was.
    TSpringMember& spring = model_.SpringMembers.At(springMember_);
    if (orientationEdited_) spring.RollAngle = AngleFromUser(orientation);
    // Only the stiffnesses typed in: the others keep their exact values.
    for (std::size_t k = 0; k < 6; ++k)
        if (stiffnessEdited_[k]) spring.Stiffnesses[k] = stiffness[k];
    bool labelled = false;
    // A label that is too long is refused with its message; the other edits stand.
    if (labelEdited_) labelled = SetSpringMemberLabel(model_, springMember_, Item(Label).GetText(), true) != 0;
    // An edited number counts as a change even when it equals the old one; a label counts only if
    // it was really set.
    modelChanged_ = orientationEdited_ || labelled;
    for (bool edited : stiffnessEdited_) modelChanged_ = modelChanged_ || edited;
    // Has to follow the writes, since a transform cached earlier may rest on the old roll angle.
    if (modelChanged_) ResetMemberTransformCache();
    return true;
}

bool EditSpringMember(TFrameModel& model, int springMember, const TNumericsFormat& numbers, const TDrawTarget* over) {
    if (springMember < 1 || springMember > model.SpringMembers.Count()) return false;
    TSpringMemberPage page(model, springMember, numbers);
    // The sheet is given a pointer to the page, so the page is declared first and outlives it.
    TPropertySheet sheet(FormatStrMenuText(texts::PropertyCaptions::SpringMemberTitle,
                                           SpringMemberDisplayText(model, springMember, false)));
    sheet.AddPage(&page);
    if (over) CenterOnView(sheet, *over);
    return sheet.RunModal();
}

}  // namespace bw
