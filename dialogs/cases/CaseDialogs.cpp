/*
 * Lets the user name load cases, set the factors of a combined case and choose cases for deletion.
 * The naming dialogs share ReadCaseName, which reads and checks the field, and they write to the
 * case only after it accepts the name. The combined dialog works on its own factors_, edited
 * through TFactorTable, and copies them to the case at OK. The deletion dialog deletes nothing
 * itself: it records the chosen numbers for its caller.
 */
#include "dialogs/cases/CaseDialogs.h"

#include <cmath>
#include <limits>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "model/loads/LoadCases.h"
#include "model/loads/TimeHistoryCases.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {
constexpr int kLongestName = 31;  // the model file's name field
}  // namespace

// Counts characters with CharCount rather than taking the string's size; an empty name is refused
// with the same message as one that is too long.
bool AcceptCaseName(const std::string& name) {
    const int length = CharCount(name);
    if (length >= 1 && length <= kLongestName) return true;
    WarnById(texts::General::CaseNameTooLong);
    return false;
}

namespace {
// The name typed in the field; false after its message, the field ready for another.
bool ReadCaseName(TDialog& dialog, int id, std::string& name) {
    name = dialog.Item(id).GetText();
    if (AcceptCaseName(name)) return true;
    dialog.Item(id).FocusAndSelectAll();
    return false;
}

void ShowCaseName(TDialog& dialog, int id, const std::string& name) {
    dialog.Item(id).SetText(name);
    dialog.Item(id).FocusAndSelectAll();
}
}  // namespace

TLoadCaseDialog::TLoadCaseDialog(TLoadCase& loadCase) : TDialog(dlg::LoadCase::kTemplate), case_(loadCase) {}

bool TLoadCaseDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    ShowCaseName(*this, dlg::LoadCase::Name, case_.Name);
    return true;
}

void TLoadCaseDialog::OnOK() {
    // The name is read into a local, so a refused one leaves the case as it was.
    std::string name;
    if (!ReadCaseName(*this, dlg::LoadCase::Name, name)) return;
    case_.Name = name;
    EndDialog(kIdOk);
}

TStaticLoadCaseDialog::TStaticLoadCaseDialog(TLoadCase& loadCase, int& duplicate, bool canDuplicate)
    : TDialog(dlg::StaticCase::kTemplate), case_(loadCase), duplicate_(duplicate), canDuplicate_(canDuplicate) {}

bool TStaticLoadCaseDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(dlg::StaticCase::Duplicate).SetCheck(0);
    Item(dlg::StaticCase::Duplicate).Enable(canDuplicate_);
    ShowCaseName(*this, dlg::StaticCase::Name, case_.Name);
    return true;
}

void TStaticLoadCaseDialog::OnOK() {
    std::string name;
    if (!ReadCaseName(*this, dlg::StaticCase::Name, name)) return;
    // The result is 1 only if copying was offered and the box is ticked; otherwise it is 0,
    // whatever the caller's variable held before.
    duplicate_ = canDuplicate_ && Item(dlg::StaticCase::Duplicate).GetCheck() ? 1 : 0;
    case_.Name = name;
    EndDialog(kIdOk);
}

std::string TFactorTable::Heading(int column) {
    return GetStrMenuText(column == 1 ? texts::CaseTexts::LoadCase : texts::CaseTexts::Factor);
}

// A cell outside the rows is empty, and so is a factor held as NaN, so an unreadable entry shows
// as a blank.
std::string TFactorTable::CellText(int row, int column) const {
    if (row < 1 || row > RowCount()) return {};
    if (column == 1) return row <= cases_.Count() ? cases_.Case(row).Name : std::string();
    const double factor = factors_[row - 1];
    return std::isnan(factor) ? std::string() : FormatReal(factor, numbers_);
}

bool TFactorTable::SetCellText(int row, int column, const std::string& text) {
    if (row < 1 || row > RowCount() || !IsEditable(column)) return false;
    double value = 0.0;
    // Text that gives no finite number still replaces the old factor, as NaN. The cell therefore
    // counts as edited, and OnOK finds it and refuses.
    factors_[row - 1] = ReadRealText(text, value, 1) && std::isfinite(value)
                            ? value
                            : std::numeric_limits<double>::quiet_NaN();
    changed_ = true;
    return true;
}

// The table keeps references to factors_ and factorsEdited_, so its edits act directly on the
// dialog's own members.
TCombinedLoadCaseDialog::TCombinedLoadCaseDialog(TLoadCaseList& cases, int k, const TNumericsFormat& numbers)
    : TDialog(dlg::CombinedCase::kTemplate, numbers),
      cases_(cases),
      k_(k),
      table_(cases, factors_, factorsEdited_, numbers) {}

