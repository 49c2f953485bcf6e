/*
 * Routes the two design commands to their work. Whether a command is enabled depends on the design
 * code, the presence of steps and the number of selected members, and this is tested again before
 * anything runs. Auto design passes the results test and the Check dialog before the design run,
 * then marks the model as changed where needed; the other command is left to UseBestSections. The
 * views are refreshed after a design run whatever its result.
 */
#include "dialogs/design/AutoDesignCommands.h"

#include "controls/Messages.h"
#include "design/AutoDesign.h"
#include "design/DesignCode.h"
#include "design/codes/CodeDispatch.h"
#include "dialogs/design/BestSectionDialog.h"
#include "dialogs/design/CheckDialog.h"
#include "dialogs/frame/DesignCommandRules.h"
#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/BWDocument.h"
#include "shell/document/PlotCommands.h"
#include "views/ViewList.h"

namespace bw {

namespace {
constexpr int kFrameSelection = 1;
constexpr int kNotAnalysed = 2;

bool IsOwnCommand(int command) { return command == cmd::AutoDesign || command == cmd::UseBestSections; }

// Stops at two, so the result means none, one or several: 5 selected members also give 2.
int CountSelectedMembers(const TFrameModel& model) {
    int selected = 0;
    for (int m = 1; m <= model.Members.Count() && selected < 2; ++m)
        if (model.IsMemberInSet(m, kFrameSelection)) ++selected;
    return selected;
}
}  // namespace

bool TAutoDesignCommands::OnCommand(int command) {
    if (!IsOwnCommand(command)) return false;
    // A disabled command is still reported as handled.
    if (IsEnabled(command)) Run(command);
    return true;
}

bool TAutoDesignCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsOwnCommand(command)) return false;
    ui.Enable(IsEnabled(command));
    return true;
}

bool TAutoDesignCommands::IsEnabled(int command) const {
    const TModelDocument& data = document_.Data();
    const TFrameModel& model = data.Model();
    const TDesignCommandState state{GetDesignCode(model), data.Steps().Count() > 0, CountSelectedMembers(model)};
    return DesignCommandEnabled(command, state);
}

bool TAutoDesignCommands::Run(int command) {
    // Run is public and can be called without OnCommand, so it tests the state itself.
    if (!IsEnabled(command)) return false;
    if (command == cmd::AutoDesign) return AutoDesign();
    const bool done = UseBestSections(document_.Data());
    RefreshAllViews();
    return done;
}

bool TAutoDesignCommands::AutoDesign() {
    TModelDocument& data = document_.Data();
    if (!AnyResultsPresent(data.Results())) {
        MessageById(lists::ReportTexts, kNotAnalysed, MB_OK, MB_ICONHAND);
        return false;
    }
    TDesignCheckSettings settings;
    if (!RunCheckDialog(data, true, DesignCaseKeys(data), settings)) return false;
    // Declared before the design, which works through its dispatch and context, so that it is
    // destroyed after it.
    TDocumentCheckContext run(data, settings);
    TAutoDesign design(run.Dispatch(), run.Context(), kFrameSelection);
    const int result = design.Run();
    // Records designed before an abort changed as well: the model is to be saved.
    if (result == 1 || design.ChangedRecords()) {
        TModelDocument::TEditStep step(data);
        data.MarkChanged(Change::Attributes);
    }
    RefreshAllViews();
    return result == 1;
}

}  // namespace bw
