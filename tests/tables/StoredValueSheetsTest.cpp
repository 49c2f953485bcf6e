// The data sheets refuse a typed value the model file cannot hold, or a negative spring or
// mass, or a label or name with a character outside the file's code page, with a warning
// naming the item and the field, and keep what the cell held.
#include <gtest/gtest.h>

#include <functional>
#include <string>


#include "model/loads/LoadCases.h"
#include "resources/StringIds.h"
#include "tables/data/JointAttributeTables.h"
#include "tables/data/JointsTable.h"
#include "tables/data/LoadCaseTables.h"
#include "tables/data/LoadTables.h"
#include "tables/data/MemberTables.h"
#include "tests/tables/DataSheetFixture.h"

namespace bw::test {
namespace {

// Two joints and a member, a support with a prescribed displacement, a spring and a mass at
// joint 2, an ordinary case with a joint, member and thermal load and a factored case.
class StoredValueSheet : public DataSheetTest {
protected:
    StoredValueSheet() {
        TFrameModel& model = context.model;
        model.AddJoint({0, 0, 0});
        model.AddJoint({6, 0, 0});
        model.AddMember(1, 2);
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        model.Supports.At(1).Displacements[0] = 0.01f;
        model.SetJointSpring(2, 1000.0, 2);
        model.SetJointMasses(2, {1, 1, 1, 1, 1, 1});
        int number = 0;
        model.LoadCases.AddCase(CaseType::Ordinary, number);
        TLoadCase& lc = model.LoadCases.Case(1);
        lc.AddJointLoad(2, 1000.0, 2);
        lc.AddMemberLoad(1, 24, 1.0, 1.0, -200.0, -300.0, 0.0, false, 6.0);
        lc.AddThermalLoad(1, 2, 10.0, 10.0, 1.2e-5, 0.3);
        model.LoadCases.AddCase(CaseType::Factored, number);
    }

    // A snapshot of every value a case below may touch.
    std::vector<double> Values() const {
        const TFrameModel& m = context.model;
        const TLoadCase& lc = const_cast<TFrameModel&>(m).LoadCases.Case(1);
        return {m.Joints.At(2).Position.x, m.Joints.At(2).Orientation.y, m.Supports.At(1).Displacements[0],
                m.Springs.At(1).Stiffness, m.Masses.At(1).Masses[3], lc.JointLoads.At(1).Magnitude,
                lc.MemberLoads.At(1).RightMagnitude, lc.ThermalLoads.At(1).ThermalCoeff,
                const_cast<TFrameModel&>(m).LoadCases.Case(2).GetFactor(1), m.Members.At(1).EndOffsets[1].z,
                m.Members.At(1).RollAngle};
    }

    // Typing the text in the cell warns, naming the item and field, and changes nothing.
    void ExpectRefused(int row, int column, const char* text, const std::string& named,
                       const std::string& range = "from -3.40282e+038 to") {
        SCOPED_TRACE(named);
        const std::vector<double> before = Values();
        context.ClearRecord();
        Type(row, column, text);
        ASSERT_EQ(context.warnings.size(), 1u);
        EXPECT_EQ(context.warnings[0].text.list, lists::StoredValues);
        EXPECT_EQ(context.warnings[0].arg.rfind(named + " must be a number " + range, 0), 0u) << context.warnings[0].arg;
        EXPECT_EQ(Values(), before);
        EXPECT_TRUE(context.discards.empty());
    }

