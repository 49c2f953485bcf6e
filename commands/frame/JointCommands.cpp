/*
 * Drives the joint dialogs from one table, whose rows hold the dialog to run, the step's name and
 * what has to follow an OK. Run looks up the row, opens the step, runs the dialog on the Frame
 * window's set and leaves the rest to FinishJointEdit. RunLinkGroupEdit starts from a given link
 * group instead of a command, but borrows the linking row, so both ways of editing links end
 * alike.
 */
#include "commands/frame/JointCommands.h"

#include "commands/EditRows.h"
#include "controls/Messages.h"
#include "dialogs/EditSelection.h"
#include "dialogs/joints/JointDialogContext.h"
#include "dialogs/joints/JointSpringDialogs.h"
#include "dialogs/joints/JointTypeDialogs.h"
#include "dialogs/joints/RestraintsDialog.h"
#include "tools/links/LinkedJointsDialog.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultFamilies.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

constexpr int kStaticResults = 0;
// Must differ from the result kinds passed to DiscardResults, where 0 is already a kind of its
// own.
constexpr int kKeepResults = -1;

struct TJointCommand {
    int command;
    bool(*run)(const TJointDialogContext&);
    TTextId step;         // the undo step's name
    int discardKind;      // kKeepResults: none
    // Run answers with a warning instead of opening the dialog when the model has construction
    // steps.
    bool refusedWithSteps;
    // After OK the model is also written into the current step; the joint type and linking rows
    // ask for this.
    bool storeInStep;
    // Rows that leave this out get true; the one row that sets false is JointSpringEdit.
    bool needsSelectedJoint = true;
};

// Fits EditJointLinks, which takes more arguments, to the signature the table's run pointer needs.
bool EditNewJointLinks(const TJointDialogContext& context) {
    return EditJointLinks(context.model, false, 0, context.set);
}

const TJointCommand kCommands[] = {
    {cmd::JointRestraint, EditRestraints, texts::General::Restraint, ResultFamily::All, true, false},
    {cmd::JointSpring, EditJointSprings, texts::General::Spring, ResultFamily::All, true, false},
    // The Joint bar's spring button, beside its restraints.
    {cmd::JointSpringButton, EditJointSprings, texts::General::Spring, ResultFamily::All, true, false},
    // The same dialog under its own step name, offered whatever is selected.
    {cmd::JointSpringEdit, EditJointSprings, texts::DocumentTexts::EditJointSpring, ResultFamily::All, true, false,
     false},
    {cmd::JointDisplacement, EditJointDisplacements, texts::General::Displacement, kStaticResults, true, false},
    {cmd::JointMass, EditJointMasses, texts::JointMassTexts::JointMass, ResultFamily::All, false, false},
    {cmd::JointType, EditJointType, texts::General::JointType, ResultFamily::All, false, true},
    {cmd::JointOrientation, EditJointOrientation, texts::DocumentTexts::JointOrientation, ResultFamily::All, false,
     false},
    {cmd::JointLabels, EditJointLabels, texts::Labels::JointLabel, kKeepResults, false, false},
    {cmd::JointLinking, EditNewJointLinks, texts::General::JointLink, ResultFamily::All, false, true},
};

// The pointer leads into the constant table, so it stays valid; an unknown command gives null.
const TJointCommand* Find(int command) {
    for (const TJointCommand& c : kCommands)
        if (c.command == command) return &c;
    return nullptr;
}

// What every joint edit does after its dialog's OK, inside its undo step.
void FinishJointEdit(TModelDocument& document, const TJointCommand& c) {
    // Call this with the caller's step still open. Labels are the exception twice over: they keep
    // the results, and they mark the geometry rather than the attributes as changed.
    if (c.discardKind != kKeepResults) document.DiscardResults(c.discardKind, 0);
    if (c.storeInStep) document.Steps().StoreModelInStep(document.Steps().CurrentStep, document.Model());
    document.MarkChanged(c.command == cmd::JointLabels ? Change::Geometry : Change::Attributes);
}

}  // namespace

TCommandTable TJointCommands::Table() {
    return EditRows(kCommands, [this](int command) { return Run(command); },
                    [this](int command) { return IsEnabled(command); });
}

bool TJointCommands::IsEnabled(int command) const {
    const TJointCommand* c = Find(command);
    if (c == nullptr || frameView_() == nullptr) return false;
    // This row stays enabled even with construction steps; Run then refuses it with the warning.
    // The other rows are simply disabled in that case, so their users do not get to see it.
    if (!c->needsSelectedJoint) return true;
    return document_.Steps().Count() == 0 && FrameCount(document_.Model().Joints.SetCounts) > 0;
}

bool TJointCommands::Run(int command) {
    const TJointCommand* c = Find(command);
    const TViewState* view = frameView_();
    // The view is dereferenced for the dialog context below, so a Frame window that does not exist
    // yet has to end the command here.
    if (c == nullptr || view == nullptr) return false;
    if (c->refusedWithSteps && document_.Steps().Count() > 0) {
        WarnById(texts::DocumentTexts::StepsHoldSupports);
        return false;
    }
    TModelDocument::TEditStep step(document_, c->step);
    const TJointDialogContext context{document_.Model(), document_.Numbers(), *view, symbols_, kFrameSet, true};
    // The edit offered without a selection edits nothing on OK with none: the results stay.
    const bool noJoint = !c->needsSelectedJoint && FrameCount(document_.Model().Joints.SetCounts) == 0;
    // The dialog is run first in this test, so it still opens with no joint selected; its OK is
    // then handled like a cancel.
    if (!c->run(context) || noJoint) {
        step.Cancel(false);
        return false;
    }
    FinishJointEdit(document_, *c);
    return true;
}

bool RunLinkGroupEdit(TModelDocument& document, int group) {
    // Not tested for null, because the linking row is part of kCommands; removing that row would
    // break this function.
    const TJointCommand* c = Find(cmd::JointLinking);
    TModelDocument::TEditStep step(document, c->step);
    if (!EditLinkGroup(document.Model(), group, kFrameSet)) {
        step.Cancel(false);
        return false;
    }
    FinishJointEdit(document, *c);
    return true;
}

}  // namespace bw
