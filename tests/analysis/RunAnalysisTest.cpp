// The headless Analyse request: model checks, mechanisms, cancelling and memory, each
// leaving no static results behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "AnalysisFixture.h"
#include "core/containers/Allocation.h"

namespace bw {
namespace {

class RunAnalysisTest : public test::AnalysisTest {
protected:
    // A beam from (0,0,0) to (4,0,0) with a case holding a downward load at joint 2.
    void LoadedBeam() {
        Joint(0, 0, 0);
        Joint(4, 0, 0);
        Member(1, 2);
        JointLoad(AddCase(), 2, 2, -1e3);
    }
    void ExpectNoStaticResults() const {
        EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 0);
        EXPECT_EQ(store.Family(ResultFamily::Static).slotCount, 0);
        EXPECT_FALSE(store.SolutionRunning());
    }
};

// The run takes the members' sections from the library it is handed: a cantilever whose
// section is twice as stiff in that library deflects half as far, P L^3 / 3 E I.
TEST_F(RunAnalysisTest, TheRunReadsTheSectionsOfTheLibraryItIsHanded) {
    LoadedBeam();
    Fix(1);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    const double own = Displacement(1, 2, 2);
    EXPECT_TRUE(test::Near(own, -1e3 * 64.0 / (3 * EI()), 1e-4));

    TSectionLibrary stiffer;
    test::AddStandardGroup(stiffer,
                           {{{kPropA, Property(kPropA)},
                             {kPropIx, 2 * Property(kPropIx)},
                             {kPropIy, Property(kPropIy)},
                             {kPropJ, Property(kPropJ)},
                             {kPropE, Property(kPropE)},
                             {kPropG, Property(kPropG)}}});
    run = TAnalysisRun{};
    run.showMessages = false;
    ASSERT_EQ(RunAnalysis(model, stiffer, store, run, TAnalysisRequest{}), AnalysisCode::Ok);
    EXPECT_TRUE(test::Near(Displacement(1, 2, 2), own / 2, 1e-4));
    // The fixture's library is as it was.
    EXPECT_TRUE(test::Near(Property(kPropIx), 1.2e-4, 1e-6));
}

TEST_F(RunAnalysisTest, ModelChecksStopTheRunWithTheirMessage) {
    struct Check {
        const char* name;
        void (*spoil)(TFrameModel&);
        const char* message;
    } checks[] = {
        {"no joints", [](TFrameModel& m) { m.ClearAll(); }, "There are no joints in the model."},
        {"no supports", [](TFrameModel& m) { m.Supports.SetSize(0); }, "The structure has no supports."},
        {"joint out of range", [](TFrameModel& m) { m.Members.At(1).EndJoints[1] = 7; },
         "Member 1 does not join two joints of the model."},
        {"no section", [](TFrameModel& m) { m.Members.At(1).Section = {1, 2}; },
         "Member 1 has no section."},
        {"zero length", [](TFrameModel& m) { m.Joints.At(2).Position = {0, 0, 0}; },
         "Member 1 has zero length."},
        {"no cases", [](TFrameModel& m) { m.LoadCases.RemoveAllCases(); },
         "There are no static load cases to analyse."},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        model.ClearAll();
        LoadedBeam();
        Fix(1);
        check.spoil(model);
        platform.boxes.Clear();
        run = TAnalysisRun{};
        EXPECT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::ModelCheck);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(platform.boxes.Shown()[0].text, check.message);
        ExpectNoStaticResults();
    }
}

// One run names every problem the checks find: the first three of each kind, the rest
// counted, kinds in the order they are checked.
TEST_F(RunAnalysisTest, OneRunNamesEveryProblemTheChecksFind) {
    for (int j = 0; j <= 6; ++j) Joint(j, 0, 0);
    for (int j = 1; j <= 6; ++j) Member(j, j + 1);
    for (int m = 1; m <= 5; ++m) model.Members.At(m).Section = {1, 2};
    model.Joints.At(7).Position = {5, 0, 0};  // member 6 from (5,0,0) to (5,0,0)
    const int c = AddCase();
    JointLoad(c, 2, 2, -1e3);
    MemberLoad(c, 6, -13, 4.5, 0.0, -2e3, -2e3);
    EXPECT_EQ(Analyse(), AnalysisCode::ModelCheck);
    EXPECT_EQ(run.message,
              "The structure has no supports.\n"
              "Member 1 has no section.\nMember 2 has no section.\nMember 3 has no section.\n"
              "... and 2 more like it.\n"
              "Member 6 has zero length.\n"
              "Member load 1 of load case 1 lies outside member 6.");
    ExpectNoStaticResults();
}