    // Windows-1252 holds "ä" and "€" but not "α" or "梁": the first of those is named and
    // the text not stored; a text the file holds is taken.
    void ExpectTextRefused(int row, int column, const std::string& named, const std::function<std::string()>& stored) {
        SCOPED_TRACE(named);
        const std::string before = stored();
        context.ClearRecord();
        Type(row, column, "Tr\u00e4ger \u03b1\u6881");
        ASSERT_EQ(context.warnings.size(), 1u);
        EXPECT_EQ(context.warnings[0].text.list, lists::StoredValues);
        EXPECT_EQ(context.warnings[0].arg, named + " holds \"\u03b1\", a character the model file cannot store.");
        EXPECT_EQ(stored(), before);
        context.ClearRecord();
        Type(row, column, "Tr\u00e4ger \u20ac");
        EXPECT_TRUE(context.warnings.empty());
        EXPECT_EQ(stored(), "Tr\u00e4ger \u20ac");
    }
};

TEST_F(StoredValueSheet, JointCoordinatesAndAngles) {
    Bind<TJointsTable>();
    ExpectRefused(2, 3, "1e300", "The x coordinate of joint 2");
    ExpectRefused(2, 8, "1e300", "The y component of the orientation of joint 2");
}

TEST_F(StoredValueSheet, PrescribedSupportDisplacements) {
    Bind<TRestraintsTable>();
    ExpectRefused(1, 4, "1e300", "The support displacement along X of joint 1");
}

TEST_F(StoredValueSheet, SpringsThatAreNegativeOrBeyondTheLimit) {
    Bind<TSpringsTable>();
    ExpectRefused(1, 4, "-5", "The spring stiffness along Y of joint 2", "from 0 to");
    ExpectRefused(1, 4, "1e300", "The spring stiffness along Y of joint 2", "from 0 to");
}

TEST_F(StoredValueSheet, NegativeMasses) {
    Bind<TJointMassesTable>();
    ExpectRefused(1, 6, "-1", "The mass moment of inertia about X of joint 2", "from 0 to");
}

TEST_F(StoredValueSheet, JointLoadMagnitudes) {
    Bind<TJointLoadsTable>();
    ExpectRefused(1, 4, "1e39", "The magnitude of joint load 1 of load case 1");
}

TEST_F(StoredValueSheet, MemberLoadMagnitudes) {
    Bind<TMemberLoadsTable>();
    ExpectRefused(1, 7, "1e300", "The second magnitude of member load 1 of load case 1");
}

TEST_F(StoredValueSheet, ThermalCoefficients) {
    Bind<TThermalLoadsTable>();
    ExpectRefused(1, 6, "1e300", "The coefficient of thermal expansion of thermal load 1 of load case 1");
}

TEST_F(StoredValueSheet, CaseFactors) {
    Bind<TLoadCasesTable>();
    RefreshLoadCaseColumns(grid, context.model, false);
    ExpectRefused(2, 3, "1e39", "The factor of load case 2 for load case 1");
}

TEST_F(StoredValueSheet, MemberOffsetsAndLengths) {
    Bind<TMemberGeometryTable>();
    ExpectRefused(1, 13, "1e300", "The z offset at end 2 of member 1");
    // A length that would carry the end joint beyond the limit leaves it where it was.
    ExpectRefused(1, 5, "1e300", "The x coordinate of joint 2");
    EXPECT_EQ(Joint(2), (TPoint3D{6, 0, 0}));
}

TEST_F(StoredValueSheet, RollAngles) {
    Bind<TMemberPropertiesTable>();
    ExpectRefused(1, 5, "1e300", "The roll angle of member 1");
}

TEST_F(StoredValueSheet, JointLabels) {
    Bind<TJointsTable>();
    ExpectTextRefused(2, 2, "The label of joint 2", [this] { return context.model.Joints.At(2).Label; });
}

TEST_F(StoredValueSheet, MemberLabels) {
    Bind<TMemberGeometryTable>();
    ExpectTextRefused(1, 2, "The label of member 1", [this] { return context.model.Members.At(1).Label; });
}

TEST_F(StoredValueSheet, CaseNames) {
    Bind<TLoadCasesTable>();
    ExpectTextRefused(1, 1, "The name of load case 1", [this] { return context.model.LoadCases.Case(1).Name; });
}

}  // namespace
}  // namespace bw::test
