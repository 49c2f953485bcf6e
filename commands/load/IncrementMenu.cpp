/*
 * Lists the increments of the shown time-history case as menu items and loads the increment or
 * stored envelope that is picked. The counting and item methods start from CurrentEntry, which
 * looks the case up anew, so the menu follows the document without a copy to keep in step. A
 * choice goes through ChooseIncrement, which reads from the results file into the document's
 * results and refreshes the windows.
 */
#include "commands/load/IncrementMenu.h"

#include "core/strings/StringLists.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/TimeHistoryResults.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

struct TEnvelopeCommand {
    int command;
    int envelope;
};
constexpr TEnvelopeCommand kEnvelopeCommands[] = {
    {cmd::MaximumEnvelope, Envelope::Maximum},
    {cmd::MinimumEnvelope, Envelope::Minimum},
    {cmd::AbsoluteEnvelope, Envelope::Absolute},
};

// Envelope numbers start at 1 and bits at 0: with a mask of 5, envelopes 1 and 3 are stored and 2
// is not. Envelope::None must not be passed, as 0 would shift by -1.
bool HasEnvelope(const TResultsCaseEntry& entry, int envelope) {
    return (entry.envelopeMask & (1 << (envelope - 1))) != 0;
}
}  // namespace

// Another kind of case, a case the file lacks or an envelope not stored returns before the file is
// opened. For an envelope the increment passed in is ignored and 0 is requested.
bool ChooseIncrement(TModelDocument& document, int envelope, int increment) {
    const ResultKey key = document.ShownKey();
    TResultsFile& file = document.ResultsFile();
    if (key.kind != 2 || !file.HasCase(key.index)) return false;
    TIncrementRequest request{increment, Envelope::None};
    if (envelope != Envelope::None) {
        if (!HasEnvelope(file.Entry(key.index), envelope)) return false;
        request = {0, envelope};
    }
    bool read = false;
    if (file.Open(document.Model().Joints.Count(), document.Model().Members.Count())) {
        read = file.ReadIncrement(key.index, request, document.Results());
        file.Close();
    }
    // The windows follow even when the file did not open: the increment stays as it was.
    document.RefreshResultWindows();
    return read;
}

TIncrementMenuList::TIncrementMenuList(TModelDocument& document)
    : TMenuItemList(kFirstCommand, kLastCommand, true), document_(document) {}

// The pointer leads to the results file's own entry, so callers fetch it for each use and do not
// keep it.
const TResultsCaseEntry* TIncrementMenuList::CurrentEntry() const {
    const ResultKey& key = document_.ShownKey();
    const TResultsFile& file = document_.ResultsFile();
    if (key.kind != 2 || !document_.Results().IsFamilyPresent(ResultFamily::TimeHistory) || !file.HasCase(key.index))
        return nullptr;
    return &file.Entry(key.index);
}

// The extra one is the separator: 12 increments give 13 positions, and GetItem makes the 13th the
// separator.
int TIncrementMenuList::Count() const {
    const TResultsCaseEntry* entry = CurrentEntry();
    return entry ? entry->incrementCount + 1 : 0;
}

int TIncrementMenuList::CurrentPosition() const {
    const TResultsCaseEntry* entry = CurrentEntry();
    return entry && entry->shownEnvelope == Envelope::None ? entry->currentIncrement : 0;
}

int TIncrementMenuList::GetItem(int position, TItemEntry& item) const {
    const TResultsCaseEntry* entry = CurrentEntry();
    if (!entry || position < 1 || position > Count()) return 0;
    item = {};
    if (position == Count()) {
        item.separator = 1;
        return 1;
    }
    item.text = ResultCaseName(*entry, {position, Envelope::None});
    return 1;
}

std::string TIncrementMenuList::Title() const { return GetStrMenuText(texts::BarTitles::SelectIncrement); }

void TIncrementMenuList::Choose(int position) { ChooseIncrement(document_, Envelope::None, position); }

TCommandTable TIncrementMenuList::Table() {
    TCommandTable rows = TMenuItemList::Table();
    rows.push_back({cmd::SelectIncrement, [this] { RunListDialog(); },
                    [this](TCommandUI& ui) { ui.Enable(CurrentEntry() != nullptr); }});
    // An envelope row is enabled by what is stored and checked by what is shown, two separate
    // tests.
    for (const TEnvelopeCommand& c : kEnvelopeCommands)
        rows.push_back({c.command, [this, c] { ChooseIncrement(document_, c.envelope, 0); },
                        [this, c](TCommandUI& ui) {
                            const TResultsCaseEntry* entry = CurrentEntry();
                            ui.Enable(entry && HasEnvelope(*entry, c.envelope));
                            ui.SetCheck(entry && entry->shownEnvelope == c.envelope);
                        }});
    return rows;
}

}  // namespace bw
