#pragma once
// Frames for the time-history tests: a load library of hand-made series, the
// one-storey column whose single degree of freedom has a closed-form response, and the
// run of the time-history solution with its increments read back from the results file.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "AnalysisFixture.h"
#include "analysis/static/ActiveDof.h"
#include "results/ResultsFile.h"
#include "analysis/timehistory/TimeHistorySolution.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"

namespace bw::test {

constexpr double kTwoPi = 2 * std::numbers::pi;

class TimeHistoryTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        library.Loaded = 1;
        int g = 0;
        ASSERT_TRUE(library.AddGroup(g, "Group 1", 1));
    }

    // A series of the library's first table sampled from f at every `step` up to `end`.
    int Series(const std::string& name, int type, double step, double end, const std::function<double(double)>& f) {
        const int points = static_cast<int>(std::lround(end / step)) + 1;
        int n = 0;
        EXPECT_EQ(library.FirstTable().AddSeries(n, points, name, type), 0);
        TTimeSeries& s = library.FirstTable().Series(n);
        s.Id = 7000 + n;  // distinct identities whatever the clock says
        for (int i = 1; i <= points; ++i) {
            const double t = (i - 1) * step;
            s.Point(i).Time = static_cast<float>(t);
            s.Point(i).Value = static_cast<float>(f(t));
        }
        return n;
    }
    TSeriesRef Ref(int n) {
        TSeriesRef r;
        TTimeHistoryCaseList::UseSeries(r, library.FirstTable().Series(n), n);
        return r;
    }

    // A column of height h along y fixed at its base (joint 1), as stiff about both axes.
    void Cantilever(double h) {
        TSection& section = sections.GetGroup(1).Section(1);
        section.SetField(kPropIy, Property(kPropIx));
        Joint(0, 0, 0);
        Joint(0, h, 0);
        Member(1, 2);
        Fix(1);
    }
    // The column whose top (joint 2) moves only along x and carries mass m: one degree
    // of freedom of stiffness 12 EI / h^3.
    void Column(double h, double m) {
        Cantilever(h);
        for (TMember& r : model.Members) r.MemberFlags |= FlagBit(MemberAttribute::IgnoreMass);
        Restrain(2, {0, 1, 1, 1, 1, 1});
        ASSERT_EQ(model.SetJointMasses(2, {m, m, m, 0, 0, 0}), 1);
        stiffness = 12 * EI() / (h * h * h);
        mass = m;
    }
    double Omega() const { return std::sqrt(stiffness / mass); }
    double Period() const { return kTwoPi / Omega(); }

    // A case of the kind with the time settings; its number.
    int Case(int kind, double dt, int steps) {
        int n = 0;
        EXPECT_EQ(model.TimeHistoryCases.AddCase(kind, n), 0);
        TTimeHistoryCase& c = model.TimeHistoryCases.Case(n);
        c.Name = "Case " + std::to_string(n);
        c.TimeStep = dt;
        c.StepCount = steps;
        c.DampingEntry = DampingInput::Coefficients;
        return n;
    }

    int Solve() {
        ComputeMemberLengths(model);
        model.RebuildJointLinks();
        EXPECT_EQ(SetUpActiveDOF(model, dof), 0);
        EXPECT_EQ(store.AllocateFamily(ResultFamily::TimeHistory, model.TimeHistoryCases.Count(), model.Joints.Count(),
                                       model.Members.Count()),
                  0);
        return SolveTimeHistory(model, sections, dof, library, options, dir.File("frame.bth"), file, &store, {},
                                failure);
    }

    // Component k (1..6) of joint j's displacement (or reaction) at every increment of case c.
    std::vector<double> History(int c, int j, int k, bool reaction = false) {
        return Increments(c, [&](const TResultSlot& slot) {
            return double((reaction ? slot.reactions : slot.displacements)[6 * (j - 1) + k - 1]);
        });
    }
    std::vector<double> TotalHistory(int c, int k) {
        return Increments(c, [&](const TResultSlot& slot) { return double(slot.reactionTotals[k - 1]); });
    }
    // One value of every increment of case c, read back from the results file.
    std::vector<double> Increments(int c, const std::function<double(const TResultSlot&)>& value) {
        std::vector<double> out;
        TResultsFile& f = *results;
        EXPECT_TRUE(f.Open(model.Joints.Count(), model.Members.Count()));
        for (int i = 0; i <= f.Entry(c).incrementCount; ++i) {
            EXPECT_TRUE(f.ReadIncrement(c, {i, 0}, store));
            out.push_back(value(*store.SlotFor(ResultKey{2, 3, c})));
        }
        f.Close();
        return out;
    }

    // The increments at which the history has a local maximum.
    static std::vector<int> Peaks(const std::vector<double>& h) {
        std::vector<int> at;
        for (std::size_t i = 1; i + 1 < h.size(); ++i)
            if (h[i] > h[i - 1] && h[i] >= h[i + 1]) at.push_back(static_cast<int>(i));
        return at;
    }

    TempDir dir;
    TLoadLibrary library;
    TResultsFile file;
    TResultsFile* results = &file;  // the file History reads
    TActiveDof dof;
    TAnalysisFailure failure;
    TTimeHistoryOptions options;
    double stiffness = 0.0, mass = 0.0;
};

}  // namespace bw::test
