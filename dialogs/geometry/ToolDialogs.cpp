/*
 * Lets the user split a member into parts and choose how joints and members are renumbered. The
 * subdivide dialog owns the parts, and its table reads and edits those same parts by reference, so
 * both see any change at once. A typed count resizes the parts, takes the member's length again
 * and then fires partsChanged, while a cell entry goes straight to the parts. OK closes only once
 * the lengths and proportions add up and no part is zero or negative. The renumber dialog shows
 * its settings on opening and writes them back on OK alone.
 */
#include "dialogs/geometry/ToolDialogs.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/Utilities.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "model/file/FileMessages.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "tools/generate/Renumber.h"

namespace bw {

namespace {
// ToolTexts.
constexpr int kStartingParts = 2;
constexpr int kMaxParts = 200;
}  // namespace

// --- Subdivide Member ------------------------------------------------------------------

std::string TSubdivisionTable::Heading(int column) {
    switch (column) {
        case 1: return GetStrMenuText(texts::ToolTexts::Member);
        case 2: return GetStrMenuText(texts::ToolTexts::Proportion);
        case 3: return GetStrMenuText(texts::ToolTexts::Length) + "\n" + LengthUnitText();
        default: return {};
    }
}

// With 3 parts RowCount() is 4: rows 1 to 3 are parts and row 4 is the total. The total proportion
// is a fixed 1, not a sum of the column.
std::string TSubdivisionTable::CellText(int row, int column) const {
    if (row < 1 || row > RowCount()) return {};
    if (IsTotalRow(row)) {
        switch (column) {
            case 1: return GetStrMenuText(texts::ToolTexts::Total);
            case 2: return FormatReal(1.0, numbers_);
            case 3: return FormatLength(parts_.TotalLength(), numbers_);
            default: return {};
        }
    }
    switch (column) {
        case 1: return FormatInteger(row);
        case 2: return FormatReal(parts_.Proportion(row), numbers_);
        case 3: return FormatLength(parts_.Length(row), numbers_);
        default: return {};
    }
}

bool TSubdivisionTable::SetCellText(int row, int column, const std::string& text) {
    // The Total row is the last one, so row >= RowCount() keeps an entry there from reaching the
    // parts.
    if (!IsEditable(column) || row < 1 || row >= RowCount()) return false;
    double v = 0.0;
    const bool read = ReadWholeRealText(text, v);
    if (column == 2) {
        // The test is written as a negated range so that a NaN, which fails every comparison, is
        // refused too.
        if (!read || !(v > 0.0 && v < 1.0)) {
            Beep();
            return false;
        }
        parts_.SetProportion(row, v);
        return true;
    }
    // Text that can't be read becomes 0, which the range check below refuses, so one test covers
    // both cases. The typed value is converted first because it is compared with the stored total
    // length.
    const double l = read ? LengthFromUser(v) : 0.0;
    if (!(l > 0.0 && l < parts_.TotalLength())) {
        Beep();
        return false;
    }
    parts_.SetLength(row, l);
    return true;
}

TSubdivideDialog::TSubdivideDialog(const TFrameModel& model, int set, const TNumericsFormat& numbers)
    : TDialog(dlg::Subdivide::kTemplate, numbers), model_(model), set_(set) {}

bool TSubdivideDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    parts_.Resize(kStartingParts);
    parts_.SetTotalLength(FirstSelectedMemberLength(model_, set_));
    // The parts already number two here, so if setting the text raises a change notice,
    // TakePartCount finds the same count and returns early.
    Item(dlg::Subdivide::Count).SetText(FormatInteger(kStartingParts));
    Item(dlg::Subdivide::Count).FocusAndSelectAll();
    if (partsChanged) partsChanged();
    return true;
}

bool TSubdivideDialog::TakePartCount() {
    const int id = dlg::Subdivide::Count;
    TDataExchange dx(*this, true);
    int n = 0;
    // A field being typed may be empty for a moment.
    if (!ReadIntegerText(Item(id).GetText(), n, 1)) return false;
    if (!DDV_MinMaxInt(dx, id, n, 1, kMaxParts)) return false;
    // OK runs this check again; leaving early for an unchanged count keeps it away from Resize, so
    // shares edited in the table stay as they are.
    if (n == parts_.PartCount()) return true;
    if (!parts_.Resize(n)) {
        ShowLowMemoryWarning(texts::LowMemoryReasons::Subdivide);
        return false;
    }
    parts_.SetTotalLength(FirstSelectedMemberLength(model_, set_));
    // Called after the new length is set, so a grid that redraws at once reads finished rows. A
    // dialog without a listener skips it.
    if (partsChanged) partsChanged();
    return true;
}

void TSubdivideDialog::OnEditChange(int id) {
    if (id == dlg::Subdivide::Count) TakePartCount();
}

void TSubdivideDialog::OnOK() {
    const int id = dlg::Subdivide::Count;
    // An empty count keeps the parts the table shows.
    if (!Item(id).GetText().empty() && !TakePartCount()) {
        FocusControl(id, true);
        return;
    }
    if (!parts_.LengthsAddUp() || !parts_.ProportionsAddUp()) {
        MessageByIdWithArgs(texts::ToolTexts::Sums, FormatLength(parts_.TotalLength(), Numbers()), {}, {},
                            {}, MB_OK, MB_ICONEXCLAMATION);
        return;
    }
    // Sums alone don't rule out a bad part: 1.5 and -0.5 add up to 1, so the signs need their own
    // check.
    if (parts_.HasNonPositive()) {
        ShowErrorMessage(0, texts::ToolTexts::Negative);
        return;
    }
    EndDialog(kIdOk);
}

// --- Renumber ----------------------------------------------------------------------------

namespace {
// Used in both directions: to check the right button on opening and to find the checked one on OK.
// A value outside the three orders falls back to the bays button.
int RadioOf(TRenumberOrder order) {
    switch (order) {
        case TRenumberOrder::Floors: return dlg::Renumber::ByFloors;
        case TRenumberOrder::Frames: return dlg::Renumber::ByFrames;
        case TRenumberOrder::Bays: break;
    }
    return dlg::Renumber::ByBays;
}
}  // namespace

TRenumberDialog::TRenumberDialog(TRenumberSettings& settings)
    : TDialog(dlg::Renumber::kTemplate), settings_(settings) {}

bool TRenumberDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const TRenumberSettings& s = settings_;
    Item(dlg::Renumber::Joints).SetCheck(s.joints ? 1 : 0);
    Item(dlg::Renumber::Members).SetCheck(s.members ? 1 : 0);
    CheckRadioInGroup(RadioOf(OrderOf(s.axes)));
    return true;
}

void TRenumberDialog::OnOK() {
    TRenumberSettings& s = settings_;
    s.joints = Item(dlg::Renumber::Joints).GetCheck() == 1;
    s.members = Item(dlg::Renumber::Members).GetCheck() == 1;
    // The settings hold axes, not an order, so the checked button is translated back. With no
    // button checked the earlier axes stay.
    for (TRenumberOrder order : {TRenumberOrder::Bays, TRenumberOrder::Floors, TRenumberOrder::Frames})
        if (Item(RadioOf(order)).GetCheck() == 1) s.axes = AxesOf(order);
    EndDialog(kIdOk);
}

}  // namespace bw
