#include "commands/design/CheckCommand.h"

#include <cstdio>

#include "controls/Progress.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "design/EntryWorkers.h"
#include "dialogs/design/CheckDialog.h"
#include "model/queries/DesignEntryQueries.h"
#include "platform/BusyInput.h"
#include "platform/StatusBar.h"
#include "resources/StringIds.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

constexpr int kBusyCheck = 1;
constexpr int kFrameSelection = 1;

std::string Seconds(int64_t milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(milliseconds) / 1000.0);
    return text;
}

// Entries checked on the "Analysis Threads" workers, until one cannot be or the user
// stops the run; the progress bar counts the entries. An entry that fails its check does
// not stop it: the next entries' utilisations are worth as much.
void CheckSelectedEntries(TModelDocument& document, const TDesignCheckSettings& run) {
    TDocumentCheckContext context(document, run);
    TFrameModel& model = document.Model();
    std::vector<int> entries;
    for (int k = 1; k <= model.DesignEntries.Count(); ++k)
        if (AnyEntryMemberInSet(model, k, kFrameSelection)) entries.push_back(k);
    TProgressWindowScope progress(kBusyCheck, GetStrMenuText(texts::ReportTexts::CheckTitle),
                                  GetStrMenuText(texts::ReportTexts::CheckInProgress), static_cast<int>(entries.size()),
                                  true);
    if (TProgressWindowScope::Poll()) return;
    // An entry never given design data gets its record, with the code's defaults; the
    // records are all made before the workers start, for they move as the list grows.
    for (const int k : entries) model.DesignData.EnsureRecord(document.Sections(), k);
    TCalcLog& log = document.CalcLog();
    log.LogBeginOutput();
    log.LogBeginSection(0);
    CheckEntries(context.Dispatch(), context.Context(), entries, AnalysisThreadsSetting());
    log.LogEndSection(0);
    log.LogEndOutput();
}
}  // namespace

bool RunDesignCheck(TModelDocument& document) {
    if (!HasResultsToCheck(document)) return false;
    const std::vector<ResultKey> keys = DesignCaseKeys(document);
    TDesignCheckSettings run;
    if (!RunCheckDialog(document, false, keys, run)) return false;

    plat::BusyInput& clock = plat::CurrentBusyInput();
    const int64_t start = clock.SteadyMilliseconds();
    // The records' results are the model's: one step, heard once, and the model modified.
    TModelDocument::TEditStep step(document);
    CheckSelectedEntries(document, run);
    document.MarkChanged(Change::Attributes);
    plat::CurrentStatusBar().SetText(
        FormatStrMenuText(texts::CheckTiming::CheckTook, Seconds(clock.SteadyMilliseconds() - start)));
    return true;
}

}  // namespace bw
