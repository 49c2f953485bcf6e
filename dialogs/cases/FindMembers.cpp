/*
 * Finds the members or design entries whose result lies above or below a threshold, and lets the
 * user set up that search. The dialog fills a TFindSettings; SelectFoundMembers and
 * SelectFoundEntries apply it, both deciding through PassesFind and both replacing the contents of
 * the given selection set. Quantities are known by list position in the dialog and by code
 * elsewhere, with the check kinds of the design code following the fixed quantities.
 */
#include "dialogs/cases/FindMembers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/ListControls.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
// The quantity list's items in order, as result-kind codes.
constexpr int kQuantityCodes[] = {6, 5, 2, 3, 1, 25, 26, 4, 13, 14, 11, 12, 8, 9, 7, 27, 28, 17, 18, 15, 16};
constexpr const char* kPercent = "%";

// The order of the buttons defines the stored numbers: Absolute is mode 1, Positive 2 and Negative
// 3. PassesFind tests these numbers, so the order cannot change alone; the same holds for the
// comparison buttons below.
const int kMaxButtons[] = {dlg::FindMembers::Absolute, dlg::FindMembers::Positive, dlg::FindMembers::Negative};
const int kComparisonButtons[] = {dlg::FindMembers::Greater, dlg::FindMembers::Less};

template <std::size_t N>
int CheckedIndex(TDialog& dialog, const int (&ids)[N]) {
    // Returns the position from 1 of the first checked button, or 1 if none is checked.
    for (std::size_t i = 0; i < N; ++i)
        if (dialog.Item(ids[i]).GetCheck() == 1) return int(i) + 1;
    return 1;
}
}  // namespace

int FindQuantityCount() { return int(std::size(kQuantityCodes)); }

// The table has 21 entries, so item 1 is code 6 and item 22 is the first check kind. An item below
// 1 gives 0, no quantity.
int FindQuantityCode(int item) {
    if (item > FindQuantityCount()) return item - FindQuantityCount() - 1 + kFirstCheckKindCode;
    return item >= 1 ? kQuantityCodes[item - 1] : 0;
}

// The inverse of FindQuantityCode: code 25 gives item 6. An unknown code below the check kinds
// gives 0.
int FindQuantityItem(int code) {
    if (code >= kFirstCheckKindCode) return code - kFirstCheckKindCode + FindQuantityCount() + 1;
    for (int i = 1; i <= FindQuantityCount(); ++i)
        if (kQuantityCodes[i - 1] == code) return i;
    return 0;
}

bool PassesFind(double low, double high, const TFindSettings& s) {
    // For a range of -12 to 5, mode 2 takes 5, mode 3 takes -12 and any other mode takes 12, the
    // largest size. Both comparisons are strict, so a value equal to the threshold passes neither.
    const double max = std::max(low, high), min = std::min(low, high);
    const double value = s.maxMode == 2 ? max : s.maxMode == 3 ? min : std::max(std::fabs(max), std::fabs(min));
    return s.comparison == 2 ? value < s.threshold : value > s.threshold;
}

int SelectFoundMembers(TFrameModel& model, int set, const TFindSettings& settings, const TMemberRange& range) {
    TSelectionEdit selection(model);
    // The set is emptied first, so it ends up holding just the members found by this search.
    selection.ClearSet(set);
    int found = 0;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        double low = 0.0, high = 0.0;
        range(m, settings.quantityCode, low, high);
        // A change of sign can leave low above high, as when -3 and 8 become 3 and -8; PassesFind
        // sorts the two itself.
        ApplyDisplaySign(low, settings.quantityCode);
        ApplyDisplaySign(high, settings.quantityCode);
        if (!PassesFind(low, high, settings)) continue;
        selection.AddMemberToSet(m, set);
        ++found;
    }
    return found;
}

