/*
 * Runs the member attribute dialogs from a table, one row per command. Run checks IsEnabled, opens
 * the named step, calls the row's dialog on the Frame window's set and, after OK, does what the
 * row asks: discard results, store the model in the current step, mark the changes. The section
 * command goes through RunSectionType instead, since it also needs the document's list of recent
 * sections.
 */
#include "commands/frame/MemberCommands.h"

#include "commands/EditRows.h"
#include "dialogs/EditSelection.h"
#include "dialogs/members/MemberDialogs.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

constexpr int kKeepResults = -1;

struct TMemberCommand {
    int command;
    // Null for the section row, which sends Run to RunSectionType; a plain function pointer cannot
    // hold a method that uses the document.
    bool (*run)(const TMemberDialogContext&);
    TTextId step;     // the undo step's name
    int discardKind;  // kKeepResults: none
    bool storeInStep;
    // Change bits, which may be combined: the offsets row sets both Geometry and Attributes, the
    // labels row Geometry alone.
    uint32_t change;
};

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
    // Goes into the dialog holding the section of the first selected member and comes out holding
    // the pick, which is why the same variable is pushed below.
    SectionRef chosen;
    const int first = TModelSelection(model).FirstSelectedMember(kFrameSet);
    // Keeps a member number below 1, meaning none selected, out of the lookup.
    if (first >= 1) GetMemberSectionRef(model, first, chosen);
    if (!EditSectionType(context, chosen)) return false;
    // Reached only after OK, so a cancelled dialog leaves the recent list as it was.
    document_.RecentSections().Push(chosen);
    return true;
}

TCommandTable TMemberCommands::Table() {
    return EditRows(kCommands, [this](int command) { return Run(command); },
                    [this](int command) { return IsEnabled(command); });
}

bool TMemberCommands::IsEnabled(int command) const {
    return Find(command) != nullptr && document_.Steps().Count() == 0 &&
           TModelSelection(document_.Model()).FirstSelectedMember(kFrameSet) >= 1;
}

bool TMemberCommands::Run(int command) {
    const TMemberCommand* c = Find(command);
    // Asked again here because Run is public and can be called without going through an enabled
    // row.
    if (c == nullptr || !IsEnabled(command)) return false;
    TModelDocument::TEditStep step(document_, c->step);
    const TMemberDialogContext context{document_.Model(), document_.Numbers(), document_.Sections(), kFrameSet};
    if (!(c->run ? c->run(context) : RunSectionType(context))) {
        step.Cancel(false);
        return false;
    }
    if (c->discardKind != kKeepResults) document_.DiscardResults(c->discardKind, 0);
    // IsEnabled has already turned away models with construction steps, so this stores into
    // CurrentStep when the step count is 0.
    if (c->storeInStep) document_.Steps().StoreModelInStep(document_.Steps().CurrentStep, document_.Model());
    document_.MarkChanged(c->change);
    return true;
}

}  // namespace bw
