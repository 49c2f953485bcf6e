/*
 * Keeps the named scales in two arrays: the working one, which the queries and the dialog use, and
 * the saved one, which is what SaveScales writes. Commit copies working to saved and Revert copies
 * back. The current scale is an index into the working list, or -1 for a custom one whose ratio
 * sits in currentRatio_. LoadScales has to run first, as it fills both arrays and makes sure there
 * is something to choose from. The dialog edits the caller's list directly, so its changes are in
 * force in the working copy before OK.
 */
#include "views/DrawingScales.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "controls/ListControls.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "core/containers/Allocation.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

// The built-in scales 1:N.
constexpr int kDefaultDenominators[] = {1, 2, 3, 4, 5, 10, 15, 25, 50, 100};

std::string IndexedValueName(TTextId name, int index) { return GetStrMenuText(name) + std::to_string(index); }

// NaN fails the comparison, so this turns away NaN, infinity, zero and negatives alike.
bool UsableRatio(float ratio) { return ratio > 0.0f && std::isfinite(ratio); }

// The ratio of "1:N" for the typed N, taken as a float; false unless N is a number above
// 0 whose ratio a float holds.
bool RatioOfDenominator(const std::string& text, float& ratio) {
    double n = 0.0;
    // Written as !(n > 0.0) so that NaN is refused too. The FLT_MAX test comes before the cast,
    // since converting a double beyond the float range is undefined.
    if (!ReadWholeRealText(text, n) || !(n > 0.0) || n > FLT_MAX) return false;
    const float r = 1.0f / static_cast<float>(n);
    // A tiny N passes the tests above but not this one: 1e-40 gives a ratio beyond the float
    // range, which is infinite. The caller's ratio is untouched on failure.
    if (!UsableRatio(r)) return false;
    ratio = r;
    return true;
}

}  // namespace

// --- TScaleArray --------------------------------------------------------------------

bool TScaleArray::Add(const TScale& scale) {
    // A refused permission and a failed push_back end in the same handler, with the entries as
    // they were. A later success does not clear the status.
    try {
        if (!AllocationPermitted(sizeof(TScale))) throw std::bad_alloc();
        entries_.push_back(scale);
        return true;
    } catch (const std::bad_alloc&) {
        status_ = kErrorOutOfMemory;
        return false;
    }
}

void TScaleArray::RemoveAt(int i) {
    if (i >= 0 && i < Count()) entries_.erase(entries_.begin() + i);
}

void TScaleArray::CopyFrom(const TScaleArray& other) {
    // Clearing first would empty the source when an array is copied onto itself.
    if (this == &other) return;
    entries_.clear();
    for (const TScale& scale : other.entries_)
        if (!Add(scale)) return;
}

// --- TScaleList ---------------------------------------------------------------------

TScaleList::TScaleList() : section_(GetStrMenuText(texts::DrawingScales::SettingsSection)) {}

int16_t TScaleList::Find(const std::string& name) const {
    for (int i = 0; i < working_.Count(); ++i)
        if (working_[i].name == name) return static_cast<int16_t>(i);
    return -1;
}

std::string TScaleList::GetName(int index) const {
    if (index < 0 || index >= working_.Count()) return GetStrMenuText(texts::DrawingScales::NoScale);
    return working_[index].name;
}

// currentRatio_ answers for the custom scale only. SetCurrentIndex does not update it, so read the
// ratio in use through GetRatio(GetCurrentIndex()), not through GetCurrentRatio.
float TScaleList::GetRatio(int index) const {
    if (index < 0 || index >= working_.Count()) return currentRatio_;
    return working_[index].ratio;
}

float TScaleList::RatioOfName(const std::string& name) const {
    const int i = Find(name);
    return i < 0 ? 1.0f : working_[i].ratio;
}

bool TScaleList::SetRatioOfName(const std::string& name, float ratio) {
    const int i = Find(name);
    if (i < 0) return false;
    working_[i].ratio = ratio;
    return true;
}

void TScaleList::AddOrSet(const std::string& name, float ratio) {
    int16_t i = Find(name);
    if (i >= 0) {
        working_[i].ratio = ratio;
    } else {
        // When memory runs out, the current scale stays what it was.
        if (!working_.Add({name, ratio})) return;
        i = static_cast<int16_t>(working_.Count() - 1);
    }
    currentIndex_ = i;
}

