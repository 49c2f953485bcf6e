/*
 * Builds the Design menu's command table and carries out its commands on the model's document.
 * Three static tables drive it: runs, which redraw the views whatever their outcome; settings
 * dialogs, each inside a named undo step that is cancelled with the dialog; and design codes,
 * which go to SelectDesignCode. The runs and settings are enabled through Offered, which hands the
 * model's code, construction steps and selection to the rules of DesignCommandRules. Changing the
 * code resets the design data, logs the entries that were regraded and adjusts the plotted
 * efficiency kind.
 */
#include "commands/design/DesignCommands.h"

#include <algorithm>

#include "design/DesignCode.h"
#include "design/codes/CodeDispatch.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "commands/design/AutoDesignCommand.h"
#include "dialogs/design/BestSectionDialog.h"
#include "commands/design/CheckCommand.h"
#include "dialogs/design/DesignPages.h"
#include "dialogs/design/DesignSettingsDialogs.h"
#include "dialogs/design/UserCodeDialogs.h"
#include "commands/design/DesignCommandRules.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "model/queries/DesignEntryQueries.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "core/strings/StringLists.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "document/BWDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

// Selection sets are numbered from 1 while SetCounts is indexed from 0, hence the -1 where the
// members are counted.
constexpr int kFrameSelection = 1;

int CodeOf(const TModelDocument& data) { return GetDesignCode(data.Model()); }

bool RunPage(TModelDocument& data, int page) {
    return RunDesignPageAlone(page, data.Model(), data.Sections(), data.Numbers());
}

// The settings dialogs, each true on OK.
bool BendingPage(TModelDocument& data) { return RunPage(data, designpage::BendingFor(CodeOf(data))); }
bool TensionPage(TModelDocument& data) { return RunPage(data, designpage::TensionFor(CodeOf(data))); }
bool CompressionPage(TModelDocument& data) { return RunPage(data, designpage::Compression); }
bool CombinedPage(TModelDocument& data) { return RunPage(data, designpage::Combined); }
bool ServiceabilityPage(TModelDocument& data) { return RunPage(data, designpage::Serviceability); }
bool SeismicPage(TModelDocument& data) { return RunPage(data, designpage::Seismic); }
bool SteelGradePage(TModelDocument& data) { return RunPage(data, designpage::SteelGrade); }
bool ConstraintsPage(TModelDocument& data) { return RunPage(data, designpage::Constraints); }
bool FrameType(TModelDocument& data) { return RunFrameTypeDialog(data.Model(), data.Sections()); }
bool AllowableStress(TModelDocument& data) {
    return EditAllowableStressIncrease(data.Model(), data.Sections(), data.Numbers());
}
bool CapacityFactors(TModelDocument& data) {
    // The cast gives null when the current code's checker is not of the AS4100 kind; the function
    // then returns false without a dialog, and RunSettings cancels the undo step as it does for a
    // cancelled dialog.
    auto* checker = dynamic_cast<TAS4100Checker*>(&data.CodeCheckers().For(CodeOf(data)));
    return checker && EditCapacityFactors(*checker, data.Model(), data.Sections(), data.Numbers());
}

// A settings command: its undo step and its dialog.
struct TSettingsCommand {
    int command;
    TTextId step;
    bool (*dialog)(TModelDocument& data);
};

namespace undo = texts::DesignSettingsSteps;
// A command listed here also needs a row in the rules table of DesignCommandRules, or Offered
// keeps it disabled.
const TSettingsCommand kSettings[] = {
    {cmd::DesignBending, undo::DesignBending, &BendingPage},
    {cmd::DesignTension, undo::DesignTension, &TensionPage},
    {cmd::DesignCompression, undo::DesignCompression, &CompressionPage},
    {cmd::DesignCombined, undo::DesignCombined, &CombinedPage},
    {cmd::DesignServiceability, undo::DesignServiceability, &ServiceabilityPage},
    {cmd::DesignSeismic, undo::DesignSeismic, &SeismicPage},
    {cmd::DesignSectionGrade, undo::DesignSectionGrade, &SteelGradePage},
    {cmd::DesignConstraints, undo::DesignConstraints, &ConstraintsPage},
    {cmd::DesignFrameType, undo::DesignFrameType, &FrameType},
    {cmd::DesignAllowableStress, undo::DesignAllowableStress, &AllowableStress},
    {cmd::DesignCapacityFactors, undo::DesignCapacityFactors, &CapacityFactors},
};

// The commands that run on the design records; every window is drawn again after one,
// whether it ended with OK or not.
struct TRunCommand {
    // The result of run is not used by the table: the views are redrawn in either case.
    int command;
    bool (*run)(TModelDocument& data);
};

const TRunCommand kRuns[] = {
    {cmd::DesignCheck, &RunDesignCheck},
    {cmd::AutoDesign, &RunAutoDesign},
    {cmd::UseBestSections, &UseBestSections},
};

struct TCodeCommand {
    int command;
    int code;
};

const TCodeCommand kCodes[] = {
    {cmd::DesignCodeAS4100, DesignCode::AS4100}, {cmd::DesignCodeNZS3404, DesignCode::NZS3404},
    {cmd::DesignCodeAIJ, DesignCode::AIJ},       {cmd::DesignCodeASD, DesignCode::ASD},
    {cmd::DesignCodeUser, DesignCode::User},
};

