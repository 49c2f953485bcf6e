/*
 * Builds display names for joints, members and spring members, and picks the one to show under the
 * mouse. HoverText asks the picker for an item and then a TItemNames object for its name, so a
 * derived class can change the wording without touching the picking.
 */
#include "views/HoverTexts.h"

#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Item numbers start at 1, so 0 and count + 1 are both refused before any lookup.
bool Holds(int count, int number) { return number >= 1 && number <= count; }
constexpr int kHoverTolerancePoints = 2;
}  // namespace

std::string JointName(const TFrameModel& model, int joint) {
    if (!Holds(model.Joints.Count(), joint)) return {};
    return FormatStrMenuText(texts::ItemNames::Joint, model.Joints.JointText(joint, true));
}

std::string MemberName(const TFrameModel& model, int member) {
    if (!Holds(model.Members.Count(), member)) return {};
    return FormatStrMenuText(texts::ItemNames::Member, MemberDisplayText(model, member, true));
}

std::string SpringMemberName(const TFrameModel& model, int springMember) {
    if (!Holds(model.SpringMembers.Count(), springMember)) return {};
    return FormatStrMenuText(texts::ItemNames::SpringMember, SpringMemberDisplayText(model, springMember, true));
}

// The bw:: prefix is required: inside the class, the method's own name hides the free function.
std::string TItemNames::JointName(int joint, int /*flag*/) const { return bw::JointName(model_, joint); }

std::string TItemNames::MemberName(int member, int /*flag*/, int /*x*/, int /*y*/) const {
    return bw::MemberName(model_, member);
}

std::string TItemNames::SpringMemberName(int springMember, int /*flag*/, int /*x*/, int /*y*/) const {
    return bw::SpringMemberName(model_, springMember);
}

std::string HoverText(const TSelectionView& view, const TDrawTarget* device, const TItemNames& names, int x, int y,
                      int flag) {
    TPickResult picked;
    // A successful pick must also carry a positive number before it is used to look up a name.
    if (!TPicker(view, device).PickItem(x, y, picked, kHoverTolerancePoints, kDesignSingleMembers) ||
        picked.number <= 0)
        return {};
    switch (picked.kind) {
        case kPickJoint: return names.JointName(picked.number, flag);
        case kPickMember: return names.MemberName(picked.number, flag, x, y);
        case kPickSpringMember: return names.SpringMemberName(picked.number, flag, x, y);
        // Other kinds of picked item give an empty text, the same result as hitting nothing.
        default: return {};
    }
}

}  // namespace bw
