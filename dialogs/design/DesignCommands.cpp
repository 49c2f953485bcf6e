/*
 * Recognizes the Design menu's commands, decides whether they are enabled and runs them. Two
 * tables drive the work: one ties a settings command to its undo step and page, the other ties a
 * code command to its design code. OnCommand and OnUpdateCommand both go through IsEnabled, so a
 * command shown as disabled does not run either. Run then branches to the code change, the user
 * code editor, a check or design run, or RunSettings, which wraps a dialog in an undo step and
 * cancels that step when nothing was accepted.
 */
#include "dialogs/design/DesignCommands.h"

#include "design/DesignCode.h"
#include "design/codes/CodeDispatch.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "dialogs/design/AutoDesignCommand.h"
#include "dialogs/design/BestSectionDialog.h"
#include "dialogs/design/CheckCommand.h"
#include "dialogs/design/DesignPages.h"
#include "dialogs/design/DesignSettingsDialogs.h"
#include "dialogs/design/UserCodeDialogs.h"
#include "dialogs/frame/DesignCommandRules.h"
#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/document/BWDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

constexpr int kFrameSelection = 1;

// A settings command: its undo step and, for a page, the page's template under the code.
struct TSettingsCommand {
    int command;
    TTextId step;
    // A function and not a plain id, because the bending and tension templates depend on the
    // design code. Null for a command that has a dialog of its own.
    int (*page)(int code);
};

int BendingPage(int code) { return designpage::BendingFor(code); }
int TensionPage(int code) { return designpage::TensionFor(code); }
int CompressionPage(int) { return designpage::Compression; }
int CombinedPage(int) { return designpage::Combined; }
int ServiceabilityPage(int) { return designpage::Serviceability; }
int SeismicPage(int) { return designpage::Seismic; }
int SteelGradePage(int) { return designpage::SteelGrade; }
int ConstraintsPage(int) { return designpage::Constraints; }

namespace undo = texts::DesignSettingsSteps;
// Looked up by command, so the order of the rows is free. A row with a null page needs its own
// branch in RunSettings; without one it would fall through to the capacity factors.
const TSettingsCommand kSettings[] = {
    {cmd::DesignBending, undo::DesignBending, &BendingPage},
    {cmd::DesignTension, undo::DesignTension, &TensionPage},
    {cmd::DesignCompression, undo::DesignCompression, &CompressionPage},
    {cmd::DesignCombined, undo::DesignCombined, &CombinedPage},
    {cmd::DesignServiceability, undo::DesignServiceability, &ServiceabilityPage},
    {cmd::DesignSeismic, undo::DesignSeismic, &SeismicPage},
    {cmd::DesignSectionGrade, undo::DesignSectionGrade, &SteelGradePage},
    {cmd::DesignConstraints, undo::DesignConstraints, &ConstraintsPage},
    {cmd::DesignFrameType, undo::DesignFrameType, nullptr},
    {cmd::DesignAllowableStress, undo::DesignAllowableStress, nullptr},
    {cmd::DesignCapacityFactors, undo::DesignCapacityFactors, nullptr},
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

// Null for a command outside the table, which the callers use as the test for a settings command.
const TSettingsCommand* FindSettings(int command) {
    for (const TSettingsCommand& c : kSettings)
        if (c.command == command) return &c;
    return nullptr;
}

// The commands that run on the design records: the check, auto design and Use Best Sections.
bool IsRunCommand(int command) {
    return command == cmd::DesignCheck || command == cmd::AutoDesign || command == cmd::UseBestSections;
}

const TCodeCommand* FindCode(int command) {
    for (const TCodeCommand& c : kCodes)
        if (c.command == command) return &c;
    return nullptr;
}

// The rules tell none, one and more apart: counting stops at two.
int CountSelectedMembers(const TFrameModel& model) {
    int selected = 0;
    for (int m = 1; m <= model.Members.Count() && selected < 2; ++m)
        if (model.IsMemberInSet(m, kFrameSelection)) ++selected;
    return selected;
}

}  // namespace

// The setup takes the code the model has at this moment, so it has to be built anew after a change
// of code. The lambda turns the design page pointer into one to the general sheet page, which
// MakeDesignPage itself does not return.
TMemberSheetSetup DesignSheetSetup(const TFrameModel& model) {
    return {GetDesignCode(model), [](int templateId, TMemberSheetData& data) -> std::unique_ptr<TMemberSheetPage> {
                return MakeDesignPage(templateId, data);
            }};
}

