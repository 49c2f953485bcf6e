/*
 * Works out what the Load window names and offers for the case on show, and carries out the load
 * and case commands as undo steps. A result key is first reduced to the flags of TShownCase, which
 * the caption, the popup menu and the enabling rules then read instead of the key. kCommands ties
 * a command number to a rule and a runner; Run tests the rule immediately before the call, so the
 * runners use the dialogs and the case shown without testing them again. A runner opens its edit
 * step before the model changes, cancels it when nothing came of it, and otherwise marks the loads
 * changed.
 */
#include "commands/load/LoadCommands.h"

#include "controls/BusyState.h"
#include "core/strings/StringLists.h"
#include "model/loads/ModeShapeName.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "document/CaseEditing.h"
#include "document/ModelDocument.h"
#include "views/ViewList.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {
constexpr int kLoadSet = kLoadWindow;

// The selection count of the Load window's set.
int LoadSetCount(const TSetCounts& counts) { return counts[std::size_t(kLoadSet - 1)]; }
}  // namespace

// At most one flag comes back set. Kind 0 is a static case, 1 a mode shape and 2 a time history,
// with case numbers starting at 1. The range is tested before the case is looked up, so a key that
// outlived its case leaves every flag false: {0, 0, 3} in a model with two static cases shows
// nothing.
TShownCase ShownCaseOf(const TFrameModel& model, const ResultKey& key) {
    TShownCase shown;
    if (key.kind == 0 && key.index >= 1 && key.index <= model.LoadCases.Count()) {
        const int32_t type = model.LoadCases.Case(key.index).CaseType;
        shown.ordinary = type == CaseType::Ordinary;
        shown.combined = type == CaseType::Factored;
        shown.selfWeight = type == CaseType::SelfWeight;
    } else if (key.kind == 2 && key.index >= 1 && key.index <= model.TimeHistoryCases.Count()) {
        const int32_t kind = model.TimeHistoryCases.Case(key.index).Kind;
        shown.dynamic = kind == TimeHistoryKind::Dynamic;
        shown.seismic = kind == TimeHistoryKind::Seismic;
    } else if (key.kind == 1) {
        // The mode number is not compared with anything, so a key of kind 1 counts as a mode shape
        // whatever its index.
        shown.modeShape = true;
    }
    return shown;
}

// A set flag proves that key.index is in range, which is why the cases can be looked up here
// without another test. A self-weight case named Dead gives " (Dead)  ", and a combined case named
// C1 gives " C1  " followed by the word for combined.
std::string LoadCaption(const TFrameModel& model, const ResultKey& key) {
    std::string caption = " ";
    const TShownCase shown = ShownCaseOf(model, key);
    if (shown.ordinary || shown.combined || shown.selfWeight) {
        const std::string& name = model.LoadCases.Case(key.index).Name;
        caption += shown.selfWeight ? "(" + name + ")" : name;
        caption += "  ";
        if (shown.combined) caption += GetStrMenuText(texts::General::Combined);
    } else if (shown.dynamic || shown.seismic) {
        caption += model.TimeHistoryCases.Case(key.index).Name + "  ";
    } else if (shown.modeShape) {
        caption += GetModeShapeName(key.index) + "  ";
    }
    return caption;
}

// Members come before joints, and the member branch never falls through to the joint one. Two
// members and three joints selected on an ordinary case give the member menu, and the same
// selection on a combined case gives no menu. The case menu appears only when nothing is selected.
int LoadPopupMenu(int selectedMembers, int selectedJoints, const TShownCase& shown) {
    if (selectedMembers > 0) {
        if (shown.ordinary) return LoadMenu::kMemberLoads;
        if (shown.selfWeight) return LoadMenu::kSelfWeight;
        if (shown.dynamic) return LoadMenu::kDynamicLoads;
        return LoadMenu::kNone;
    }
    if (selectedJoints > 0) {
        if (shown.ordinary) return LoadMenu::kJointLoads;
        if (shown.dynamic) return LoadMenu::kDynamicLoads;
        return LoadMenu::kNone;
    }
    return LoadMenu::kCases;
}

