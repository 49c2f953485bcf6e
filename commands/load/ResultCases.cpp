/*
 * Builds one flat list of selectable results out of the model's cases and the results store, and
 * finds a key's place in such a list. The list is made afresh at each call and nothing is kept
 * between calls, so a position is good only for the list it was looked up in. Static cases go in
 * first, so position 0 is load case 1 whenever the model has a case.
 */
#include "commands/load/ResultCases.h"

#include <algorithm>

#include "results/ResultsStore.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "dialogs/AnalyseDialog.h"
#include "dialogs/DialogFields.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

std::vector<TResultCaseItem> ResultCaseItems(const TFrameModel& model, const TResultsStore& store) {
    std::vector<TResultCaseItem> items;
    const auto caseText = [&](int c, const std::string& extra) {
        std::string name = model.LoadCases.Case(c).Name;
        if (!extra.empty()) name += " (" + extra + ")";
        return FormatStrMenuText(texts::AnalyseDialogs::CaseLine, FormatInteger(c), name);
    };
    for (int c = 1; c <= model.LoadCases.Count(); ++c) items.push_back({{0, 0, c}, caseText(c, {})});
    if (store.IsFamilyPresent(ResultFamily::Nonlinear)) {
        const TResultFamily& family = store.Family(ResultFamily::Nonlinear);
        // The smallest of the three counts keeps both the slot and the case lookups in range when
        // they differ: 5 slots beside 3 cases list at most cases 1 to 3.
        const int count =
            std::min({family.slotCount, model.LoadCases.Count(), static_cast<int>(family.slots.size())});
        // A case not chosen, or one that stopped, has a slot but no results to show.
        for (int c = 1; c <= count; ++c)
            if (family.slots[c - 1].solved)
                items.push_back({{0, 1, c}, caseText(c, model.LoadCases.Case(c).Settings.Describe())});
    }
    if (store.IsFamilyPresent(ResultFamily::Modes)) {
        const int count = store.Family(ResultFamily::Modes).slotCount;
        for (int i = 1; i <= count; ++i) {
            // A mode with no stored frequency still gets its line, with 0 as the frequency.
            const double f = i <= static_cast<int>(store.modeFrequencies.size()) ? store.modeFrequencies[i - 1] : 0.0;
            items.push_back(
                {{1, 0, i}, FormatStrMenuText(texts::AnalyseDialogs::ModeLine, FormatInteger(i), FieldReal(f))});
        }
    }
    for (int n = 1; n <= model.TimeHistoryCases.Count(); ++n)
        items.push_back({{2, 0, n}, model.TimeHistoryCases.Case(n).Name});
    return items;
}

int ResultCaseIndex(const std::vector<TResultCaseItem>& items, const ResultKey& key) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key) return static_cast<int>(i);
    return items.empty() ? -1 : 0;
}

}  // namespace bw
