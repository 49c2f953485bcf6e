#pragma once
// A model document with a few members on the Load window's selection, in metres and the
// unit set's other defaults, for the load dialogs driven by control id.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/eval/Evaluator.h"
#include "core/units/UnitConversion.h"
#include "core/units/Units.h"
#include "dialogs/loads/LoadDialogBase.h"
#include "model/loads/LoadCases.h"
#include "model/records/FrameModel.h"
#include "document/ModelDocument.h"
#include "model/records/ModelSelection.h"
#include "tests/dialogs/DialogsFixture.h"
#include "tests/support/DisplayUnits.h"
#include "views/DisplayFlags.h"
#include "views/RenderSettings.h"
#include "views/ViewSurface.h"

namespace bw::test {

class LoadDialogsTest : public DialogsTest {
protected:
    void SetUp() override {
        ResetEvaluator();
        InitUnits();
        saved_ = UnitSets()[GetUnitSet()];
        ASSERT_TRUE(UseUnit(kLengthUnits, 1.0));
        TFrameModel& m = Model();
        m.Initialise();
        m.LoadCases.RemoveAllCases();
        AddCase(CaseType::Ordinary, "Dead");
    }
    void TearDown() override {
        UnitSets()[GetUnitSet()] = saved_;
        ResetEvaluator();
    }
    static bool UseUnit(int kind, double factor) { return UseDisplayUnit(kind, factor); }

    TFrameModel& Model() { return document.Model(); }
    TLoadCase& Case(int n = 1) { return Model().LoadCases.Case(n); }
    int AddCase(int32_t type, const std::string& name) {
        int number = 0;
        EXPECT_EQ(Model().LoadCases.AddCase(type, number), 0);
        Model().LoadCases.Case(number).Name = name;
        return number;
    }
    // A member along x of the length from a new joint at (x0, 0, 0).
    int AddMember(double x0, double length) {
        EXPECT_TRUE(Model().AddJoint({x0, 0, 0}));
        EXPECT_TRUE(Model().AddJoint({x0 + length, 0, 0}));
        const int joints = Model().Joints.Count();
        EXPECT_TRUE(Model().AddMember(joints - 1, joints));
        return Model().Members.Count();
    }
    void SelectMember(int m) { TSelectionEdit(Model()).AddMemberToSet(m, kLoadWindow); }
    void SelectJoint(int j) { TSelectionEdit(Model()).AddJointToSet(j, kLoadWindow); }
    TLoadTarget Target(int projection = 1) {
        return {document.Model(), document.Numbers(), document.Sections(), document.ShownKey(), projection};
    }

    TModelDocument document;
    // What the model windows show, which the load tables follow.
    TDisplayFlags displayFlags;
    TRenderSettingsSet renderSettings;

private:
    TUnitSet saved_;
};

}  // namespace bw::test