// The runner receives its own row and hands the command number on to the dialog, so one runner
// serves several commands. RunDialogStep also reads the undo label and the result family, so a row
// that uses it must fill in both. The rows that stop after the runner keep the defaults, because
// their runners choose label and family themselves.
const TLoadCommands::TCommand TLoadCommands::kCommands[] = {
    {cmd::GlobalJointLoad, TRule::JointLoad, &TLoadCommands::RunDialogStep,
     texts::General::JointLoad, ResultFamily::Static},
    {cmd::LocalJointLoad, TRule::JointLoad, &TLoadCommands::RunDialogStep,
     texts::General::JointLoad, ResultFamily::Static},
    {cmd::GlobalJointMoment, TRule::JointLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::JointMoment, ResultFamily::Static},
    {cmd::LocalJointMoment, TRule::JointLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::JointMoment, ResultFamily::Static},
    {cmd::GlobalDistLoad, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::GlobalDist, ResultFamily::Static},
    {cmd::LocalDistLoad, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::LocalDist, ResultFamily::Static},
    {cmd::GlobalPointLoad, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::GlobalPoint, ResultFamily::Static},
    {cmd::LocalPointLoad, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::LocalPoint, ResultFamily::Static},
    {cmd::GlobalMemberMoment, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::GlobalMoment, ResultFamily::Static},
    {cmd::LocalMemberMoment, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::FrameTexts::LocalMoment, ResultFamily::Static},
    {cmd::ThermalLoad, TRule::MemberLoad, &TLoadCommands::RunDialogStep,
     texts::General::ThermalLoad, ResultFamily::Static},
    {cmd::MemberSelfWeight, TRule::MemberSelfWeight, &TLoadCommands::RunDialogStep,
     texts::FactoredCaseMessages::MemberSelfWeight, ResultFamily::Static},
    {cmd::DynamicLoad, TRule::DynamicLoad, &TLoadCommands::RunDialogStep,
     texts::General::JointLoad, ResultFamily::TimeHistory},
    {cmd::UnloadJoint, TRule::UnloadJoint, &TLoadCommands::UnloadJoints},
    {cmd::UnloadMember, TRule::UnloadMember, &TLoadCommands::UnloadMembers},
    {cmd::LoadProperties, TRule::LoadProperties, &TLoadCommands::EditSelectedLoads},
    {cmd::AddSelfWeightCase, TRule::AddSelfWeightCase, &TLoadCommands::AddSelfWeightCase},
    {cmd::AddStaticCase, TRule::AddStaticCase, &TLoadCommands::AddStaticCase},
    {cmd::AddCombinedCase, TRule::AddStaticCase, &TLoadCommands::AddStaticCase},
    {cmd::AddDynamicCase, TRule::AddTimeHistoryCase, &TLoadCommands::AddTimeHistoryCase},
    {cmd::AddSeismicCase, TRule::AddTimeHistoryCase, &TLoadCommands::AddTimeHistoryCase},
    {cmd::EditCase, TRule::EditCase, &TLoadCommands::EditCase},
    {cmd::DeleteCase, TRule::DeleteCase, &TLoadCommands::DeleteCase},
};


// The pointer leads into the static table, so it stays valid for as long as the program runs; an
// unknown command gives null, which the callers test.
const TLoadCommands::TCommand* TLoadCommands::Find(int command) {
    for (const TCommand& c : kCommands)
        if (c.command == command) return &c;
    return nullptr;
}

