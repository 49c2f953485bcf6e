/*
 * Carries a settings page's values from the sheet's working copy to the design records. Load fills
 * the controls, a snapshot of their text, check and choice is taken, and later differences from it
 * tell WriteEntry which fields the user touched. OnApply stores the controls once more, then walks
 * the entries the sheet acts on. The snapshot has to follow the last UpdateData(0), or the filling
 * itself could count as an edit.
 */
#include "dialogs/design/DesignSettingsPage.h"

#include "core/eval/Evaluator.h"
#include "design/codes/CodeDispatch.h"
#include "dialogs/design/DesignPages.h"
#include "model/design/DesignData.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/records/FrameModel.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {
constexpr int kFrameSelection = 1;
}  // namespace

bool TDesignSettingsPage::OnInitDialog() {
    TMemberSheetPage::OnInitDialog();
    FillLists();
    Load();
    UpdateData(0);
    TakeShownStates();
    if (const int first = GetMainControlId(); first != 0) FocusControl(first, true);
    return true;
}

void TDesignSettingsPage::ReloadPage() {
    // Edits are noted before Load overwrites the controls; after the new snapshot a comparison
    // could no longer find them.
    NoteEdits();
    Load();
    // The base fills the controls from the fields after this; the reference follows it.
    UpdateData(0);
    TakeShownStates();
}

bool TDesignSettingsPage::ApplyPage(int /*save*/) {
    TScopedProgramVariables variables;
    if (UsesEntryVariables()) DefineEntryVariables(data_.entry);
    return Store();
}

bool TDesignSettingsPage::OnApply() {
    if (!data_.changed) return true;
    // Reading and storing both come before the loop, so a field that fails stops the apply with no
    // entry's record written.
    if (!UpdateData(1) || !ApplyPage(0)) return false;
    NoteEdits();
    TFrameModel& model = data_.model;
    for (int e = FirstEntry(); IsValidEntry(e); e = NextEntry(e)) {
        if (model.DesignDataOn != 1) break;
        const int k = EntryPosition(model, e);
        if (model.DesignData.EnsureRecord(data_.sections, k) == 0) continue;
        TDesignRecord* record = model.DesignData.EntryRecord(data_.sections, k);
        if (record == nullptr) continue;
        {
            TScopedProgramVariables variables;
            if (UsesEntryVariables()) DefineEntryVariables(e);
            WriteEntry(*record, e);
        }
        if (ClearsResults()) ClearEntryDesignResults(model, data_.sections, k, 0);
    }
    return true;
}

bool TDesignSettingsPage::ActsOnSeveralEntries() const {
    // Set 0 counts as one entry without a look at the ids; otherwise a valid second id settles the
    // answer.
    if (data_.set == 0) return false;
    const int first = FirstEntry();
    return IsValidEntry(first) && IsValidEntry(NextEntry(first));
}

// The sign of the id picks the kind: 7 is design member 7, -7 is member 7, and 0 defines nothing.
void TDesignSettingsPage::DefineEntryVariables(int entry) const {
    if (entry > 0) DefineDesignMemberVariables(data_.model, data_.sections, entry);
    else if (entry < 0) DefineMemberVariables(data_.model, data_.sections, -entry);
}

void TDesignSettingsPage::TakeShownStates() {
    shown_.clear();
    for (const TControlState& c : Controls()) shown_[c.id] = {c.text, c.check, c.curSel};
}

// Flags are set here and not cleared, so a field typed back to its old text after being noted
// still counts as changed.
void TDesignSettingsPage::NoteEdits() {
    for (const TControlState& c : Controls()) {
        const auto it = shown_.find(c.id);
        if (it == shown_.end()) continue;
        const TShownState& was = it->second;
        if (c.text != was.text || c.check != was.check || c.curSel != was.curSel) changed_[c.id] = true;
    }
}

// Noted edits come first, then the live control against the snapshot, so an edit made since the
// last NoteEdits counts too.
bool TDesignSettingsPage::Changed(int id) const {
    if (const auto it = changed_.find(id); it != changed_.end() && it->second) return true;
    const auto was = shown_.find(id);
    const TControlState* c = FindControl(id);
    if (was == shown_.end() || c == nullptr) return false;
    return c->text != was->second.text || c->check != was->second.check || c->curSel != was->second.curSel;
}

bool RunDesignPageAlone(int templateId, TFrameModel& model, const TSectionLibrary& sections,
                        const TNumericsFormat& numbers) {
    return RunDesignPageAlone([templateId](TMemberSheetData& data) { return MakeDesignPage(templateId, data); }, model,
                              sections, numbers);
}

bool RunDesignPageAlone(const TDesignPageFactory& make, TFrameModel& model, const TSectionLibrary& sections,
                        const TNumericsFormat& numbers) {
    TMemberSheetData data(model, sections, kFrameSelection, false, numbers);
    // OnApply returns without writing anything while this flag is clear.
    data.changed = true;
    std::unique_ptr<TDesignSettingsPage> page = make(data);
    if (!page) return false;
    if (!page->RunModal()) return false;
    page->MarkEntries();
    return true;
}

}  // namespace bw