TEST_F(RunAnalysisTest, SectionValuesTheStiffnessCannotUseAreNamedBeforeTheSolution) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::string section = SectionName(sections, {1, 1});
    struct Case {
        int property;
        double value;
        std::string message;
    } cases[] = {
        {kPropA, 0.0, "Member 1: the A of section " + section + " must be a positive number."},
        {kPropIx, -1.2e-4, "Member 1: the Ix of section " + section + " must be a positive number."},
        {kPropIy, 0.0, "Member 1: the Iy of section " + section + " must be a positive number."},
        {kPropE, nan, "Member 1: the E of section " + section + " must be a positive number."},
        {kPropJ, -4.0e-7, "Member 1: the J of section " + section + " must be zero or a positive number."},
        {kPropG, inf, "Member 1: the G of section " + section + " must be zero or a positive number."},
        {kPropMass, -60.0, "Member 1: the Mass of section " + section + " must be zero or a positive number."},
    };
    LoadedBeam();
    Fix(1);
    TSection& values = sections.GetGroup(1).Section(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const double kept = Property(c.property);
        values.SetField(c.property, c.value);
        EXPECT_EQ(Analyse(), AnalysisCode::ModelCheck);
        EXPECT_EQ(run.message, c.message);
        ExpectNoStaticResults();
        values.SetField(c.property, kept);
    }
    EXPECT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
}

TEST_F(RunAnalysisTest, MemberLoadsOffTheirMemberAreRefusedNamingLoadCaseAndMember) {
    // Kind -13 a point force along y', -14 a distributed load along y'; the beam is 4 m long.
    struct Case {
        int kind;
        double a, b;
        bool refused;
    } cases[] = {
        {-13, 4.1, 0.0, true},   {-13, -0.1, 0.0, true}, {-14, 1.0, 3.5, true}, {-14, 0.0, -0.5, true},
        {-14, -0.5, 1.0, true},  {-13, 4.0, 0.0, false}, {-13, 0.0, 0.0, false}, {-14, 1.0, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " at " << c.a << ", " << c.b);
        model.ClearAll();
        LoadedBeam();
        Fix(1);
        MemberLoad(1, 1, -14, 0.0, 0.0, -1e3, -1e3);
        MemberLoad(1, 1, c.kind, c.a, c.b, -2e3, -2e3);
        if (c.refused) {
            EXPECT_EQ(Analyse(), AnalysisCode::ModelCheck);
            EXPECT_EQ(run.message, "Member load 2 of load case 1 lies outside member 1.");
            ExpectNoStaticResults();
        } else {
            EXPECT_EQ(Analyse(), AnalysisCode::Ok) << run.message;
        }
    }
}

TEST_F(RunAnalysisTest, MechanismNamesTheJointAndDirection) {
    // Pinned at both ends with nothing holding the beam's twist: a mechanism about X.
    LoadedBeam();
    Restrain(1, {1, 1, 1, 0, 0, 0});
    Restrain(2, {0, 1, 1, 0, 0, 0});
    EXPECT_EQ(Analyse(), AnalysisCode::Mechanism);
    EXPECT_EQ(run.failure.direction, 4);
    EXPECT_TRUE(run.failure.joint == 1 || run.failure.joint == 2);
    EXPECT_EQ(run.message, "The structure is unstable: joint " + std::to_string(run.failure.joint) +
                               " is free in rotation about X.");
    ExpectNoStaticResults();
}

TEST_F(RunAnalysisTest, LoadWithNothingToResistItIsAMechanismOfItsCase) {
    // A moment on a hinged joint: the structure is sound, the load finds nothing to act on.
    LoadedBeam();
    Fix(1);
    model.Joints.At(2).JointFlags |= JointFlag::Pinned;
    const int c = AddCase();
    JointLoad(c, 2, 6, 500.0);
    EXPECT_EQ(Analyse(), AnalysisCode::Mechanism);
    EXPECT_EQ(run.failure.joint, 2);
    EXPECT_EQ(run.failure.direction, 6);
    EXPECT_EQ(run.failure.loadCase, c);
    EXPECT_EQ(run.message, "The structure is unstable: joint 2 is free in rotation about Z under load case 2.");
    ExpectNoStaticResults();
}

// Values no model file holds are named before the solution, not met as a mechanism or a
// stiffness that is not a number.
TEST_F(RunAnalysisTest, ValuesBeyondWhatTheModelHoldsAreNamedBeforeTheSolution) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void(TFrameModel&)> spoil;
        std::string message;
    } cases[] = {
        {"joint far off", [](TFrameModel& m) { m.Joints.At(2).Position.x = 1e300; },
         "The x coordinate of joint 2 must be a number from -3.40282e+038 to 3.40282e+038 (in SI units)."},
        {"infinite spring", [](TFrameModel& m) { m.SetJointSpring(2, 1e300, 3); },
         "The spring stiffness along Z of joint 2 must be a number from 0 to 3.40282e+038 (in SI units)."},
        {"negative spring", [](TFrameModel& m) { m.SetJointSpring(2, -5e3, 4); },
         "The spring stiffness about X of joint 2 must be a number from 0 to 3.40282e+038 (in SI units)."},
        {"support displacement", [](TFrameModel& m) { m.Supports.At(1).Displacements[1] = float(1e300); },
         "The support displacement along Y of joint 1 must be a number from -3.40282e+038 to 3.40282e+038 (in SI "
         "units)."},
        {"load not a number", [nan](TFrameModel& m) { m.LoadCases.Case(1).JointLoads.At(1).Magnitude = nan; },
         "The magnitude of joint load 1 of load case 1 must be a number from -3.40282e+038 to 3.40282e+038 (in SI "
         "units)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.ClearAll();
        LoadedBeam();
        Fix(1);
        c.spoil(model);
        EXPECT_EQ(Analyse(), AnalysisCode::ModelCheck);
        EXPECT_EQ(run.message, c.message);
        ExpectNoStaticResults();
    }
}