int TLoadCommands::SelectedJoints() const { return LoadSetCount(document_.Model().Joints.SetCounts); }
int TLoadCommands::SelectedMembers() const { return LoadSetCount(document_.Model().Members.SetCounts); }
// Worked out afresh from the document's key at each call, so a runner that has changed the cases
// or the key sees the new state.
TShownCase TLoadCommands::Shown() const { return ShownCaseOf(document_.Model(), document_.ShownKey()); }

// The lambdas hold a reference to a row of the static table, which outlives the loop, and a
// pointer to this object, which must therefore outlive the returned table. Views are redrawn only
// when Run reports a change.
TCommandTable TLoadCommands::Table() {
    TCommandTable rows;
    for (const TCommand& c : kCommands)
        rows.push_back({c.command, [this, &c] { if (Run(c.command)) RefreshAllViews(); },
                        [this, &c](TCommandUI& ui) { ui.Enable(RuleHolds(c.rule)); }});
    return rows;
}

bool TLoadCommands::Enabled(int command) const {
    const TCommand* c = Find(command);
    return c != nullptr && RuleHolds(c->rule);
}

// The one place that decides whether a command may run: Table and Enabled ask it for the menu, and
// Run asks again before acting. The runners rely on what it grants, above all that the dialogs
// exist and that the case shown has the right type, so loosening a rule means checking its runner
// too.
bool TLoadCommands::RuleHolds(TRule rule) const {
    const TFrameModel& model = document_.Model();
    const TShownCase shown = Shown();
    const int statics = model.LoadCases.Count();
    const int timeHistories = model.TimeHistoryCases.Count();
    const bool joints = SelectedJoints() > 0;
    const bool members = SelectedMembers() > 0;
    // Unload Joint and Unload Member need no dialog; the other commands do.
    const bool dialogs = Dialogs() != nullptr;
    switch (rule) {
        case TRule::JointLoad: return dialogs && joints && shown.ordinary;
        case TRule::MemberLoad: return dialogs && members && shown.ordinary;
        case TRule::MemberSelfWeight: return dialogs && members && shown.selfWeight;
        case TRule::DynamicLoad: return dialogs && joints && shown.dynamic && document_.LoadLibrary().Loaded != 0;
        case TRule::UnloadJoint: return joints && (shown.ordinary || shown.dynamic);
        case TRule::UnloadMember: return members && shown.ordinary;
        // Exactly one of either kind is enough: one member beside five joints passes, and
        // EditSelectedLoads then takes the member.
        case TRule::LoadProperties: return dialogs && (SelectedMembers() == 1 || SelectedJoints() == 1);
        case TRule::AddSelfWeightCase: {
            if (!dialogs || statics >= kMaxStaticCases) return false;
            // A model holds one self-weight case at most, so finding one turns the command off.
            for (int c = 1; c <= statics; ++c)
                if (model.LoadCases.Case(c).CaseType == CaseType::SelfWeight) return false;
            return true;
        }
        case TRule::AddStaticCase: return dialogs && statics < kMaxStaticCases;
        case TRule::AddTimeHistoryCase: return dialogs && timeHistories < kMaxTimeHistoryCases;
        case TRule::EditCase: return dialogs && !shown.modeShape && !shown.selfWeight;
        // This comes down to more than one static case or at least one time history. One static
        // case alone cannot be deleted, while one static case beside one time history can open the
        // dialog.
        case TRule::DeleteCase: return dialogs && (statics > 1 || (statics <= 1 && timeHistories >= 1));
    }
    return false;
}

// The order of the tests matters: the row must exist before its rule is read, and the rule must
// hold before the runner uses the dialogs.
bool TLoadCommands::Run(int command) {
    const TCommand* c = Find(command);
    return c != nullptr && RuleHolds(c->rule) && (this->*c->run)(*c);
}

