/*
 * Moves the document's shown result key through the selector items and supplies the command rows
 * that do so. Steps and their enabling checks build the item list anew from the model and the
 * store, so a change in either counts at the next use. The rows keep no key of their own: they
 * read ShownKey and write through SetCurrentResultKey. They capture this object's pointer, so it
 * must outlive the table.
 */
#include "commands/load/ResultStepping.h"

#include <algorithm>

#include "document/ModelDocument.h"
#include "resources/CommandIds.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// The index is left out: {0, 1, 2} and {0, 1, 5} belong to one round of steps, {0, 0, 2} to
// another.
bool SameSets(const ResultKey& a, const ResultKey& b) { return a.kind == b.kind && a.subKind == b.subKind; }

std::vector<ResultKey> SetsLike(const std::vector<TResultCaseItem>& items, const ResultKey& shown) {
    std::vector<ResultKey> sets;
    for (const TResultCaseItem& item : items)
        if (SameSets(item.key, shown)) sets.push_back(item.key);
    return sets;
}

}  // namespace

int ResultSetCount(const std::vector<TResultCaseItem>& items, const ResultKey& shown) {
    return static_cast<int>(SetsLike(items, shown).size());
}

ResultKey SteppedResultKey(const std::vector<TResultCaseItem>& items, const ResultKey& shown, bool forwards) {
    const std::vector<ResultKey> sets = SetsLike(items, shown);
    const auto at = std::find(sets.begin(), sets.end(), shown);
    if (at == sets.end()) return shown;
    const auto n = static_cast<std::ptrdiff_t>(sets.size());
    const std::ptrdiff_t i = at - sets.begin();
    // Adding n before taking 1 away keeps the remainder from going negative: with 3 sets, back
    // from position 0 gives (0 + 3 - 1) % 3 = 2, and on from position 2 gives 0.
    return sets[static_cast<size_t>(forwards ? (i + 1) % n : (i + n - 1) % n)];
}

void TResultStepCommands::Step(bool forwards) {
    const ResultKey next =
        SteppedResultKey(ResultCaseItems(document_.Model(), document_.Results()), document_.ShownKey(), forwards);
    // A lone set steps to itself and a key not found comes back unchanged; neither is passed on to
    // the document.
    if (!(next == document_.ShownKey())) document_.SetCurrentResultKey(next, true);
}

void TResultStepCommands::ToggleNonlinear() {
    const ResultKey& shown = document_.ShownKey();
    // The case index is kept, so {0, 0, 4} turns into {0, 1, 4} and back. Keys of another kind
    // have no such pair and are left alone.
    if (shown.kind == 0) document_.SetCurrentResultKey({0, shown.subKind == 0 ? 1 : 0, shown.index}, true);
}

TCommandTable TResultStepCommands::Table() {
    TCommandTable rows;
    for (const bool forwards : {true, false})
        rows.push_back({forwards ? cmd::NextLoadCase : cmd::PreviousLoadCase, [this, forwards] { Step(forwards); },
                        [this](TCommandUI& ui) {
                            ui.Enable(gate_.Choice() &&
                                      ResultSetCount(ResultCaseItems(document_.Model(), document_.Results()),
                                                     document_.ShownKey()) > 1);
                        }});
    // Back to the linear results always; on to the nonlinear ones only where they were found.
    rows.push_back({cmd::ToggleNonlinearResults, [this] { ToggleNonlinear(); }, [this](TCommandUI& ui) {
                        const ResultKey& shown = document_.ShownKey();
                        ui.Enable(gate_.Results() && shown.kind == 0 &&
                                  (shown.subKind == 1 || document_.Results().ResultsUsable({0, 1, shown.index})));
                        ui.SetCheck(shown.kind == 0 && shown.subKind == 1);
                    }});
    rows.push_back({cmd::LoadCaseTypeBox, {}, [this](TCommandUI& ui) {
                        const TResultsStore& results = document_.Results();
                        ui.Enable(gate_.Choice() && (results.IsFamilyPresent(ResultFamily::Modes) ||
                                                   results.IsFamilyPresent(ResultFamily::TimeHistory)));
                    }});
    return rows;
}

}  // namespace bw
