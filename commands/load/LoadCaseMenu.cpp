/*
 * Presents the model's load cases as one numbered list and turns a picked position into the result
 * key to show. Statics come first, then time histories, then modes, with a separator between
 * groups that have cases. GroupEnd holds this layout for both directions, from key to position and
 * back, and Count has to agree with it. Two more commands switch a static case between its
 * sub-kinds.
 */
#include "commands/load/LoadCaseMenu.h"

#include "core/strings/StringLists.h"
#include "model/queries/CaseCounts.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"
#include "results/ResultKeyNames.h"

namespace bw {

namespace {

// The results of a static case that each command shows: its sub-kind of the key.
struct TResultsCommand {
    int command;
    int subKind;
};
constexpr TResultsCommand kResultsCommands[] = {{cmd::LinearResults, 0}, {cmd::NonlinearResults, 1}};

// The first position after a group of n that starts after `before`, with its separator.
int GroupEnd(int before, int n) { return before + n + (n > 0 ? 1 : 0); }
}  // namespace

TLoadCaseMenuList::TLoadCaseMenuList(TModelDocument& document)
    : TMenuItemList(kFirstCommand, kLastCommand, true), document_(document) {}

int TLoadCaseMenuList::Statics() const { return CountCases(document_.Model(), 0); }
int TLoadCaseMenuList::TimeHistories() const { return CountCases(document_.Model(), 2); }
int TLoadCaseMenuList::Modes() const { return CountCases(document_.Model(), 1); }

// A separator stands only between groups: 3 statics, 2 time histories and 4 modes take 9 positions
// plus 2, so 11.
int TLoadCaseMenuList::Count() const {
    const int s = Statics(), t = TimeHistories(), m = Modes();
    return s + t + m + (s > 0 && (t > 0 || m > 0) ? 1 : 0) + (t > 0 && m > 0 ? 1 : 0);
}

// With 3 statics and 2 time histories the groups end at 4 and 7, so time history 2 is at 6 and
// mode 1 at 8.
int TLoadCaseMenuList::CurrentPosition() const {
    const ResultKey& key = document_.ShownKey();
    const int sb = GroupEnd(0, Statics());
    if (key.kind == 2) return sb + key.index;
    if (key.kind == 1) return GroupEnd(sb, TimeHistories()) + key.index;
    return key.index;
}

// The group ends are where separators fall, so they give false, as does a position outside the
// list. An empty group ends where the one before it ended and so gets no positions. With 3 statics
// and 2 time histories, position 6 lies between 4 and 7 and gives time history 6 - 4 = 2.
bool TLoadCaseMenuList::PositionToResultKey(int p, ResultKey& key) const {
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
    // Within 1 to Count() only a separator has no key, so false can mean nothing else here.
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

TCommandTable TLoadCaseMenuList::Table() {
    TCommandTable rows = TMenuItemList::Table();
    rows.push_back({cmd::SelectLoadCase, [this] { RunListDialog(); },
                    [this](TCommandUI& ui) { ui.Enable(Count() > 0); }});
    // Another case is chosen only while the window in front takes one.
    for (TCommandRow& row : rows)
        row.update = [this, update = std::move(row.update)](TCommandUI& ui) {
            // The row's own rule runs first, so the gate has the last word.
            update(ui);
            if (!gate_.Choice()) ui.Enable(false);
        };
    // Added after the loop, so these rows are not wrapped and ask gate_.Results() instead of
    // gate_.Choice().
    for (const TResultsCommand& c : kResultsCommands)
        rows.push_back({c.command,
                        [this, c] {
                            const ResultKey& shown = document_.ShownKey();
                            // Choosing the sub-kind already shown does nothing; a switch keeps the
                            // case index.
                            if (shown.kind == 0 && shown.subKind != c.subKind)
                                document_.SetCurrentResultKey({0, c.subKind, shown.index}, true);
                        },
                        [this, c](TCommandUI& ui) {
                            const ResultKey& shown = document_.ShownKey();
                            ui.Enable(gate_.Results() && shown.kind == 0 && document_.Results().ResultsUsable({0, c.subKind, shown.index}));
                            ui.SetCheck(shown.kind == 0 && shown.subKind == c.subKind);
                        }});
    return rows;
}

}  // namespace bw