int SelectFoundEntries(TFrameModel& model, int set, const TFindSettings& settings) {
    TSelectionEdit selection(model);
    // Cleared before the test below, so with design data off or a quantity that is no check kind
    // the set is left empty and 0 is returned.
    selection.ClearSet(set);
    const int kind = settings.quantityCode - kFirstCheckKindCode;
    if (model.DesignDataOn == 0 || kind < 0 || kind >= TDesignRecord::kCheckKinds) return 0;
    const TDesignEntries entries(model);
    int found = 0;
    for (int p = 1; p <= model.DesignEntries.Count(); ++p) {
        // An entry's record is found through its representative member; an entry without a slot
        // has no record and is passed over.
        const int key = entries.RepresentativeMember(p);
        const int slot = model.DesignData.SlotOf(key);
        if (slot <= 0) continue;
        // An entry not checked for the kind has no value to find; one that could not be
        // worked out holds the largest, beyond any limit.
        const TDesignRecord& record = model.DesignData.Records.At(slot);
        if (!TestBit32(record.RecordedChecks, kind)) continue;
        const double value = record.Efficiency[static_cast<std::size_t>(kind)];
        // An entry has one value, not a range, so it is passed as both ends.
        if (!PassesFind(value, value, settings)) continue;
        selection.AddDesignMemberToSet(key, set);
        ++found;
    }
    return found;
}

TFindMembersDialog::TFindMembersDialog(TFindSettings& settings, const TNumericsFormat& numbers,
                                       std::vector<std::string> kindNames)
    : TDialog(dlg::FindMembers::kTemplate, numbers), settings_(settings), kindNames_(std::move(kindNames)) {}

// Limits the items to those really in the list, since FindQuantityCode would give a code for any
// higher item. With two kind names the last valid item is 23, and 24 gives 0.
int TFindMembersDialog::CodeOfItem(int item) const {
    return item >= 1 && item <= FindQuantityCount() + int(kindNames_.size()) ? FindQuantityCode(item) : 0;
}

void TFindMembersDialog::ShowQuantity(int code) {
    // A check kind the current code does not have gives way to the first quantity.
    if (CodeOfItem(FindQuantityItem(code)) != code) code = FindQuantityCode(1);
    settings_.quantityCode = code;
    TComboBox(*this, dlg::FindMembers::Quantity).SetSel(FindQuantityItem(code));
    Item(dlg::FindMembers::Unit).SetText(code >= kFirstCheckKindCode ? kPercent : ResultUnitText(code));
}

bool TFindMembersDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const TFindSettings& s = settings_;
    TComboBox quantities(*this, dlg::FindMembers::Quantity);
    for (int i = 1; i <= FindQuantityCount(); ++i) quantities.Add(GetStrMenuText(lists::FindQuantities, i));
    for (const std::string& name : kindNames_) quantities.Add(name);
    // `s` refers to settings_, which this call may change, so the threshold below is formatted for
    // the quantity actually shown.
    ShowQuantity(s.quantityCode);
    Item(dlg::FindMembers::Threshold)
        .SetText(s.quantityCode >= kFirstCheckKindCode ? FormatReal(s.threshold, Numbers())
                                                       : FormatResultValue(s.quantityCode, s.threshold, Numbers()));
    // The clamp keeps the index inside the array when the stored setting is out of range: 0 checks
    // the first button and 7 the last.
    CheckRadioInGroup(kMaxButtons[std::clamp(s.maxMode, 1, 3) - 1]);
    CheckRadioInGroup(kComparisonButtons[std::clamp(s.comparison, 1, 2) - 1]);
    FocusControl(dlg::FindMembers::Threshold, true);
    return true;
}

void TFindMembersDialog::OnSelChange(int id) {
    if (id != dlg::FindMembers::Quantity) return;
    // With no valid selection the code is 0, and the quantity and unit stay as they are.
    const int code = CodeOfItem(TComboBox(*this, id).GetSel());
    if (code != 0) ShowQuantity(code);
}

void TFindMembersDialog::OnOK() {
    double typed = 0.0;
    // The evaluator has said what is wrong with the text.
    if (!ReadRealText(Item(dlg::FindMembers::Threshold).GetText(), typed, 0)) {
        FocusControl(dlg::FindMembers::Threshold, true);
        return;
    }
    TFindSettings& s = settings_;
    s.maxMode = CheckedIndex(*this, kMaxButtons);
    // The quantity is settled before the threshold, because its code decides how the typed number
    // is converted. The threshold is then kept without its sign, so -10 typed for a check kind is
    // stored as 10.
    const int code = CodeOfItem(TComboBox(*this, dlg::FindMembers::Quantity).GetSel());
    if (code != 0) s.quantityCode = code;
    // Efficiencies are typed as they are shown, in percent.
    s.threshold = std::fabs(s.quantityCode >= kFirstCheckKindCode ? typed : ResultValueFromUser(s.quantityCode, typed));
    s.comparison = CheckedIndex(*this, kComparisonButtons);
    EndDialog(kIdOk);
}

}  // namespace bw
