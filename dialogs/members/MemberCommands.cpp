/*
 * Runs the commands that edit properties of the selected frame members, each as one undoable step.
 * A table row names the function that asks the user and changes the model, and says what has to
 * follow: which results to discard, whether to store the model in the current step, and which
 * change to announce. Run does these in that order, and only after the function returned true;
 * otherwise it cancels the undo step.
 */
#include "dialogs/members/MemberCommands.h"

#include "dialogs/EditSelection.h"
#include "dialogs/members/MemberDialogs.h"
#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "shell/document/ModelDocument.h"
#include "views/ViewList.h"

namespace bw {

namespace {

// Only the label command uses this: a label's text has no part in the calculated results.
constexpr int kKeepResults = -1;

struct TMemberCommand {
    int command;
    bool (*run)(const TMemberDialogContext&);
    TTextId step;     // the undo step's name
    int discardKind;  // kKeepResults: none
    bool storeInStep;
    uint32_t change;
};

// A null function sends Run to RunSectionType, which needs the document's list of recent sections
// and so is a method.
const TMemberCommand kCommands[] = {
    {cmd::SectionType, nullptr, texts::General::SectionType, ResultFamily::All, false, Change::Attributes},
    {cmd::MemberReleases, EditMemberReleases, texts::General::MemberReleases, ResultFamily::All, true,
     Change::Attributes},
    {cmd::MemberShearArea, EditMemberShearArea, texts::General::ShearArea, ResultFamily::All, true, Change::Attributes},
    {cmd::MemberType, EditMemberType, texts::MemberTypeTexts::MemberType, ResultFamily::All, true, Change::Attributes},
    // Offsets move the members' ends: lengths and drawings follow.
    {cmd::MemberOffsets, EditMemberOffsets, texts::General::MemberOffsets, ResultFamily::All, true,
     Change::Geometry | Change::Attributes},
    {cmd::MemberMasses, EditMemberMasses, texts::FactoredCaseMessages::MemberMasses, ResultFamily::All, false,
     Change::Attributes},
    {cmd::MemberLabels, EditMemberLabels, texts::Labels::MemberLabel, kKeepResults, false, Change::Geometry},
};

const TMemberCommand* Find(int command) {
    for (const TMemberCommand& c : kCommands)
        if (c.command == command) return &c;
    return nullptr;
}

}  // namespace

bool TMemberCommands::RunSectionType(const TMemberDialogContext& context) {
    TFrameModel& model = document_.Model();
    SectionRef chosen;
    const int first = model.FirstSelectedMember(kFrameSet);
    // The choice starts from the first selected member's section; with nothing selected it stays
    // as constructed.
    if (first >= 1) model.GetMemberSectionRef(first, chosen);
    if (!EditSectionType(context, chosen)) return false;
    // A section enters the recent list only once it has been given to at least one member.
    document_.RecentSections().Push(chosen);
    return true;
}

bool TMemberCommands::IsMemberCommand(int command) { return Find(command) != nullptr; }

bool TMemberCommands::OnCommand(int command) {
    if (!IsMemberCommand(command)) return false;
    if (IsEnabled(command) && Run(command)) RefreshAllViews();
    return true;
}

bool TMemberCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsMemberCommand(command)) return false;
    ui.Enable(IsEnabled(command));
    return true;
}

bool TMemberCommands::IsEnabled(int command) const {
    // These commands are off while the document holds any steps, and when no member is selected.
    return IsMemberCommand(command) && document_.Steps().Count() == 0 &&
           document_.Model().FirstSelectedMember(kFrameSet) >= 1;
}

bool TMemberCommands::Run(int command) {
    const TMemberCommand* c = Find(command);
    if (c == nullptr || !IsEnabled(command)) return false;
    // Opened before the dialog runs, because the dialog functions write to the model themselves.
    TModelDocument::TEditStep step(document_, c->step);
    const TMemberDialogContext context{document_.Model(), document_.Numbers(), document_.Sections(), kFrameSet};
    if (!(c->run ? c->run(context) : RunSectionType(context))) {
        step.Cancel(false);
        return false;
    }
    // Results go only after a confirmed edit, so a cancelled dialog leaves them in place.
    if (c->discardKind != kKeepResults) document_.DiscardResults(c->discardKind, 0);
    if (c->storeInStep) document_.Steps().StoreModelInStep(document_.Steps().CurrentStep, document_.Model());
    document_.MarkChanged(c->change);
    return true;
}

}  // namespace bw
