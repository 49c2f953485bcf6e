#pragma once
// The bending and tension pages' frame: three single members along x of 6, 4 and 8 m, each
// its own design entry without a record yet, with design data on; lengths shown in metres,
// spacings and hole sizes in millimetres, and the beeps the grid gives heard.
#include "core/eval/Evaluator.h"
#include "core/units/Units.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "platform/SystemInfo.h"
#include "tests/dialogs/design/DesignPagesFixture.h"
#include "tests/support/DisplayUnits.h"

namespace bw::test {

class BendingPagesTest : public DesignPagesTest {
protected:
    static constexpr TNumericsFormat kNumbers{};

    BendingPagesTest() : soundScope_(sound) {
        ResetEvaluator();
        InitUnits();
        savedSet_ = GetUnitSet();
        EXPECT_TRUE(UseDisplayUnit(kLengthUnits, 1.0) && UseDisplayUnit(kDeflectionUnits, 1e3) &&
                    UseDisplayUnit(kAreaUnits, 1e6))
            << "lengths in m, sizes in mm, areas in mm2";
        model.Initialise();
        for (double x : {0.0, 6.0, 10.0, 18.0}) model.AddJoint(TPoint3D{x, 0, 0});
        for (int j = 1; j <= 3; ++j) model.AddMember(j, j + 1);
        ComputeMemberLengths(model);
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
    }
    ~BendingPagesTest() override {
        SetUnitSet(savedSet_);
        ResetEvaluator();
    }

    plat::HeadlessSystemSound sound;

private:
    plat::ScopedService<plat::SystemSound> soundScope_;
    int savedSet_ = 0;
};

}  // namespace bw::test
