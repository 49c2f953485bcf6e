#pragma once
// The 10,000-member building frame (4 by 44 bays, 16 storeys) as a model, for the
// benchmarks of the model windows.
#include "bench/support/BuildingFrame.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"

namespace bw::bench {

// Fills the model with the frame's joints and members, in the frame's order (member m is
// frame member m - 1), and answers its extents.
inline TModelBox LoadBuilding(TFrameModel& model, const TBuildingFrame& frame) {
    model.Initialise();
    // Room for every record at once: lists grown one record at a time copy themselves over
    // and over.
    const int members = static_cast<int>(frame.members.size());
    model.ReserveAdditional(static_cast<int>(frame.joints.size()), members, 0, 0, 0, 0);
    model.DesignEntries.Entries.Reserve(members);
    model.DesignEntries.MemberEntry.Reserve(members);
    model.DesignData.Slots.Reserve(members);
    for (const TPoint3D& p : frame.joints) model.AddJoint(p);
    for (const TFrameMember& m : frame.members) model.AddMember(m.joint1 + 1, m.joint2 + 1);
    TModelBox box = kEmptyModelBox;
    ComputeModelExtents(model, box);
    return box;
}

inline TModelBox LoadTenThousandMemberBuilding(TFrameModel& model) {
    return LoadBuilding(model, MakeBuildingFrame(4, 44, 16));
}

}  // namespace bw::bench
