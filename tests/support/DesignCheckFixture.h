#pragma once
// A model of one member (6 m along x unless the test says) of a library I section with its design record, member end
// actions the test sets (all load cases alike), a calculation log into a recording sink,
// and the code dispatch and check driver over them: what the tests of the check driver
// and of each code's checker stand on.
#include <gtest/gtest.h>

#include <string>

#include "design/DesignCheck.h"
#include "design/DesignCode.h"
#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "results/ResultsStore.h"
#include "sections/SectionQueries.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestSections.h"
#include "sections/SectionLibrary.h"
#include "tests/support/ZeroMemberResults.h"

namespace bw::test {

// Shape coefficients and end 2's displacements that a test sets besides the end actions;
// every load case reads the same.
class TSetMemberResults final : public TZeroResults {
public:
    bool Shape(const ResultKey&, int, TMemberShape& out) const override {
        out = shape;
        return true;
    }
    bool JointDisplacements(const ResultKey&, int joint, double out[6]) const override {
        for (int i = 0; i < 6; ++i) out[i] = joint == 2 ? end2[static_cast<std::size_t>(i)] : 0.0;
        return true;
    }

    TMemberShape shape{};
    std::array<double, 6> end2{};
};

class DesignCheckFixture : public ::testing::Test {
protected:
    // The member "310UB40.4" from (0,0,0) to (6,0,0), `cases` ordinary load cases, the
    // design data on and every case flagged for strength.
    void BuildModel(int code, int cases = 1, const char* section = "310UB40.4", TPoint3D end2 = {6, 0, 0}) {
        model.Initialise();
        model.AddJoint({0, 0, 0});
        model.AddJoint(end2);
        model.AddMember(1, 2);
        int g = 0, s = 0;
        ASSERT_TRUE(FindSectionByName(sections, section, s, g));
        model.Members.At(1).Section = SectionRef{g, s};
        ComputeMemberLengths(model);
        int number = 0;
        for (int c = 0; c < cases; ++c) model.LoadCases.AddCase(0, number);
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
        SetDesignCode(model, code);
        model.DesignData.EnsureRecord(sections, 1);
        ASSERT_NE(Record(), nullptr);
        settings.Keys.clear();
        for (int c = 1; c <= cases; ++c) {
            settings.Keys.push_back(ResultKey{0, 0, c});
            settings.Strength[static_cast<std::size_t>(c - 1)] = 1;
        }
        dispatch.ResizeDesignResults(model.Members.Count());
        log.SetCurrentReportView(&view);
        log.SetLogLevel(1);
    }

    TDesignRecord* Record(int entry = 1) { return ctx.Record(entry); }
    // Checks entry 1; answers the driver's result.
    int Check(int& failed, int design = 0) {
        TDesignCheck check(dispatch, ctx);
        return check.CheckDesignEntry(1, failed, design);
    }
    std::string LogText() const { return sink.Text(); }

    TFrameModel model;
    const TSectionLibrary& sections = ShippedSections();
    // The curvature of a uniform moment Mz about the major axis: Mz = -EI y''.
    void SetMajorMoment(double mz) {
        const SectionRef ref = model.Members.At(1).Section;
        const double ei = SectionProperty(sections, ref, kPropE) * SectionProperty(sections, ref, kPropIx);
        results.shape = {};
        results.shape[kShapeA2] = -mz / (2.0 * ei);
        Changed();
    }
    // The results changed: the kept set-up of the values along members goes.
    void Changed() {
        ++results.generation;
        actions.Reset();
    }

    static constexpr int kShapeA2 = 6;  // y = a0 + a1 x + a2 x^2 + a3 x^3 from slot 4
    TSetMemberResults results;
    TResultsStore store;
    TModelMemberActions actions{model, sections, results};
    TRecordingSink sink;
    TCalcReportView view{sink};
    TCalcLog log;
    TDesignCheckSettings settings;
    TCodeCheckers checkers;
    TCodeDispatch dispatch{checkers, model, sections};
    TCheckContext ctx{model, sections, store, actions, log, settings};
};

}  // namespace bw::test
