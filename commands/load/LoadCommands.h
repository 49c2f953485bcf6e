#pragma once
// The Load window's rules and commands without its window: the caption naming the case
// shown, the right-button menu chosen by selection and case, the enabling of the load
// and case commands, and the commands themselves, each one undo step that leaves no
// trace when nothing changed. The load dialogs are the program's; until it hands them in
// the commands that need one stay disabled.
#include <string>

#include "mechanics/results/ResultKey.h"
#include "document/CommandRouting.h"
#include "model/records/FrameModel.h"
#include "resources/TextId.h"

namespace bw {

class TModelDocument;

// What the Edit Case and Delete Case dialogs changed.
struct TCaseDialogChanges {
    bool statics = false;
    bool timeHistory = false;
    bool renamed = false;  // an ordinary case's new name: no results go
};

// The dialogs the load commands run, on the current case and the Load window's selection.
class TLoadDialogs {
public:
    virtual ~TLoadDialogs() = default;
    // The dialog of a load command (the joint and member loads, Thermal Load, Member Self
    // Weight, Dynamic Load) or of a case addition (Self Weight, Static, Static Combined,
    // Dynamic, Seismic); true when it changed the model.
    virtual bool RunLoadDialog(int command) = 0;
    virtual TCaseDialogChanges EditCase(const ResultKey& key) = 0;
    virtual TCaseDialogChanges DeleteCase() = 0;
    // The loads editor of one member or joint; true when it changed the model.
    virtual bool EditMemberLoadsOf(int member) = 0;
    virtual bool EditJointLoadsOf(int joint) = 0;
};

// The case a result key shows; a key naming no case (a deleted one) is none of these.
struct TShownCase {
    bool ordinary = false;    // a static case of type 1
    bool combined = false;    // a static case of type 2
    bool selfWeight = false;  // a static case of type 3
    bool dynamic = false;     // a Dynamic time-history case
    bool seismic = false;
    bool modeShape = false;

    bool Any() const { return ordinary || combined || selfWeight || dynamic || seismic || modeShape; }
};
TShownCase ShownCaseOf(const TFrameModel& model, const ResultKey& key);

// " name  ", " (name)  " for the self-weight case, " name  (Combined)" for a combined
// one, " Mode Shape k  " for a mode; a single blank when the key names no case.
std::string LoadCaption(const TFrameModel& model, const ResultKey& key);

// The right-button menus of the Load window.
namespace LoadMenu {
constexpr int kNone = 0;
constexpr int kCases = 1007;
constexpr int kMemberLoads = 1008;
constexpr int kJointLoads = 1009;
constexpr int kDynamicLoads = 1010;
constexpr int kSelfWeight = 1011;
}  // namespace LoadMenu

// The menu for what the Load window has selected and the case it shows.
int LoadPopupMenu(int selectedMembers, int selectedJoints, const TShownCase& shown);

// The commands act on the Load window's selection whichever window is active, so they are
// a menu table, not the Load window's.
class TLoadCommands {
public:
    explicit TLoadCommands(TModelDocument& document, TLoadDialogs* dialogs = nullptr)
        : document_(document), dialogs_(dialogs) {}
    // The dialogs the commands run (not owned); none: those commands are disabled.
    void SetDialogs(TLoadDialogs* dialogs) { dialogs_ = dialogs; }

    // A row for each load and case command, enabled while its rule holds; a command that
    // changed the model draws every window again.
    TCommandTable Table();
    // Whether the command is offered now; false for any other command.
    bool Enabled(int command) const;
    // Runs an enabled command; true when the model changed.
    bool Run(int command);
    // The loads editor of the member, or else of the joint, opened by a double click;
    // the editor's answer, 0 when nothing was edited.
    int EditLoadsOf(int joint, int member);

    int SelectedJoints() const;
    int SelectedMembers() const;

private:
    // When a command is offered, by what the Load window has selected, the case it shows,
    // the cases there are and whether the dialogs are there.
    enum class TRule {
        JointLoad,
        MemberLoad,
        MemberSelfWeight,
        DynamicLoad,
        UnloadJoint,
        UnloadMember,
        LoadProperties,
        AddSelfWeightCase,
        AddStaticCase,
        AddTimeHistoryCase,
        EditCase,
        DeleteCase,
    };
    struct TCommand {
        int command;
        TRule rule;
        bool (TLoadCommands::*run)(const TCommand& c);
        // A load dialog's undo label and the results it discards on success.
        TTextId step{};
        int discardKind = 0;
    };
    static const TCommand kCommands[];
    static const TCommand* Find(int command);
    bool RuleHolds(TRule rule) const;

    TShownCase Shown() const;
    TLoadDialogs* Dialogs() const { return dialogs_; }
    // A load dialog in its labelled step, results discarded as the family asks.
    bool RunDialogStep(const TCommand& c);
    bool UnloadJoints(const TCommand&);
    bool UnloadMembers(const TCommand&);
    bool AddSelfWeightCase(const TCommand&);
    bool AddStaticCase(const TCommand& c);
    bool AddTimeHistoryCase(const TCommand& c);
    bool EditCase(const TCommand&);
    bool DeleteCase(const TCommand&);
    bool EditSelectedLoads(const TCommand&);

    TModelDocument& document_;
    TLoadDialogs* dialogs_;
};

}  // namespace bw
