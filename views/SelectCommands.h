#pragma once
// The Select menu of the model windows: which rule a command
// selects by, the rules that need no dialog, and the recount that keeps each window's
// selection to what the window shows.
#include <functional>
#include <span>
#include <vector>

#include "views/Picking.h"

namespace bw {

enum TSelectionRule : int {
    kSelectAll = 0,
    kSelectHorizontal = 1,
    kSelectVertical = 2,
    kSelectSloping = 3,
    kSelectSection = 4,
    kSelectJoint = 5,
    kSelectMember = 6,
    kSelectDesignMember = 7,
    kSelectGroup = 8,
    kSelectJointLabel = 9,
    kSelectMemberLabel = 10,
    kSelectDesignGroupLabel = 11,
};

// A Select command and the rule it selects by.
struct TSelectRuleCommand {
    int command;
    int rule;
};
// The Select commands, one per rule, in the rules' order.
std::span<const TSelectRuleCommand> SelectRuleCommands();
// Rules from kSelectSection on ask the user through a dialog of the model editing dialogs.
inline bool SelectionRuleNeedsDialog(int rule) { return rule >= kSelectSection; }

// Whether the window selecting shows member m: the rules that choose members by what
// they are (direction, section, group) choose only among those the user can see.
using TMemberShown = std::function<bool(int member)>;

// Selects by a rule with its dialog: (rule, add, window kind, shown) → true when it ran.
// The program installs it with the model editing dialogs; without it those commands stay off.
using TSelectByDialog = std::function<bool(int rule, bool add, int kind, const TMemberShown& shown)>;

// How far, in metres, a member's end may stand off the level or the plumb of the other.
constexpr double kDirectionTolerance = 0.001;

// Rules 0 to 3 in set s: everything (shown or not), or the shown horizontal, vertical or
// sloping members with their end joints; without `add` the set is emptied first. Select
// All never adds.
void SelectByDirection(TFrameModel& model, int rule, bool add, int s, const TMemberShown& shown);

// Every Select command needs at least one joint and one member.
bool SelectCommandsEnabled(const TFrameModel& model);

// For each window, its set keeps only the joints and members the window shows; spring
// members stay as they are. The model's set operations keep the counts and tell of every
// bit they clear.
void RecountSelection(const std::vector<TSelectionView>& windows);

}  // namespace bw