// With the third of three entries current, removing the first takes currentIndex_ from 2 to 1,
// still the same scale. Removing the current entry itself selects the first. A custom scale, index
// -1, matches neither case and stays.
bool TScaleList::Remove(const std::string& name) {
    const int16_t at = Find(name);
    if (at < 0) return false;
    working_.RemoveAt(at);
    if (working_.Count() == 0) working_.Add({GetStrMenuText(texts::DrawingScales::NamePrefix) + "1", 1.0f});
    // An entry before the current one moves it up: it stays the current scale.
    if (at == currentIndex_) currentIndex_ = 0;
    else if (at < currentIndex_) --currentIndex_;
    // SetCurrentIndex takes any value, so an index past the end is caught here.
    if (currentIndex_ >= Count()) currentIndex_ = 0;
    return true;
}

void TScaleList::SetCustomRatio(float ratio) {
    currentIndex_ = -1;
    currentRatio_ = ratio;
}

void TScaleList::Commit() { saved_.CopyFrom(working_); }

// Only the entries are copied back. The current index is kept as long as it falls within the
// restored list, and -1 passes the test as well.
void TScaleList::Revert() {
    working_.CopyFrom(saved_);
    if (currentIndex_ >= Count()) currentIndex_ = 0;
}

void TScaleList::FillList(TListBox& list) const {
    for (int i = 0; i < working_.Count(); ++i) list.Add(working_[i].name);
}

void LoadScales(TScaleList& list) {
    const std::string& section = list.section_;
    // A damaged count must not send the start-up through billions of reads.
    const int32_t stored = GetProfileInteger(section, GetStrMenuText(texts::DrawingScales::CountValue), 0);
    // Holds the stored count, not the number of usable entries, because SaveScales blanks up to
    // it. With 12 stored and 2 of them unusable, 10 are written back and entries 10 and 11 are
    // blanked. The clamp also makes the value fit an int16_t.
    list.loadedCount_ = static_cast<int16_t>(std::clamp<int32_t>(stored, 0, kMaxStoredScales));
    list.saved_ = TScaleArray();
    for (int i = 0; i < list.loadedCount_; ++i) {
        const std::string name = GetProfileText(section, IndexedValueName(texts::DrawingScales::NameValue, i));
        if (name.empty()) continue;
        // A missing or damaged ratio would make a scale of 1:infinity.
        const float ratio = GetProfileFloat(section, IndexedValueName(texts::DrawingScales::RatioValue, i), 0.0f);
        if (!UsableRatio(ratio)) continue;
        list.saved_.Add({name, ratio});
    }
    list.working_.CopyFrom(list.saved_);
    list.currentIndex_ = 0;
    // Also when nothing stored could be used: the list is never empty.
    if (list.working_.Count() == 0) {
        // Each AddOrSet makes its entry current, so the loop ends with index 9, "1:100", selected.
        for (int n : kDefaultDenominators)
            list.AddOrSet(GetStrMenuText(texts::DrawingScales::NamePrefix) + FormatInteger(n), 1.0f / n);
        list.Commit();
    }
    // Has to follow the defaults, which move the current index; with them the ratio becomes 0.01.
    list.currentRatio_ = list.GetRatio(list.currentIndex_);
}

// Writes the saved array, so edits that were not committed are left out. A blanked entry has an
// empty name and a ratio of 0, and LoadScales skips it on either ground.
void SaveScales(const TScaleList& list) {
    const std::string& section = list.section_;
    TSettingsBatch batch;
    const int count = std::min<int>(list.saved_.Count(), INT16_MAX);
    for (int i = 0; i < count; ++i) {
        WriteProfileText(section, IndexedValueName(texts::DrawingScales::NameValue, i), list.saved_[i].name);
        WriteProfileFloat(section, IndexedValueName(texts::DrawingScales::RatioValue, i), list.saved_[i].ratio);
    }
    // Entries read at start-up beyond the list's end would come back at the next start.
    for (int i = count; i < list.loadedCount_; ++i) {
        WriteProfileText(section, IndexedValueName(texts::DrawingScales::NameValue, i), {});
        WriteProfileFloat(section, IndexedValueName(texts::DrawingScales::RatioValue, i), 0.0f);
    }
    WriteProfileInteger(section, GetStrMenuText(texts::DrawingScales::CountValue), static_cast<int16_t>(count));
}

// --- Customize Scales ---------------------------------------------------------------

TCustomizeScalesDialog::TCustomizeScalesDialog(TScaleList& scales, const TNumericsFormat& numbers)
    : TDialog(dlg::CustomizeScales::kTemplate, numbers), scales_(scales) {}

