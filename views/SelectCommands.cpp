#include "views/SelectCommands.h"

#include <array>
#include <cmath>
#include <utility>

#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"

namespace bw {

namespace {

constexpr std::array<std::pair<int, int>, 12> kRuleOfCommand{{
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

// The direction rule a member meets; y is the vertical axis. A member of no length
// lies in no direction.
int DirectionOf(const TFrameModel& model, int m) {
    const TMember& member = model.Members.At(m);
    const TPoint3D& a = model.Joints.At(member.EndJoint(1)).Position;
    const TPoint3D& b = model.Joints.At(member.EndJoint(2)).Position;
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length == 0.0) return -1;
    const double reach = kDirectionTolerance * length;
    if (std::fabs(dy) <= reach) return kSelectHorizontal;
    if (std::hypot(dx, dz) <= reach) return kSelectVertical;
    return kSelectSloping;
}

}  // namespace

int SelectionRuleOfCommand(int command) {
    for (const auto& [c, rule] : kRuleOfCommand)
        if (c == command) return rule;
    return -1;
}

void SelectByDirection(TFrameModel& model, int rule, bool add, int s) {
    if (rule == kSelectAll || !add) model.ClearSet(s, true);
    if (rule == kSelectAll) {
        for (int j = 1; j <= model.Joints.Count(); ++j) model.AddJointToSet(j, s, true);
        for (int i = 1; i <= model.SpringMembers.Count(); ++i) model.AddSpringMemberToSet(i, s, true);
    }
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (rule == kSelectAll || DirectionOf(model, m) == rule) model.AddMemberToSet(m, s, true);
}

bool SelectCommandsEnabled(const TFrameModel& model) { return model.Joints.Count() > 0 && model.Members.Count() > 0; }

void RecountSelection(const std::vector<TSelectionView>& windows) {
    for (const TSelectionView& view : windows) {
        TFrameModel& model = view.model;
        for (int j = 1; j <= model.Joints.Count(); ++j)
            if (model.IsJointInSet(j, view.kind) && !IsJointVisible(model, view.clipping, j))
                model.RemoveJointFromSet(j, view.kind, true);
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (model.IsMemberInSet(m, view.kind) && !IsMemberVisible(model, view.clipping, m))
                model.RemoveMemberFromSet(m, view.kind, true, false);
    }
}

}  // namespace bw
