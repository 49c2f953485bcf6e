/*
 * Gives a test a frame model, a section library and a results store, with helpers that fill them
 * in small steps. SetUp loads the units and sections first; the helpers then add joints, members
 * and load cases to the shared model, and Analyse runs it with the library and the store. Joint,
 * Member and AddCase return a number for use in later calls. The two ready-made models name joints
 * 1 and 2 directly, so they need a model that is still empty.
 */
#pragma once
// Models for the exchange tests: two section groups in the test's own library, the
// metric unit set (m, mm, kN, kN-m, MPa), a headless platform and a folder for files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/RunAnalysis.h"
#include "results/ResultsStore.h"
#include "core/files/BinaryDataFile.h"
#include "core/units/Units.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed time zone keeps local times the same on each machine; tzset makes the C library
        // read the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        InitUnits();
        SetUnitSet(kMetricSet);
        model.Initialise();
        AddGroup("UB", 1, {{"310UB40.4", {40.4, 5.21e-3, 86.4e-6, 7.65e-6, 0.157e-6, 200e9, 80e9, 0.304, 0.165, 0.0102, 0.0061}},
                           {"250UB25.7", {25.7, 3.27e-3, 35.4e-6, 2.55e-6, 0.0745e-6, 200e9, 80e9, 0.248, 0.124, 0.008, 0.005}}});
        AddGroup("SHS", 7, {{"100x100x6.0SHS", {16.7, 2.13e-3, 3.04e-6, 3.04e-6, 5.09e-6, 200e9, 80e9, 0.1, 0.1, 0.006, 0.006}}});
    }
    void TearDown() override { SetUnitSet(kMetricSet); }

    struct TSectionValues {
        const char* name;
        double v[11];  // mass, A, Ix, Iy, J, E, G, D, B, tf, tw
    };
    void AddGroup(const char* name, int shape, std::initializer_list<TSectionValues> values) {
        TSectionLibrary& library = sections;
        library.SetGroupCount(library.GroupCount() + 1);
        TSectionGroup& group = library.GetGroup(library.GroupCount());
        group.name = name;
        group.shape = static_cast<int16_t>(shape);
        for (int f = 1; f <= kStandardPropertyCount; ++f) group.AddField("F" + std::to_string(f));
        group.propertyMap.SetSize(kStandardPropertyCount);
        // Identity map: property p sits at index p - 1 and names field p, so index 0 holds 1.
        for (int p = 1; p <= kStandardPropertyCount; ++p) group.propertyMap[p - 1] = static_cast<int16_t>(p);
        group.sections.SetSize(static_cast<int>(values.size()));
        int s = 0;
        for (const TSectionValues& value : values) {
            TSection& section = group.Section(++s);
            section.name = value.name;
            section.SetFieldCount(kStandardPropertyCount);
            // Field numbers start at 1 but v at 0, and 11 is the length of v; field 8, D, comes
            // from v[7].
            for (int p = 1; p <= 11; ++p) section.SetField(p, value.v[p - 1]);
        }
    }

    int Joint(double x, double y, double z) {
        // EXPECT, since ASSERT needs a void function; after a failed add the count returned is not
        // the number of a new joint.
        EXPECT_TRUE(model.AddJoint({x, y, z}));
        return model.Joints.Count();
    }
    int Member(int a, int b, SectionRef section = {1, 1}) {
        EXPECT_TRUE(model.AddMember(a, b));
        const int m = model.Members.Count();
        model.SetMemberSection(sections, m, section, false);
        return m;
    }
    int AddCase(const std::string& name) {
        int n = 0;
        EXPECT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, n), 0);
        model.LoadCases.Case(n).Name = name;
        return n;
    }
    // Span L along x: pinned at joint 1 (torsion held), on a roller at joint 2.
    void SimpleBeam(double L) {
        Joint(0, 0, 0);
        Joint(L, 0, 0);
        Member(1, 2);
        // Without the fourth flag the member could spin about its own axis, as the roller at joint
        // 2 does not stop it.
        model.SetJointRestraint(1, {1, 1, 1, 1, 0, 0});
        model.SetJointRestraint(2, {0, 1, 1, 0, 0, 0});
        model.ComputeMemberGeometry(false);
    }
    // Two joints, one member, a fixed support, a spring, one case "Dead" with one load
    // of each kind.
    void SmallModel() {
        Joint(0, 0, 0);
        // A 3-4-5 triangle: the member is 5 long, the length given to AddMemberLoad below.
        Joint(4, 0, 3);
        Member(1, 2);
        model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
        model.SetJointSpring(2, 5e6, 2);
        TLoadCase& lc = model.LoadCases.Case(AddCase("Dead"));
        ASSERT_EQ(lc.AddJointLoad(2, -10e3, 3), 0);
        ASSERT_EQ(lc.AddMemberLoad(1, 14, 0.0, 0.0, -2e3, -2e3, 0.0, false, 5.0), 0);
        // 0.304 is the depth D of the 310UB40.4, the first section SetUp adds.
        ASSERT_EQ(lc.AddThermalLoad(1, 2, 20.0, 5.0, 11.7e-6, 0.304), 0);
    }
    int Analyse() {
        TAnalysisRun run;
        run.showMessages = false;
        return RunAnalysis(model, sections, store, run, TAnalysisRequest{});
    }

    static std::string ReadAll(const std::string& path) {
        // Binary mode keeps CR LF pairs as written; a file that cannot be opened gives an empty
        // text.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteAll(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    static constexpr int kMetricSet = 2;
    HeadlessPlatform platform;
    TempDir dir;
    TSectionLibrary sections;
    TFrameModel model;
    TResultsStore store;
};

}  // namespace bw::test