bool TCombinedLoadCaseDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const TLoadCase& combined = cases_.Case(k_);
    // Case k combines only the cases before it: for k = 4 there are three factors, factors_[0] to
    // factors_[2], for cases 1 to 3.
    factors_.assign(static_cast<size_t>(k_ - 1), 0.0);
    for (int i = 1; i < k_; ++i) factors_[i - 1] = combined.GetFactor(i);
    if (factorsChanged) factorsChanged();
    ShowCaseName(*this, dlg::CombinedCase::Name, combined.Name);
    // Cleared after the name is shown, because filling an edit field can itself be reported as a
    // change. Otherwise an untouched dialog could count as edited at OK.
    nameChanged_ = false;
    factorsEdited_ = false;
    return true;
}

void TCombinedLoadCaseDialog::OnEditChange(int id) {
    if (id == dlg::CombinedCase::Name) nameChanged_ = true;
}

void TCombinedLoadCaseDialog::OnOK() {
    // Nothing typed: as Cancel, so a new combined case goes again.
    if (!nameChanged_ && !factorsEdited_) {
        EndDialog(kIdCancel);
        return;
    }
    std::string name;
    if (!ReadCaseName(*this, dlg::CombinedCase::Name, name)) return;
    // All factors are checked before the first write, so a refusal leaves the case's name and
    // factors unchanged.
    for (double factor : factors_)
        if (std::isnan(factor)) {
            WarnById(texts::General::NumbersMakeNoSense);
            return;
        }
    TLoadCase& combined = cases_.Case(k_);
    combined.Name = name;
    for (int j = 1; j < k_; ++j) combined.SetFactor(j, factors_[j - 1]);
    // Follows the SetFactor calls so that the rebuild works from the new factors.
    cases_.RebuildFactoredCases(false);
    EndDialog(kIdOk);
}

TDeleteCaseDialog::TDeleteCaseDialog(const TLoadCaseList& statics, const TTimeHistoryCaseList& timeHistories,
                                     bool stepsExist)
    : TGeneralSelectionDialog(nullptr, GetStrMenuText(texts::General::DeleteCase), 0),
      statics_(statics),
      timeHistories_(timeHistories),
      stepsExist_(stepsExist) {}

bool TDeleteCaseDialog::OnInitDialog() {
    TGeneralSelectionDialog::OnInitDialog();
    // Nothing is chosen for deletion until the user chooses it.
    TListBox list = GetList();
    // Runs after the base has set up the list, taking away any selection that it made.
    for (int i = 1; i <= list.GetCount(); ++i) list.Select(i, false);
    return true;
}

int TDeleteCaseDialog::GetListId() { return dlg::GeneralSelection::Multi; }

void TDeleteCaseDialog::FillList() {
    staticCount_ = statics_.Count();
    timeHistoryCount_ = timeHistories_.Count();
    TListBox list = GetList();
    for (int c = 1; c <= staticCount_; ++c) list.Add(statics_.Case(c).Name);
    if (timeHistoryCount_ == 0) return;
    list.Add({});
    for (int n = 1; n <= timeHistoryCount_; ++n) list.Add(timeHistories_.Case(n).Name);
}

void TDeleteCaseDialog::OnOK() {
    const TListBox list = GetList();
    std::vector<int> statics, timeHistories;
    for (int c = 1; c <= staticCount_; ++c)
        if (list.IsSelected(c)) statics.push_back(c);
    // The empty line between the two groups deletes nothing.
    for (int n = 1; n <= timeHistoryCount_; ++n)
        if (list.IsSelected(staticCount_ + 1 + n)) timeHistories.push_back(n);
    // The test for a count above 0 matters when there are no static cases: 0 chosen of 0 would
    // otherwise block the deletion of time-history cases.
    if (staticCount_ > 0 && static_cast<int>(statics.size()) == staticCount_) {
        WarnById(texts::CaseTexts::CannotDeleteAll);
        return;
    }
    // An undo would not number the steps' cases back.
    if (stepsExist_ && !statics.empty()) {
        WarnById(texts::CaseTexts::StepsHoldCases);
        return;
    }
    // The choice is recorded only after both refusals are passed, so the accessors do not return a
    // refused selection.
    staticChosen_ = std::move(statics);
    timeHistoryChosen_ = std::move(timeHistories);
    EndDialog(kIdOk);
}

}  // namespace bw
