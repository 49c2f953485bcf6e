#include "views/SelectCommands.h"

#include <array>
#include <cmath>

#include "model/queries/MemberDirection.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/CommandIds.h"

namespace bw {

namespace {

constexpr std::array<TSelectRuleCommand, 12> kRuleCommands{{
    {cmd::SelectAll, kSelectAll},
    {cmd::SelectHorizontal, kSelectHorizontal},
    {cmd::SelectVertical, kSelectVertical},
    {cmd::SelectSloping, kSelectSloping},
    {cmd::SelectSections, kSelectSection},
    {cmd::SelectJoint, kSelectJoint},
    {cmd::SelectMember, kSelectMember},
    {cmd::SelectDesignMember, kSelectDesignMember},
    {cmd::SelectGroup, kSelectGroup},
    {cmd::SelectJointLabel, kSelectJointLabel},
    {cmd::SelectMemberLabel, kSelectMemberLabel},
    {cmd::SelectDesignGroupLabel, kSelectDesignGroupLabel},
}};

// Whether member m lies in the rule's direction: end to end with the rigid offsets, y
// vertical, each component within 0.001 m of zero counting as zero.
bool MeetsDirectionRule(const TFrameModel& model, int m, int rule) {
    const TPoint3D d = SubtractVectors(MemberEndPosition(model, m, 2), MemberEndPosition(model, m, 1));
    const bool level = IsNearZero(d.y), plumb = IsNearZero(d.x) && IsNearZero(d.z);
    if (rule == kSelectHorizontal) return level;
    if (rule == kSelectVertical) return plumb;
    // Exactly 0.001 off the level is neither horizontal nor sloping.
    const auto off = [](double v) { return std::fabs(v) > kDirectionTolerance; };
    return rule == kSelectSloping && off(d.y) && (off(d.x) || off(d.z));
}

}  // namespace

std::span<const TSelectRuleCommand> SelectRuleCommands() { return kRuleCommands; }

void SelectByDirection(TFrameModel& model, int rule, bool add, int s, const TMemberShown& shown) {
    TSelectionEdit selection(model);
    if (rule == kSelectAll || !add) selection.ClearSet(s, true);
    // All is every member with its end joints: a joint on no member and a spring member
    // are picked by the mouse or by number.
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (rule == kSelectAll || (shown(m) && MeetsDirectionRule(model, m, rule))) selection.AddMemberToSet(m, s, true);
}

bool SelectCommandsEnabled(const TFrameModel& model) { return model.Joints.Count() > 0 && model.Members.Count() > 0; }

void RecountSelection(const std::vector<TSelectionView>& windows) {
    for (const TSelectionView& view : windows) {
        TFrameModel& model = view.model;
        TSelectionEdit selection(model);
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (selection.IsJointInSet(j, view.kind) && !IsJointVisible(model, view.clipping, j))
                selection.RemoveJointFromSet(j, view.kind, true);
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (selection.IsMemberInSet(m, view.kind) && !IsMemberVisible(model, view.clipping, m))
                selection.RemoveMemberFromSet(m, view.kind, true, false);
    }
}

}  // namespace bw