bool TDesignCommands::IsDesignMenuCommand(int command) {
    return FindSettings(command) != nullptr || FindCode(command) != nullptr || command == cmd::EditUserCode ||
           IsRunCommand(command);
}

// True means that the command belongs to this menu, not that it did something: a disabled command
// is swallowed here, and the result of Run is dropped.
bool TDesignCommands::OnCommand(int command) {
    if (!IsDesignMenuCommand(command)) return false;
    if (IsEnabled(command)) Run(command);
    return true;
}

bool TDesignCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsDesignMenuCommand(command)) return false;
    ui.Enable(IsEnabled(command));
    if (const TCodeCommand* c = FindCode(command)) ui.SetCheck(GetDesignCode(document_.Data().Model()) == c->code);
    return true;
}

// Choosing or editing a code needs no results and no selection, so those commands are answered
// before the model is looked at. For the rest, the rules see the design code, whether there are
// any steps, and a member count of 0, 1 or 2, where 2 stands for two or more.
bool TDesignCommands::IsEnabled(int command) const {
    if (FindCode(command) != nullptr || command == cmd::EditUserCode) return true;
    if (FindSettings(command) == nullptr && !IsRunCommand(command)) return false;
    const TModelDocument& data = document_.Data();
    const TFrameModel& model = data.Model();
    const TDesignCommandState state{GetDesignCode(model), data.Steps().Count() > 0, CountSelectedMembers(model)};
    return DesignCommandEnabled(command, state);
}

bool TDesignCommands::Run(int command) {
    // Repeated here so that a call that does not come through OnCommand is refused as well.
    if (!IsEnabled(command)) return false;
    if (const TCodeCommand* c = FindCode(command)) return SelectDesignCode(c->code);
    if (command == cmd::EditUserCode) return EditUserCode();
    const bool done = command == cmd::DesignCheck       ? RunDesignCheck(document_.Data())
                      : command == cmd::AutoDesign      ? RunAutoDesign(document_.Data())
                      : command == cmd::UseBestSections ? UseBestSections(document_.Data())
                                                        : RunSettings(command);
    // A check, auto design or best sections run refreshes the views even when it returns false; a
    // settings command does so only when its dialog was accepted. The code commands have returned
    // before this point.
    if (done || IsRunCommand(command)) RefreshAllViews();
    return done;
}

bool TDesignCommands::RunSettings(int command) {
    // Not tested for null: Run has already sent the other enabled commands elsewhere, so what
    // arrives here has a row in the table. Another caller would have to ensure the same.
    const TSettingsCommand* c = FindSettings(command);
    TModelDocument& data = document_.Data();
    TFrameModel& model = data.Model();
    const TSectionLibrary& sections = data.Sections();
    // Opened before the dialog runs, so that the changes made on OK fall inside the step.
    TModelDocument::TEditStep step(data, c->step);
    bool done = false;
    if (c->page != nullptr) {
        done = RunDesignPageAlone(c->page(GetDesignCode(model)), model, sections, data.Numbers());
    } else if (command == cmd::DesignFrameType) {
        done = RunFrameTypeDialog(model, sections);
    } else if (command == cmd::DesignAllowableStress) {
        // The cast on a pointer gives null when the current code's checker is of another class.
        // Then no dialog opens, done stays false and the step is cancelled below.
        done = EditAllowableStressIncrease(model, sections, data.Numbers());
    } else if (auto* checker = dynamic_cast<TAS4100Checker*>(&data.CodeCheckers().For(GetDesignCode(model)))) {
        done = EditCapacityFactors(*checker, model, sections, data.Numbers());
    }
    if (!done) {
        step.Cancel(false);
        return false;
    }
    data.MarkChanged(Change::Attributes | Change::Selection);
    return true;
}

bool TDesignCommands::SelectDesignCode(int code) {
    if (!document_.CanProceed(kVerbChangeCode)) return false;
    TModelDocument& data = document_.Data();
    // Choosing the current code counts as success but must stop here, since going on would replace
    // the records' settings with the code's defaults.
    if (code == GetDesignCode(data.Model())) return true;
    // The records take the new code's defaults: an edit of the model that is no user's
    // step to undo, since the user was offered to save before it.
    TModelDocument::TEditStep step(data);
    // The dispatch is made while the model still has its old code; the new one reaches it as the
    // argument of ResetDesignData.
    TCodeDispatch dispatch(data.CodeCheckers(), data.Model(), data.Sections());
    dispatch.ResetDesignData(code, true);
    data.MarkChanged(Change::Attributes);
    return true;
}

}  // namespace bw