// The step is opened before the dialog runs, so that the changes made in the dialog fall within
// it.
bool TLoadCommands::RunDialogStep(const TCommand& c) {
    TModelDocument::TEditStep step(document_, c.step);
    if (!Dialogs()->RunLoadDialog(c.command)) {
        step.Cancel(false);
        return false;
    }
    // Dynamic loads leave static results alone; time-history results go only when held.
    if (c.discardKind == ResultFamily::Static || document_.Results().IsFamilyPresent(ResultFamily::TimeHistory))
        document_.DiscardResults(c.discardKind, 0);
    document_.MarkChanged(Change::Loads);
    return true;
}

// Takes the loads of the selected joints out of the case shown, which the rule has limited to an
// ordinary or a Dynamic one. The two kinds keep their loads in different lists, so each has its
// own way of removing them and of telling whether anything went.
bool TLoadCommands::UnloadJoints(const TCommand&) {
    TFrameModel& model = document_.Model();
    const ResultKey key = document_.ShownKey();
    const bool dynamic = Shown().dynamic;
    TModelDocument::TEditStep step(document_, texts::General::FreeJoint);
    bool unloaded = false;
    {
        const TBusyScope busy(0);
        for (int j = 1; j <= model.Joints.Count(); ++j) {
            if (!TModelSelection(model).IsJointInSet(j, kLoadSet)) continue;
            // Stopping keeps what is already done: with joints 2, 5 and 9 selected and a stop
            // before 9, the loads of 2 and 5 stay removed, and the step stands if either had any.
            if (!KeepGoing()) break;
            if (dynamic) {
                // The |= calls RemoveJointLoads for every joint reached; a short-circuiting ||
                // would skip the call once one joint had lost a load.
                unloaded |= model.TimeHistoryCases.Case(key.index).RemoveJointLoads(j);
                continue;
            }
            // For a static case, the number of joint loads before and after the call shows whether
            // this joint had any.
            const int before = model.LoadCases.Case(key.index).JointLoads.Count();
            model.LoadCases.DeleteJointLoads(j, key.index, 0);
            unloaded |= model.LoadCases.Case(key.index).JointLoads.Count() != before;
        }
    }
    // A selection without loads in the case leaves no step to undo.
    if (!unloaded) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(dynamic ? ResultFamily::TimeHistory : ResultFamily::Static, 0);
    document_.MarkChanged(Change::Loads);
    return true;
}

// The rule admits only an ordinary case here, so the index of the key is a static case number and
// no time-history branch is needed.
bool TLoadCommands::UnloadMembers(const TCommand&) {
    TFrameModel& model = document_.Model();
    const int shownCase = document_.ShownKey().index;
    TModelDocument::TEditStep step(document_, texts::General::FreeMember);
    bool unloaded = false;
    {
        const TBusyScope busy(0);
        // A reference and not a copy, so the counts read through it after the deletions are the
        // new ones.
        const TLoadCase& loads = model.LoadCases.Case(shownCase);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            if (!TModelSelection(model).IsMemberInSet(m, kLoadSet)) continue;
            if (!KeepGoing()) break;
            // One sum covers both lists, as deleting can only lower it: three member loads and one
            // thermal load make 4, and losing one of each leaves 2.
            const int before = loads.MemberLoads.Count() + loads.ThermalLoads.Count();
            model.LoadCases.DeleteMemberLoads(m, shownCase, 0);
            model.LoadCases.DeleteThermalLoads(m, shownCase, 0);
            unloaded |= loads.MemberLoads.Count() + loads.ThermalLoads.Count() != before;
        }
    }
    if (!unloaded) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::Static, 0);
    document_.MarkChanged(Change::Loads);
    return true;
}

// Can be called without passing through Run, so it tests the dialogs itself. Zero stands for no
// joint or no member, and the member wins when both are given.
int TLoadCommands::EditLoadsOf(int joint, int member) {
    TLoadDialogs* dialogs = Dialogs();
    if (!dialogs || (joint == 0 && member == 0)) return 0;
    TModelDocument::TEditStep step(
        document_, member != 0 ? texts::DocumentTexts::EditMemberLoad : texts::DocumentTexts::EditJointLoad);
    const bool changed = member != 0 ? dialogs->EditMemberLoadsOf(member) : dialogs->EditJointLoadsOf(joint);
    if (!changed) {
        step.Cancel(false);
        return 0;
    }
    document_.MarkChanged(Change::Loads);
    return 1;
}

