/*
 * Runs the small dialogs for the frame type, the load cases' stress factors and the checker's
 * capacity factors. Both factor dialogs work the same way: the current values are copied into a
 * table, the user edits the table, and OK writes it back. The frame type dialog instead writes
 * straight into the model. In all three, the design results are cleared only when a value really
 * changed, so an OK without changes keeps them.
 */
#include "dialogs/design/DesignSettingsDialogs.h"

#include <cmath>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "design/codes/CodeDispatch.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// A factor that moved by less than this leaves the check results standing.
constexpr double kFactorTolerance = 0.001;

// These numbers are what the model's settings store, so they cannot be renumbered freely.
constexpr int16_t kSwayFrame = 1;
constexpr int16_t kBracedFrame = 2;

// Going from 0.9 to 0.9005 does not count as moved, while 0.9 to 0.85 does. The lists are compared
// row by row, up to the end of the shorter one.
bool AnyMoved(const std::vector<double>& before, const std::vector<double>& after) {
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (std::abs(after[i] - before[i]) >= kFactorTolerance) return true;
    return false;
}

// True for OK; the table holds what was typed.
bool RunFactorList(int templateId, TFactorListTable& table, const TNumericsFormat& numbers) {
    TFactorListDialog dialog(templateId, table, numbers);
    return dialog.RunModal();
}
}  // namespace

// ---- frame type ---------------------------------------------------------------

TFrameTypeDialog::TFrameTypeDialog(int16_t& frameType) : TDialog(dlg::FrameType::kTemplate), frameType_(frameType) {}

bool TFrameTypeDialog::OnInitDialog() {
    using namespace dlg::FrameType;
    TDialog::OnInitDialog();
    // A stored type other than these two leaves both buttons unchecked, and OK then keeps it.
    Item(Sway).SetCheck(frameType_ == kSwayFrame ? 1 : 0);
    Item(Braced).SetCheck(frameType_ == kBracedFrame ? 1 : 0);
    Item(kIdOk).SetFocus();
    return true;
}

void TFrameTypeDialog::OnOK() {
    using namespace dlg::FrameType;
    // Neither chosen keeps the type the model had.
    if (Item(Sway).GetCheck() == 1) frameType_ = kSwayFrame;
    else if (Item(Braced).GetCheck() == 1) frameType_ = kBracedFrame;
    EndDialog(kIdOk);
}

bool RunFrameTypeDialog(TFrameModel& model, const TSectionLibrary& sections) {
    int16_t& frameType = model.DesignData.Settings.FrameType;
    // The dialog holds a reference to the model's own field, so the old value must be copied
    // first. It is needed to restore the field on Cancel and to see whether OK changed it.
    const int16_t before = frameType;
    TFrameTypeDialog dialog(frameType);
    if (!dialog.RunModal()) {
        frameType = before;
        return false;
    }
    // The checks of a sway frame differ from a braced frame's.
    if (frameType != before) ClearEntryDesignResults(model, sections, 0, 0);
    return true;
}

// ---- factor lists -------------------------------------------------------------

TFactorListTable::TFactorListTable(std::vector<std::string> names, std::vector<double> factors,
                                   std::string nameHeading, std::string factorHeading,
                                   const TNumericsFormat& numbers)
    : names_(std::move(names)),
      factors_(std::move(factors)),
      refused_(factors_.size()),
      nameHeading_(std::move(nameHeading)),
      factorHeading_(std::move(factorHeading)),
      numbers_(numbers) {}

// Rows count from 1 and the vectors from 0. A refused text takes the place of the factor, so the
// cell goes on showing what was typed; a row without a name shows an empty one.
std::string TFactorListTable::CellText(int row, int column) const {
    if (row < 1 || row > RowCount()) return {};
    const auto r = static_cast<std::size_t>(row - 1);
    if (column == 1) return r < names_.size() ? names_[r] : std::string();
    return refused_[r].empty() ? FormatReal(factors_[r], numbers_) : refused_[r];
}

