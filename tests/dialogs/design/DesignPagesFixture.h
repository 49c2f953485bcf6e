#pragma once
// Three single members along x of 6, 4 and 8 m, each its own design entry, with design data
// on; lengths shown in metres, spacings and hole sizes in millimetres. A design page runs
// alone on the members the test selects, with the script playing the user on it.
#include <functional>

#include "controls/PropertySheet.h"
#include "core/eval/Evaluator.h"
#include "core/units/Units.h"
#include "design/DesignCode.h"
#include "dialogs/design/DesignSettingsPage.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/design/DesignData.h"
#include "platform/SystemInfo.h"
#include "sections/SectionLibrary.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/DisplayUnits.h"

namespace bw::test {

class DesignPagesTest : public DialogsTest {
protected:
    static constexpr TNumericsFormat kNumbers{};

    DesignPagesTest() : soundScope_(sound) {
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
    ~DesignPagesTest() override {
        SetUnitSet(savedSet_);
        ResetEvaluator();
    }

    void Select(std::initializer_list<int> members) {
        for (int m : members) model.AddMemberToSet(m, 1);
    }
    // Runs the page of the template alone on the selected members; true for OK.
    bool RunAlone(int templateId, const std::function<void(TPropertySheet&, TDialog&)>& script) {
        hosts.QueueSheetScript([&](TPropertySheet& sheet) { script(sheet, *sheet.GetPage(1)); });
        return RunDesignPageAlone(templateId, model, sections, kNumbers);
    }
    // The design record of entry position k, made when it has none.
    TDesignRecord& Record(int k) { return *model.GetMemberDesignRecord(sections, k); }

    TSectionLibrary sections;
    plat::HeadlessSystemSound sound;

private:
    plat::ScopedService<plat::SystemSound> soundScope_;
    int savedSet_ = 0;
};

}  // namespace bw::test
