/*
 * Presents the load cases as one numbered menu list: static cases, then time histories, then
 * modes, with a separator between the groups that are present. Positions are worked out afresh
 * from the model's case counts and translated to and from result keys, so the list keeps no copy
 * of the cases. Choosing an item hands its key to the document, whose shown key in turn decides
 * the current position and the linear and nonlinear check marks.
 */
#include "dialogs/cases/LoadCaseMenu.h"

#include "core/strings/StringLists.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/ModelDocument.h"
#include "tables/results/ResultKeyNames.h"

namespace bw {

namespace {

// The sub-kind of a static key that the command shows (0 linear, 1 nonlinear); -1 for
// any other command.
int ResultsSubKindOf(int command) {
    if (command == cmd::LinearResults) return 0;
    if (command == cmd::NonlinearResults) return 1;
    return -1;
}

// The first position after a group of n that starts after `before`, with its separator.
int GroupEnd(int before, int n) { return before + n + (n > 0 ? 1 : 0); }
}  // namespace

TLoadCaseMenuList::TLoadCaseMenuList(TModelDocument& document)
    : TMenuItemList(kFirstCommand, kLastCommand, true), document_(document) {}

int TLoadCaseMenuList::Statics() const { return document_.Model().CountCases(0); }
int TLoadCaseMenuList::TimeHistories() const { return document_.Model().CountCases(2); }
int TLoadCaseMenuList::Modes() const { return document_.Model().CountCases(1); }

int TLoadCaseMenuList::Count() const {
    // A separator is counted only where a later group follows: 3 statics, no time histories and 2
    // modes give 3 + 0 + 2 + 1 = 6 items.
    const int s = Statics(), t = TimeHistories(), m = Modes();
    return s + t + m + (s > 0 && (t > 0 || m > 0) ? 1 : 0) + (t > 0 && m > 0 ? 1 : 0);
}

int TLoadCaseMenuList::CurrentPosition() const {
    const ResultKey& key = document_.ShownKey();
    const int sb = GroupEnd(0, Statics());
    if (key.kind == 2) return sb + key.index;
    if (key.kind == 1) return GroupEnd(sb, TimeHistories()) + key.index;
    return key.index;
}

bool TLoadCaseMenuList::PositionToResultKey(int p, ResultKey& key) const {
    // Each boundary is the position just past its group, where a separator stands if another group
    // follows. With 3 statics, 2 time histories and 1 mode they are 4, 7 and 9, so position 6 is
    // time history 6 - 4 = 2. An empty group moves no boundary.
    const int sb = GroupEnd(0, Statics());
    const int tb = GroupEnd(sb, TimeHistories());
    const int mb = GroupEnd(tb, Modes());
    if (p < 1 || p == sb || p == tb || p == mb) return false;
    if (p < sb) key = {0, 0, p};
    else if (p < tb) key = {2, 3, p - sb};
    else if (p < mb) key = {1, 2, p - tb};
    else return false;
    return true;
}

int TLoadCaseMenuList::GetItem(int position, TItemEntry& entry) const {
    if (position < 1 || position > Count()) return 0;
    entry = {};
    ResultKey key;
    // Within 1..Count() the conversion fails just on the separators.
    if (!PositionToResultKey(position, key)) {
        entry.separator = 1;
        return 1;
    }
    entry.text = GetResultKeyName(document_.Model(), key, false);
    // A combined case stands out.
    const TFrameModel& model = document_.Model();
    entry.style.bold = key.kind == 0 && model.LoadCases.Case(key.index).CaseType == CaseType::Factored ? 1 : 0;
    return 1;
}

std::string TLoadCaseMenuList::Title() const { return GetStrMenuText(texts::BarTitles::SelectLoadCase); }

void TLoadCaseMenuList::Choose(int position) {
    ResultKey key;
    if (PositionToResultKey(position, key)) document_.SetCurrentResultKey(key, true);
}

bool TLoadCaseMenuList::OnCommand(int command) {
    // These two commands switch the sub-kind of the same static case; with another kind shown they
    // are consumed without effect.
    if (const int subKind = ResultsSubKindOf(command); subKind >= 0) {
        const ResultKey& shown = document_.ShownKey();
        if (shown.kind == 0 && shown.subKind != subKind) document_.SetCurrentResultKey({0, subKind, shown.index}, true);
        return true;
    }
    TCommandUI ui;
    // The update handler doubles as the test of whether the command belongs here and is allowed; a
    // disabled one still counts as handled.
    if (!OnUpdateCommand(command, ui)) return false;
    if (!ui.enabled) return true;
    if (command != cmd::SelectLoadCase) return TMenuItemList::OnCommand(command);
    RunListDialog();
    return true;
}

bool TLoadCaseMenuList::OnUpdateCommand(int command, TCommandUI& ui) {
    if (const int subKind = ResultsSubKindOf(command); subKind >= 0) {
        const ResultKey& shown = document_.ShownKey();
        ui.Enable(shown.kind == 0 && document_.Results().ResultsUsable({0, subKind, shown.index}));
        ui.SetCheck(shown.kind == 0 && shown.subKind == subKind);
        return true;
    }
    if (command == cmd::SelectLoadCase) ui.Enable(Count() > 0);
    else if (!TMenuItemList::OnUpdateCommand(command, ui)) return false;
    // Comes last, so that a closed choice overrides whatever was enabled above.
    if (!ChoiceOpen()) ui.Enable(false);
    return true;
}

}  // namespace bw