// True also for text that is refused: the cell accepts it, and OK is what stops it. The factor
// then keeps its last good value; typing 0 or -1 over 0.9 leaves 0.9 in the list. Because an empty
// entry in refused_ means the row is good, a blank cell is recorded as a single space.
bool TFactorListTable::SetCellText(int row, int column, const std::string& text) {
    if (row < 1 || row > RowCount() || !IsEditable(column)) return false;
    const auto r = static_cast<std::size_t>(row - 1);
    double value = 0.0;
    if (ReadRealText(text, value, 1) && std::isfinite(value) && value > 0.0) {
        factors_[r] = value;
        refused_[r].clear();
    } else {
        // Kept as typed, so that the user sees what OK refuses.
        refused_[r] = text.empty() ? std::string(" ") : text;
    }
    return true;
}

// Counts from 1 as the rows do, which leaves 0 free to mean that no row is refused.
int TFactorListTable::FirstRefusedRow() const {
    for (std::size_t r = 0; r < refused_.size(); ++r)
        if (!refused_[r].empty()) return static_cast<int>(r) + 1;
    return 0;
}

TFactorListDialog::TFactorListDialog(int templateId, TFactorListTable& table, const TNumericsFormat& numbers)
    : TDialog(templateId, numbers), table_(table) {}

void TFactorListDialog::OnOK() {
    // The dialog stays open while a row is refused, so the callers never write back a list in
    // which a typed text was passed over.
    if (table_.FirstRefusedRow() != 0) {
        WarnById(texts::CapacityFactorTexts::FactorRefused);
        return;
    }
    EndDialog(kIdOk);
}

bool EditAllowableStressIncrease(TFrameModel& model, const TSectionLibrary& sections,
                                 const TNumericsFormat& numbers) {
    TLoadCaseList& cases = model.LoadCases;
    std::vector<std::string> names;
    std::vector<double> before;
    for (int i = 1; i <= cases.Count(); ++i) {
        names.push_back(cases.Case(i).Name);
        before.push_back(cases.Case(i).AllowableStressFactor);
    }
    // The names are moved into the table but the factors are copied, because the old ones are
    // compared with the new after OK.
    TFactorListTable table(std::move(names), before, GetStrMenuText(texts::CaseTexts::LoadCase),
                           GetStrMenuText(texts::CaseTexts::Factor), numbers);
    if (!RunFactorList(dlg::StressIncrease::kTemplate, table, numbers)) return false;
    // Row i belongs to load case i, so the table must keep the order in which it was filled. Every
    // factor is written, even one that moved too little to clear the results.
    for (int i = 1; i <= cases.Count(); ++i)
        cases.Case(i).AllowableStressFactor = table.Factors()[static_cast<std::size_t>(i - 1)];
    if (AnyMoved(before, table.Factors())) ClearEntryDesignResults(model, sections, 0, 0);
    return true;
}

// The factors live in the checker, not in the model; the model and sections are passed for
// clearing the design results. The caller must hand over the checker of the model's current code.
bool EditCapacityFactors(TAS4100Checker& checker, TFrameModel& model, const TSectionLibrary& sections,
                         const TNumericsFormat& numbers) {
    // The strength checks have capacity factors; the deflection checks none.
    std::vector<std::string> names;
    std::vector<double> before;
    for (int kind = 1; kind <= checker.StrengthKindCount(); ++kind) {
        names.push_back(checker.CheckKindText(kind));
        before.push_back(checker.CapacityFactor(kind));
    }
    TFactorListTable table(std::move(names), before, GetStrMenuText(texts::CapacityFactorTexts::CheckHeading),
                           GetStrMenuText(texts::CapacityFactorTexts::FactorHeading), numbers);
    if (!RunFactorList(dlg::CapacityFactors::kTemplate, table, numbers)) return false;
    // The rows were filled from kind 1 upward without gaps, so the row number is the kind.
    for (int kind = 1; kind <= table.RowCount(); ++kind)
        checker.SetCapacityFactor(kind, table.Factors()[static_cast<std::size_t>(kind - 1)]);
    if (AnyMoved(before, table.Factors())) ClearEntryDesignResults(model, sections, 0, 0);
    return true;
}

}  // namespace bw