// The rules tell none, one and more apart; the set keeps its count.
int CountSelectedMembers(const TFrameModel& model) { return std::min(2, model.Members.SetCounts[kFrameSelection - 1]); }

// The entries whose grade the new code lacks, told in the log even when the check log is off.
void LogRegradedEntries(TModelDocument& data, const TCodeDispatch& dispatch, const std::vector<int>& entries) {
    // Returning early keeps an empty report out of the log.
    if (entries.empty()) return;
    TCalcLog& log = data.CalcLog();
    // The level is kept so that it can be put back at the end. Only level 0 is raised, to 1; a
    // higher level stays as the user set it.
    const int level = log.GetLogLevel();
    if (level == 0) log.SetLogLevel(1);
    // The grade and the code are read from the dispatch after the reset, so each caution names
    // what the entries have now, not what they had before.
    const std::string gradeName = dispatch.GetSteelGradeName(dispatch.Checker().DefaultGrade());
    const std::string codeName = GetDesignCodeName(dispatch.Code());
    log.LogBeginOutput();
    for (const int k : entries)
        log.LogCaution(FormatStrMenuText(texts::DesignCheckWords::Regraded,
                                         GetEntryLabel(data.Model(), k, false), gradeName, codeName));
    log.LogEndOutput();
    log.SetLogLevel(level);
}

}  // namespace

// The sheet gets the code's number along with a factory that makes a design page from its template
// id, so the member sheet need not know the design pages itself.
TMemberSheetSetup DesignSheetSetup(const TFrameModel& model) {
    return {GetDesignCode(model), [](int templateId, TMemberSheetData& data) -> std::unique_ptr<TMemberSheetPage> {
                return MakeDesignPage(templateId, data);
            }};
}

TCommandTable TDesignCommands::Table() {
    TCommandTable rows;
    // Makes the enabling handler for one command. The number is captured by value, because the
    // handler is called long after the loop that built its row has ended; the document is looked
    // up at each call, so the answer follows the current selection and code.
    const auto offered = [this](int command) {
        return [this, command](TCommandUI& ui) { ui.Enable(Offered(command)); };
    };
    for (const TRunCommand& c : kRuns)
        rows.push_back({c.command, [this, c] {
                            c.run(document_.Data());
                            RefreshAllViews();
                        }, offered(c.command)});
    // Unlike the runs, a settings command redraws the views only when its dialog ended with OK.
    for (const TSettingsCommand& c : kSettings)
        rows.push_back({c.command, [this, c] { if (RunSettings(c.step, c.dialog)) RefreshAllViews(); },
                        offered(c.command)});
    // These rows have no enabling rule, only a check mark, which compares the row's code with the
    // model's each time the menu asks.
    for (const TCodeCommand& c : kCodes)
        rows.push_back({c.command, [this, c] { SelectDesignCode(c.code); },
                        [this, c](TCommandUI& ui) { ui.SetCheck(CodeOf(document_.Data()) == c.code); }});
    rows.push_back({cmd::EditUserCode, [] { EditUserCode(); }, {}});
    return rows;
}

bool TDesignCommands::Offered(int command) const {
    const TModelDocument& data = document_.Data();
    const TFrameModel& model = data.Model();
    // Any construction step at all counts as steps existing, which disables the commands whose
    // rule needs an editable model.
    return DesignCommandEnabled(command, {GetDesignCode(model), data.Steps().Count() > 0, CountSelectedMembers(model)});
}

bool TDesignCommands::RunSettings(TTextId step, bool (*dialog)(TModelDocument& data)) {
    TModelDocument& data = document_.Data();
    // The step is opened before the dialog, so that whatever the dialog changes in the model falls
    // inside it. The step ends when this object goes out of scope, after the change has been
    // marked.
    TModelDocument::TEditStep edit(data, step);
    if (!dialog(data)) {
        edit.Cancel(false);
        return false;
    }
    data.MarkChanged(Change::Attributes | Change::Selection);
    return true;
}

// The order matters: the user is asked first, then the code is compared, and only then is an edit
// step opened. Choosing the current code again therefore returns true without resetting any design
// data, though the question may still have been asked.
bool TDesignCommands::SelectDesignCode(int code) {
    if (!document_.CanProceed(kVerbChangeCode)) return false;
    TModelDocument& data = document_.Data();
    if (code == GetDesignCode(data.Model())) return true;
    // The records take the new code's defaults: an edit of the model that is no user's
    // step to undo, since the user was offered to save before it.
    TModelDocument::TEditStep step(data);
    TCodeDispatch dispatch(data.CodeCheckers(), data.Model(), data.Sections());
    std::vector<int> regraded;
    // Fills regraded with the entries whose grade had to change, which the log then reports one by
    // one.
    dispatch.ResetDesignData(code, true, &regraded);
    LogRegradedEntries(data, dispatch, regraded);
    // The kinds are the new code's: only the overall efficiency means the same.
    TPlotState& plot = windows_.PlotState();
    // A kind above 0 belongs to the old code's list and could mean another check under the new
    // one, so it falls back to 0, the overall efficiency. Values of 0 or below are left as they
    // are.
    if (plot.ShownEfficiencyKind > 0) plot.ShownEfficiencyKind = 0;
    data.MarkChanged(Change::Attributes);
    data.PlotDisplayChanged();
    return true;
}

}  // namespace bw