// The model keeps only the count of the selection, so the one selected item is found by a scan.
// With one member and one joint selected, the member is edited.
bool TLoadCommands::EditSelectedLoads(const TCommand&) {
    const TFrameModel& model = document_.Model();
    if (SelectedMembers() == 1)
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (TModelSelection(model).IsMemberInSet(m, kLoadSet)) return EditLoadsOf(0, m) != 0;
    if (SelectedJoints() == 1)
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (TModelSelection(model).IsJointInSet(j, kLoadSet)) return EditLoadsOf(j, 0) != 0;
    return false;
}

bool TLoadCommands::AddSelfWeightCase(const TCommand&) {
    TModelDocument::TEditStep step(document_, texts::General::AddSelfWeight);
    // The dialogs tell what the section masses lack, or ask about zero masses.
    if (!Dialogs()->RunLoadDialog(cmd::AddSelfWeightCase) || !AppendSelfWeightCase(document_)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::Static, 0);
    // The new case is the last one, so the count is its number: with three cases before, the key
    // becomes {0, 0, 4}. The key must be set after the case has been added.
    document_.SetCurrentResultKey({0, 0, document_.Model().LoadCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

// Serves both the static and the combined addition; the command number tells the dialog which one
// is wanted.
bool TLoadCommands::AddStaticCase(const TCommand& c) {
    TModelDocument::TEditStep step(document_, texts::General::AddCase);
    if (!Dialogs()->RunLoadDialog(c.command)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::Static, 1);
    document_.SetCurrentResultKey({0, 0, document_.Model().LoadCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::AddTimeHistoryCase(const TCommand& c) {
    TModelDocument::TEditStep step(document_, texts::General::AddCase);
    if (!Dialogs()->RunLoadDialog(c.command)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::TimeHistory, 1);
    // A new time-history case drops the mode results as well, whereas a dynamic load added to an
    // existing case drops only the time histories.
    document_.DiscardResults(ResultFamily::Modes, 1);
    document_.SetCurrentResultKey({2, 0, document_.Model().TimeHistoryCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::EditCase(const TCommand&) {
    TModelDocument::TEditStep step(document_, texts::General::EditCase);
    const TCaseDialogChanges changes = Dialogs()->EditCase(document_.ShownKey());
    // A new name alone is enough to keep the undo step and mark the model changed, but it discards
    // no results, since neither of the flags tested below is set.
    if (!changes.statics && !changes.timeHistory && !changes.renamed) {
        step.Cancel(false);
        return false;
    }
    if (changes.statics) document_.DiscardResults(ResultFamily::Static, 1);
    if (changes.timeHistory) document_.DiscardResults(ResultFamily::TimeHistory, 1);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::DeleteCase(const TCommand&) {
    TModelDocument::TEditStep step(document_, texts::General::DeleteCase);
    const TCaseDialogChanges changes = Dialogs()->DeleteCase();
    if (!changes.statics && !changes.timeHistory) {
        step.Cancel(false);
        return false;
    }
    // Each family is dropped only when a case of its own kind was deleted, so removing a time
    // history keeps the static results.
    if (changes.statics) document_.DiscardResults(ResultFamily::Static, 1);
    if (changes.timeHistory) document_.DiscardResults(ResultFamily::TimeHistory, 1);
    // The deletions moved the current case; a key left naming none goes to the first.
    if (!Shown().Any()) document_.SetCurrentResultKey(FirstCaseKey(document_.Model()), true);
    document_.MarkChanged(Change::Loads);
    return true;
}

}  // namespace bw
