#include "views/HoverTexts.h"

#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
// Items of lists::ItemNames.
constexpr int kJointItem = 1;
constexpr int kMemberItem = 2;
constexpr int kSpringMemberItem = 3;

bool Holds(int count, int number) { return number >= 1 && number <= count; }
}  // namespace

std::string JointName(const TFrameModel& model, int joint) {
    if (!Holds(model.Joints.Count(), joint)) return {};
    return FormatStrMenuText(lists::ItemNames, kJointItem, model.Joints.JointText(joint, true));
}

std::string MemberName(const TFrameModel& model, int member) {
    if (!Holds(model.Members.Count(), member)) return {};
    return FormatStrMenuText(lists::ItemNames, kMemberItem, MemberDisplayText(model, member, true));
}

std::string SpringMemberName(const TFrameModel& model, int springMember) {
    if (!Holds(model.SpringMembers.Count(), springMember)) return {};
    return FormatStrMenuText(lists::ItemNames, kSpringMemberItem, SpringMemberDisplayText(model, springMember, true));
}

std::string TItemNames::JointName(int joint, int /*flag*/) const { return bw::JointName(model_, joint); }

std::string TItemNames::MemberName(int member, int /*flag*/, int /*x*/, int /*y*/) const {
    return bw::MemberName(model_, member);
}

std::string TItemNames::SpringMemberName(int springMember, int /*flag*/, int /*x*/, int /*y*/) const {
    return bw::SpringMemberName(model_, springMember);
}

TPickedObject HoverPick(const TSelectionView& view, const TIntPoint& p) { return PickAtPoint(view, p); }

std::string HoverText(const TSelectionView& view, const TItemNames& names, int x, int y, int flag) {
    const TPickedObject picked = HoverPick(view, {x, y});
    if (picked.number <= 0) return {};
    switch (picked.record) {
        case TMarkedRecord::Joint: return names.JointName(picked.number, flag);
        case TMarkedRecord::Member: return names.MemberName(picked.number, flag, x, y);
        case TMarkedRecord::SpringMember: return names.SpringMemberName(picked.number, flag, x, y);
    }
    return {};
}

}  // namespace bw
