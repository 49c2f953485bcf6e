#include "commands/design/AutoDesignCommand.h"

#include "controls/Progress.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "design/AutoDesign.h"
#include "dialogs/design/CheckDialog.h"
#include "document/ModelDocument.h"
#include "platform/StatusBar.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int kBusyDesign = 1;
constexpr int kFrameSelection = 1;
}  // namespace

bool RunAutoDesign(TModelDocument& document) {
    if (!HasResultsToCheck(document)) return false;
    TDesignCheckSettings settings;
    if (!RunCheckDialog(document, true, DesignCaseKeys(document), settings)) return false;
    TDocumentCheckContext run(document, settings);
    TAutoDesign design(run.Dispatch(), run.Context(), kFrameSelection);
    int result = 0;
    {
        // Escape or Cancel in the progress window stops the run.
        const TProgressWindowScope progress(kBusyDesign, GetStrMenuText(texts::ReportTexts::DesignTitle),
                                            GetStrMenuText(texts::ReportTexts::DesignInProgress), design.StepCount());
        result = design.Run(AnalysisThreadsSetting());
    }
    // What the run last said (an entry left without a best section, and why) stays.
    if (!design.LastMessage().empty()) plat::CurrentStatusBar().SetText(design.LastMessage());
    // Records designed before an abort changed as well: the model is to be saved.
    if (result == 1 || design.ChangedRecords()) {
        TModelDocument::TEditStep step(document);
        document.MarkChanged(Change::Attributes);
    }
    return result == 1;
}

}  // namespace bw
