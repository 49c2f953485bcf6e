#pragma once
// How a model window names its joints, members and spring members: the texts other code
// uses for an object of a window, and the tip shown while the mouse rests over one.
#include <string>

#include "views/Picking.h"
#include "views/Selection.h"

namespace bw {

class TFrameModel;

// "Joint 12 (Ridge)": the item's text with the model's display text, label included;
// empty for a number the model does not hold.
std::string JointName(const TFrameModel& model, int joint);
std::string MemberName(const TFrameModel& model, int member);
std::string SpringMemberName(const TFrameModel& model, int springMember);

// The names a window gives its objects. A window kind may name some of them its own way;
// the flag and the point are there for those.
class TItemNames {
public:
    explicit TItemNames(const TFrameModel& model) : model_(model) {}
    virtual ~TItemNames() = default;

    virtual std::string JointName(int joint, int flag) const;
    virtual std::string MemberName(int member, int flag, int x, int y) const;
    virtual std::string SpringMemberName(int springMember, int flag, int x, int y) const;

private:
    const TFrameModel& model_;
};

// The tip for a client point: the name of the item picked there within 2 points (single
// members, joints before members before spring members); empty over nothing. `device`
// turns points into its pixels (none: 2 pixels).
std::string HoverText(const TSelectionView& view, const TDrawTarget* device, const TItemNames& names, int x, int y,
                      int flag);

}  // namespace bw