void TCustomizeScalesDialog::DoDataExchange(TDataExchange& dx) {
    DDX_Text(dx, dlg::CustomizeScales::Denominator, denominator_);
    DDX_Text(dx, dlg::CustomizeScales::Name, name_);
}

bool TCustomizeScalesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    TListBox list(*this, dlg::CustomizeScales::List);
    scales_.FillList(list);
    // List positions count from 1 and scale indexes from 0; a custom scale, -1, becomes position
    // 0. The selection must be set before ShowSelection, which reads it back from the list box.
    list.SetCurSel(scales_.GetCurrentIndex() + 1);
    ShowSelection();
    UpdateData(0);
    return true;
}

// Carries the selection into the two fields and makes it the current scale at once, without
// waiting for OK. With no row selected it shows the custom scale under a name built from its
// denominator: a ratio of 0.04 is shown as 25. The zero test guards the division.
void TCustomizeScalesDialog::ShowSelection() {
    const int selected = TListBox(*this, dlg::CustomizeScales::List).GetCurSel();
    if (selected >= 1) {
        scales_.SetCurrentIndex(static_cast<int16_t>(selected - 1));
        name_ = scales_.GetName(selected - 1);
        denominator_ = FormatReal(1.0 / scales_.GetRatio(selected - 1), 3, 1);
    } else if (scales_.GetCurrentIndex() == -1 && scales_.GetCurrentRatio() != 0.0f) {
        denominator_ = FormatReal(1.0 / scales_.GetCurrentRatio(), Numbers());
        name_ = GetStrMenuText(texts::DrawingScales::NamePrefix) + denominator_;
    } else {
        return;
    }
    UpdateData(0);
}

void TCustomizeScalesDialog::RefillList() {
    TListBox list(*this, dlg::CustomizeScales::List);
    // FillList only appends, so the old rows have to go first.
    list.Reset();
    scales_.FillList(list);
    list.SetCurSel(scales_.GetCurrentIndex() + 1);
    Item(dlg::CustomizeScales::List).Invalidate();
}

void TCustomizeScalesDialog::OnSelChange(int id) {
    if (id == dlg::CustomizeScales::List) ShowSelection();
}

void TCustomizeScalesDialog::OnCommand(int id) {
    if (id == dlg::CustomizeScales::Add) Add();
    else if (id == dlg::CustomizeScales::Delete) Delete();
    else TDialog::OnCommand(id);
}

void TCustomizeScalesDialog::Add() {
    if (!UpdateData(1)) return;
    if (name_.empty()) {
        ShowMessage(GetStrMenuText(texts::DrawingScales::NameWanted), MB_OK, 0);
        return;
    }
    float ratio = 0.0f;
    if (!RatioOfDenominator(denominator_, ratio)) {
        ShowMessage(GetStrMenuText(texts::DrawingScales::RatioInvalid), MB_OK, 0);
        return;
    }
    // An existing name gets the new ratio instead of a second row. Leaving the denominator field
    // may have made the scale custom; this makes a list entry current again.
    scales_.AddOrSet(name_, ratio);
    RefillList();
}

void TCustomizeScalesDialog::Delete() {
    // Goes by the name in the field, not by the selected row; an unknown name changes nothing and
    // shows no message.
    if (!UpdateData(1) || !scales_.Remove(name_)) return;
    const int current = scales_.GetCurrentIndex();
    name_ = scales_.GetName(current);
    denominator_ = FormatReal(1.0 / scales_.GetRatio(current), 3, 1);
    RefillList();
    UpdateData(0);
}

// A valid denominator becomes the custom scale as soon as its field loses the focus. The entries
// keep their ratios until Add is pressed. A bad one brings up the error and leaves the current
// scale alone.
void TCustomizeScalesDialog::OnKillFocus(int id) {
    if (id != dlg::CustomizeScales::Denominator || !UpdateData(1)) return;
    float ratio = 0.0f;
    if (RatioOfDenominator(denominator_, ratio)) scales_.SetCustomRatio(ratio);
    else ShowErrorMessage(0, texts::ExportMessages::ScaleSenseless);
    UpdateData(0);
}

// Does not read the fields: a name typed without pressing Add does not enter the list.
void TCustomizeScalesDialog::OnOK() {
    EndDialog(kIdOk);
    scales_.Commit();
}

void TCustomizeScalesDialog::OnCancel() {
    scales_.Revert();
    EndDialog(kIdCancel);
}

bool RunCustomizeScalesDialog(TScaleList& scales, const TNumericsFormat& numbers) {
    TCustomizeScalesDialog dialog(scales, numbers);
    return dialog.RunModal();
}

}  // namespace bw