// A result that a single cannot hold (beyond about 3.4e38) would be kept as an infinity:
// the run stops, names the case, and keeps none of its results. 1e35 kN, a load the model
// file holds, gives a tip displacement beyond the range.
TEST_F(RunAnalysisTest, ResultsBeyondTheStoredPrecisionStopTheRun) {
    LoadedBeam();
    Fix(1);
    ASSERT_EQ(Analyse(), AnalysisCode::Ok);
    ASSERT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
    const int c = AddCase();
    JointLoad(c, 2, 2, -1e35 * 1e3);
    EXPECT_EQ(Analyse(), AnalysisCode::TooLarge);
    EXPECT_EQ(run.failure.loadCase, c);
    EXPECT_EQ(run.message, "Load case 2 gives a result too large to be kept (beyond 3.4e38 in SI units), so the "
                           "analysis has stopped and keeps none of its results. Check the case's loads.");
    ExpectNoStaticResults();
}

TEST_F(RunAnalysisTest, CancelAtAnyStageLeavesNoResults) {
    LoadedBeam();
    Fix(1);
    // The run polls a handful of times; stopping at each poll in turn covers every stage.
    int polls = 0;
    run = TAnalysisRun{};
    run.showMessages = false;
    run.abort = [&polls] {
        ++polls;
        return false;
    };
    ASSERT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Ok);
    ASSERT_GT(polls, 2);
    for (int stopAt = 1; stopAt <= polls; ++stopAt) {
        SCOPED_TRACE(stopAt);
        int calls = 0;
        run = TAnalysisRun{};
        run.showMessages = false;
        run.abort = [&calls, stopAt] { return ++calls >= stopAt; };
        EXPECT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Cancelled);
        EXPECT_EQ(run.message, "The analysis was cancelled.");
        ExpectNoStaticResults();
    }
}

TEST_F(RunAnalysisTest, RefusedMemoryIsReportedAndLeavesNoResults) {
    LoadedBeam();
    Fix(1);
    // Every allocation of the run refused in turn, until the run needs no more.
    bool completed = false;
    for (int successes = 0; successes < 200 && !completed; ++successes) {
        SCOPED_TRACE(successes);
        int code;
        {
            ScopedAllocationFailure failure(successes);
            code = Analyse();
        }
        completed = code == AnalysisCode::Ok;
        if (completed) break;
        EXPECT_EQ(code, AnalysisCode::OutOfMemory);
        EXPECT_EQ(run.message, "There is not enough memory to carry out the analysis.");
        ExpectNoStaticResults();
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(test::Near(Displacement(1, 2, 2), -1e3 * 64 / (3 * EI())));
}

// A beam of 2000 joints under ten cases: each case's slot holds 12 values per joint and
// 28 per member, 4 bytes each, so the static results need 10 x 319,888 bytes, above 3 MB.
TEST_F(RunAnalysisTest, ResultsTheMachineCannotHoldAreRefusedBeforeAnyWork) {
    for (int j = 0; j < 2000; ++j) Joint(j, 0, 0);
    for (int m = 1; m < 2000; ++m) Member(m, m + 1);
    Fix(1);
    for (int c = 0; c < 10; ++c) JointLoad(AddCase(), 2000, 2, -1e3);
    std::vector<int> stages;
    run = TAnalysisRun{};
    run.showMessages = false;
    run.stage = [&stages](int stage) { stages.push_back(stage); };
    run.availableMemory = [] { return uint64_t{3} << 20; };
    EXPECT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::OutOfMemory);
    EXPECT_EQ(run.message,
              "The results of this analysis need 4 MB of memory, but only 3 MB can be had, so the analysis was not "
              "started.");
    EXPECT_TRUE(stages.empty()) << "no solution started";
    ExpectNoStaticResults();
    run.availableMemory = [] { return uint64_t{4} << 20; };
    EXPECT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Ok);
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
}

TEST_F(RunAnalysisTest, UnconnectedJointIsAskedAboutAndLeftOut) {
    LoadedBeam();
    Fix(1);
    const int loose = Joint(9, 9, 9);
    run = TAnalysisRun{};
    ASSERT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Ok);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text,
              "Joint 3 is not connected to any member and is left out of the analysis. Continue ?");
    EXPECT_EQ(store.IsFamilyPresent(ResultFamily::Static), 1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Displacement(1, loose, k), 0.0);

    platform.boxes.Clear();
    platform.boxes.QueueAnswer(plat::Answer::No);
    run = TAnalysisRun{};
    EXPECT_EQ(RunAnalysis(model, sections, store, run, TAnalysisRequest{}), AnalysisCode::Cancelled);
}

}  // namespace
}  // namespace bw
