#pragma once
// The building frame of BuildingFrame.h as the analysis benchmarks load it: every member
// the universal beam of BeamSection.h (section 1 of group 1), the bases fixed, and three
// cases: a floor load of 12 kN/m on every beam, 8 kN of wind at each joint of the x = 0
// face above the base, and 1.2 times the first plus 1.5 times the second.
#include "bench/support/BuildingModel.h"
#include "mechanics/geometry/MemberGeometry.h"

namespace bw::bench {

inline void LoadAnalysedBuilding(TFrameModel& model, int baysX, int baysZ, int storeys) {
    const TBuildingFrame frame = MakeBuildingFrame(baysX, baysZ, storeys);
    LoadBuilding(model, frame);
    for (int j = 1; j <= model.Joints.Count(); ++j)
        if (frame.equations[j - 1][0] < 0) model.SetJointRestraint(j, {1, 1, 1, 1, 1, 1});
    for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).Section = {1, 1};
    ComputeMemberLengths(model);
    int gravity = 0, wind = 0, combined = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, gravity);
    model.LoadCases.AddCase(CaseType::Ordinary, wind);
    model.LoadCases.AddCase(CaseType::Factored, combined);
    model.LoadCases.Case(gravity).MemberLoads.Reserve(model.Members.Count());
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const TMember& r = model.Members.At(m);
        if (!frame.members[m - 1].isColumn)
            model.LoadCases.Case(gravity).AddMemberLoad(m, 14, 0, 0, -12e3, -12e3, 0, false, r.Length);
    }
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        const TPoint3D& p = model.Joints.At(j).Position;
        if (p.x == 0.0 && p.y > 0.0) model.LoadCases.Case(wind).AddJointLoad(j, 8e3, 1);
    }
    model.LoadCases.Case(combined).SetFactor(gravity, 1.2);
    model.LoadCases.Case(combined).SetFactor(wind, 1.5);
}

// The equations of the building: six at every joint above the base.
inline int BuildingEquations(int baysX, int baysZ, int storeys) { return 6 * (baysX + 1) * (baysZ + 1) * storeys; }

}  // namespace bw::bench
