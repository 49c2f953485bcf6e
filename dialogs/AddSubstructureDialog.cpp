/*
 * Asks for three lengths in the display's unit and hands them back in metres. OnInitDialog resets
 * the fields and the box, OnOK converts and checks them, and the caller reads Offset and Connect
 * once the dialog has closed with OK.
 */
#include "dialogs/AddSubstructureDialog.h"

#include <cmath>

#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// Both tables run in the order x, y, z, so one index picks a field, its unit label and its place
// in the offset.
constexpr int kFields[3] = {dlg::AddSubstructure::X, dlg::AddSubstructure::Y, dlg::AddSubstructure::Z};
constexpr int kUnits[3] = {dlg::AddSubstructure::XUnit, dlg::AddSubstructure::YUnit, dlg::AddSubstructure::ZUnit};
}  // namespace

TAddSubstructureDialog::TAddSubstructureDialog(const TNumericsFormat& numbers)
    : TDialog(dlg::AddSubstructure::kTemplate, numbers) {}

bool TAddSubstructureDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int a = 0; a < 3; ++a) {
        Item(kFields[a]).SetText(FormatReal(0.0, Numbers()));
        Item(kUnits[a]).SetText(LengthUnitText());
    }
    connect_ = true;
    Item(dlg::AddSubstructure::Connect).SetCheck(1);
    Item(kFields[0]).FocusAndSelectAll();
    return true;
}

void TAddSubstructureDialog::OnOK() {
    double metres[3] = {};
    for (int a = 0; a < 3; ++a) {
        double typed = 0.0;
        // A text that is no number has had its message; a value beyond any model has none to give.
        if (!ReadRealText(Item(kFields[a]).GetText(), typed) || !std::isfinite(metres[a] = LengthFromUser(typed))) {
            FocusControl(kFields[a], true);
            return;
        }
    }
    // Reached only when all three fields have passed, so a refused OK leaves offset_ as it was.
    offset_ = {metres[0], metres[1], metres[2]};
    connect_ = Item(dlg::AddSubstructure::Connect).GetCheck() != 0;
    EndDialog(kIdOk);
}

}  // namespace bw
