#include "shell/document/LoadCommands.h"

#include "controls/BusyState.h"
#include "core/strings/StringLists.h"
#include "model/loads/ModeShapeName.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "shell/document/CaseEditing.h"
#include "shell/document/ModelDocument.h"
#include "views/ViewList.h"
#include "views/ViewSurface.h"

namespace bw {

namespace {
constexpr int kLoadSet = kLoadWindow;

// The undo label of a dialog command and the results it discards on success.
struct TDialogCommand {
    int command;
    TTextId step;
    int discardKind;
};
constexpr TDialogCommand kDialogCommands[] = {
    {cmd::GlobalJointLoad, texts::General::JointLoad, ResultFamily::Static},
    {cmd::LocalJointLoad, texts::General::JointLoad, ResultFamily::Static},
    {cmd::GlobalJointMoment, texts::FrameTexts::JointMoment, ResultFamily::Static},
    {cmd::LocalJointMoment, texts::FrameTexts::JointMoment, ResultFamily::Static},
    {cmd::GlobalDistLoad, texts::FrameTexts::GlobalDist, ResultFamily::Static},
    {cmd::LocalDistLoad, texts::FrameTexts::LocalDist, ResultFamily::Static},
    {cmd::GlobalPointLoad, texts::FrameTexts::GlobalPoint, ResultFamily::Static},
    {cmd::LocalPointLoad, texts::FrameTexts::LocalPoint, ResultFamily::Static},
    {cmd::GlobalMemberMoment, texts::FrameTexts::GlobalMoment, ResultFamily::Static},
    {cmd::LocalMemberMoment, texts::FrameTexts::LocalMoment, ResultFamily::Static},
    {cmd::ThermalLoad, texts::General::ThermalLoad, ResultFamily::Static},
    {cmd::MemberSelfWeight, texts::FactoredCaseMessages::MemberSelfWeight, ResultFamily::Static},
    {cmd::DynamicLoad, texts::General::JointLoad, ResultFamily::TimeHistory},
};

const TDialogCommand* DialogCommandOf(int command) {
    for (const TDialogCommand& entry : kDialogCommands)
        if (entry.command == command) return &entry;
    return nullptr;
}

bool IsJointLoadCommand(int command) {
    return command == cmd::GlobalJointLoad || command == cmd::LocalJointLoad || command == cmd::GlobalJointMoment ||
           command == cmd::LocalJointMoment;
}

bool IsMemberLoadCommand(int command) {
    return command >= cmd::UnloadMember && command <= cmd::ThermalLoad;
}

// The selection count of the Load window's set.
int LoadSetCount(const TSetCounts& counts) { return counts[std::size_t(kLoadSet - 1)]; }
}  // namespace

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
        shown.modeShape = true;
    }
    return shown;
}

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

bool TLoadCommands::IsLoadCommand(int command) {
    switch (command) {
        case cmd::UnloadJoint:
        case cmd::LoadProperties:
        case cmd::AddSelfWeightCase:
        case cmd::AddStaticCase:
        case cmd::AddCombinedCase:
        case cmd::AddDynamicCase:
        case cmd::AddSeismicCase:
        case cmd::EditCase:
        case cmd::DeleteCase: return true;
        default: return DialogCommandOf(command) != nullptr || command == cmd::UnloadMember;
    }
}

int TLoadCommands::SelectedJoints() const { return LoadSetCount(document_.Model().Joints.SetCounts); }
int TLoadCommands::SelectedMembers() const { return LoadSetCount(document_.Model().Members.SetCounts); }
TShownCase TLoadCommands::Shown() const { return ShownCaseOf(document_.Model(), document_.ShownKey()); }
TLoadDialogs* TLoadCommands::Dialogs() const { return document_.LoadDialogs(); }

bool TLoadCommands::Enabled(int command) const {
    const TFrameModel& model = document_.Model();
    const TShownCase shown = Shown();
    const int statics = model.LoadCases.Count();
    const int timeHistories = model.TimeHistoryCases.Count();
    const bool joints = SelectedJoints() > 0;
    const bool members = SelectedMembers() > 0;
    const bool dialogs = Dialogs() != nullptr;
    // Unload Member needs no dialog; the other member commands do.
    if (command == cmd::UnloadMember) return members && shown.ordinary;
    if (command == cmd::MemberSelfWeight) return dialogs && members && shown.selfWeight;
    if (IsMemberLoadCommand(command)) return dialogs && members && shown.ordinary;
    if (IsJointLoadCommand(command)) return dialogs && joints && shown.ordinary;
    switch (command) {
        case cmd::UnloadJoint: return joints && (shown.ordinary || shown.dynamic);
        case cmd::DynamicLoad: return dialogs && joints && shown.dynamic && document_.LoadLibrary().Loaded != 0;
        case cmd::LoadProperties: return dialogs && (SelectedMembers() == 1 || SelectedJoints() == 1);
        case cmd::EditCase: return dialogs && !shown.modeShape && !shown.selfWeight;
        case cmd::DeleteCase: return dialogs && (statics > 1 || (statics <= 1 && timeHistories >= 1));
        case cmd::AddSelfWeightCase: {
            if (!dialogs || statics >= kMaxStaticCases) return false;
            for (int c = 1; c <= statics; ++c)
                if (model.LoadCases.Case(c).CaseType == CaseType::SelfWeight) return false;
            return true;
        }
        case cmd::AddStaticCase:
        case cmd::AddCombinedCase: return dialogs && statics < kMaxStaticCases;
        case cmd::AddDynamicCase:
        case cmd::AddSeismicCase: return dialogs && timeHistories < kMaxTimeHistoryCases;
        default: return false;
    }
}

bool TLoadCommands::OnCommand(int command) {
    if (!IsLoadCommand(command)) return false;
    if (Run(command)) RefreshAllViews();
    return true;
}

bool TLoadCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    if (!IsLoadCommand(command)) return false;
    ui.Enable(Enabled(command));
    return true;
}

bool TLoadCommands::Run(int command) {
    if (!Enabled(command)) return false;
    if (const TDialogCommand* entry = DialogCommandOf(command))
        return RunDialogStep(command, entry->step, entry->discardKind);
    switch (command) {
        case cmd::UnloadJoint: return UnloadJoints();
        case cmd::UnloadMember: return UnloadMembers();
        case cmd::LoadProperties: return EditSelectedLoads();
        case cmd::AddSelfWeightCase: return AddSelfWeightCase();
        case cmd::AddStaticCase:
        case cmd::AddCombinedCase: return AddStaticCase(command);
        case cmd::AddDynamicCase:
        case cmd::AddSeismicCase: return AddTimeHistoryCase(command);
        case cmd::EditCase: return EditCase();
        case cmd::DeleteCase: return DeleteCase();
        default: return false;
    }
}

bool TLoadCommands::RunDialogStep(int command, TTextId stepName, int discardKind) {
    TModelDocument::TEditStep step(document_, stepName);
    if (!Dialogs()->RunLoadDialog(command)) {
        step.Cancel(false);
        return false;
    }
    // Dynamic loads leave static results alone; time-history results go only when held.
    if (discardKind == ResultFamily::Static || document_.Results().IsFamilyPresent(ResultFamily::TimeHistory))
        document_.DiscardResults(discardKind, 0);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::UnloadJoints() {
    TFrameModel& model = document_.Model();
    const ResultKey key = document_.ShownKey();
    const bool dynamic = Shown().dynamic;
    TModelDocument::TEditStep step(document_, texts::General::FreeJoint);
    bool unloaded = false;
    {
        const TBusyScope busy(0);
        for (int j = 1; j <= model.Joints.Count(); ++j) {
            if (!model.IsJointInSet(j, kLoadSet)) continue;
            if (!KeepGoing()) break;
            if (dynamic) {
                unloaded |= model.TimeHistoryCases.Case(key.index).RemoveJointLoads(j);
                continue;
            }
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

bool TLoadCommands::UnloadMembers() {
    TFrameModel& model = document_.Model();
    const int shownCase = document_.ShownKey().index;
    TModelDocument::TEditStep step(document_, texts::General::FreeMember);
    bool unloaded = false;
    {
        const TBusyScope busy(0);
        const TLoadCase& loads = model.LoadCases.Case(shownCase);
        for (int m = 1; m <= model.Members.Count(); ++m) {
            if (!model.IsMemberInSet(m, kLoadSet)) continue;
            if (!KeepGoing()) break;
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

bool TLoadCommands::EditSelectedLoads() {
    const TFrameModel& model = document_.Model();
    if (SelectedMembers() == 1)
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (model.IsMemberInSet(m, kLoadSet)) return EditLoadsOf(0, m) != 0;
    if (SelectedJoints() == 1)
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (model.IsJointInSet(j, kLoadSet)) return EditLoadsOf(j, 0) != 0;
    return false;
}

bool TLoadCommands::AddSelfWeightCase() {
    TModelDocument::TEditStep step(document_, texts::General::AddSelfWeight);
    // The dialogs tell what the section masses lack, or ask about zero masses.
    if (!Dialogs()->RunLoadDialog(cmd::AddSelfWeightCase) || !AppendSelfWeightCase(document_)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::Static, 0);
    document_.SetCurrentResultKey({0, 0, document_.Model().LoadCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::AddStaticCase(int command) {
    TModelDocument::TEditStep step(document_, texts::General::AddCase);
    if (!Dialogs()->RunLoadDialog(command)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::Static, 1);
    document_.SetCurrentResultKey({0, 0, document_.Model().LoadCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::AddTimeHistoryCase(int command) {
    TModelDocument::TEditStep step(document_, texts::General::AddCase);
    if (!Dialogs()->RunLoadDialog(command)) {
        step.Cancel(false);
        return false;
    }
    document_.DiscardResults(ResultFamily::TimeHistory, 1);
    document_.DiscardResults(ResultFamily::Modes, 1);
    document_.SetCurrentResultKey({2, 0, document_.Model().TimeHistoryCases.Count()}, true);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::EditCase() {
    TModelDocument::TEditStep step(document_, texts::General::EditCase);
    const TCaseDialogChanges changes = Dialogs()->EditCase(document_.ShownKey());
    if (!changes.statics && !changes.timeHistory && !changes.renamed) {
        step.Cancel(false);
        return false;
    }
    if (changes.statics) document_.DiscardResults(ResultFamily::Static, 1);
    if (changes.timeHistory) document_.DiscardResults(ResultFamily::TimeHistory, 1);
    document_.MarkChanged(Change::Loads);
    return true;
}

bool TLoadCommands::DeleteCase() {
    TModelDocument::TEditStep step(document_, texts::General::DeleteCase);
    const TCaseDialogChanges changes = Dialogs()->DeleteCase();
    if (!changes.statics && !changes.timeHistory) {
        step.Cancel(false);
        return false;
    }
    if (changes.statics) document_.DiscardResults(ResultFamily::Static, 1);
    if (changes.timeHistory) document_.DiscardResults(ResultFamily::TimeHistory, 1);
    // The deletions moved the current case; a key left naming none goes to the first.
    if (!Shown().Any()) document_.SetCurrentResultKey(FirstCaseKey(document_.Model()), true);
    document_.MarkChanged(Change::Loads);
    return true;
}

}  // namespace bw
