// The members' diagrams worked out on several threads are those of one: the stations and
// values along every member, and the recorded pictures of the action diagrams with their
// labels and of the deflected shape, over a plane frame of 4,860 members with uniform,
// partial and varying loads on the beams and point loads and moments on the columns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/threads/WorkerPool.h"
#include "mechanics/along/DiagramTypes.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/element/MemberRecovery.h"
#include "plot/DiagramStations.h"
#include "plot/DiagramTables.h"
#include "tests/plot/PortalPlotFixture.h"

namespace bw {
namespace {

using namespace test;

// Each storey has 41 columns and 40 beams, so 60 storeys make 60 * 81 = 4,860 members.
constexpr int kBays = 40, kStoreys = 60;
constexpr double kBay = 6.0, kStorey = 3.5;
constexpr int kUniformY = 14, kPointLocalY = -13, kMomentLocalZ = -25;
constexpr int kMomentMz = 1, kShearVy = 3, kAxialPx = 5, kDeflection = 18;
constexpr int kManyThreads = 8;

class DiagramThreads : public PlotDrawingFixture {
protected:
    void SetUp() override {
        // AnalysisTest's set-up is called by name, passing over any that the direct base declares,
        // because the model is built here.
        AnalysisTest::SetUp();
        // The joints at the foot of the storey being built, at first the fixed bases.
        std::vector<int> below(kBays + 1);
        for (int i = 0; i <= kBays; ++i) {
            below[i] = Joint(i * kBay, 0, 0);
            Fix(below[i]);
        }
        const int lc = AddCase();
        for (int s = 1; s <= kStoreys; ++s) {
            std::vector<int> level(kBays + 1);
            for (int i = 0; i <= kBays; ++i) {
                level[i] = Joint(i * kBay, s * kStorey, 0);
                const int column = Member(below[i], level[i]);
                // The load grows with the member number, 803 on column 3 and 806 on column 6, so
                // results stored at the wrong member would differ. A column whose number divides
                // by 15 takes the moment as well.
                if (column % 3 == 0) MemberLoad(lc, column, kPointLocalY, 1.2, 0, 800.0 + column, 800.0 + column);
                if (column % 5 == 0) MemberLoad(lc, column, kMomentLocalZ, 2.0, 0, 1500.0, 1500.0);
            }
            for (int i = 1; i <= kBays; ++i) {
                const int beam = Member(level[i - 1], level[i]);
                // The load runs from -3000 to -3640 by the remainder of the member number. Beam 44
                // leaves 10, so w is -3400, and as 44 divides by 4 its load varies to -6800 over
                // part of the length.
                const double w = -(3000.0 + 40.0 * (beam % 17));
                if (beam % 4 == 0)
                    MemberLoad(lc, beam, kUniformY, 0.5, 1.5, w, 2.0 * w);
                else
                    MemberLoad(lc, beam, kUniformY, 0, 0, w, w);
            }
            // The joints just made are the foot of the next storey's columns.
            below = level;
        }
        // A failed assertion here leaves the set-up at once, and the test body is then not run.
        ASSERT_EQ(Analyse(), 0);
        Show();
    }

    // Every member's stations and values of the kind, member m's at m - 1, each member
    // taken by whichever of the pool's threads comes first.
    struct TAlong {
        std::vector<std::vector<double>> stations, values;
    };
    TAlong ValuesAlong(const TWorkerPool& workers, int kind) {
        const int members = model.Members.Count();
        // Both lists get their full size before the threads start, so each thread writes to its
        // own members' slots and nothing is resized or locked.
        TAlong along{std::vector<std::vector<double>>(members), std::vector<std::vector<double>>(members)};
        const TCaseLoadIndex loads(model.LoadCases.Case(1), members);
        actions.UseLoadIndex(&loads);
        // Each thread gets its own sibling, picked by worker number, so no two threads work
        // through the same object. The siblings are made while the load index is in use. It is
        // taken away again afterwards, because loads is local and must not be pointed to after the
        // return.
        std::vector<TModelMemberActions> own;
        for (int w = 0; w < workers.Threads(); ++w) own.push_back(actions.Sibling());
        actions.UseLoadIndex(nullptr);
        workers.ForChunks(members, 7, [&](int begin, int end, int worker) {
            TStationList list;
            // Chunks count from 0 with the end left out, members from 1: a chunk from 7 to 14 is
            // members 8 to 14.
            for (int m = begin + 1; m <= end; ++m) {
                BuildEntryStations(model, false, drawing.key, -m, kind, 7, list, &loads);
                along.stations[m - 1] = list.Values();
                // There is one value per station, so the room is made once the stations are known.
                along.values[m - 1].assign(list.Count(), 0.0);
                DisplayValuesAlong(model, own[worker], drawing.key, -m, DiagramResultKind(kind), list.Values(),
                                   along.values[m - 1]);
            }
        });
        return along;
    }

    // What a recording of the kind leaves: its ops, labels and label points.
    struct TRecording {
        std::vector<TDrawOp> ops;
        std::vector<TDiagramLabel> labels;
        std::vector<TDiagramPoints> points;
    };
    TRecording Record(const TWorkerPool& workers, int kind) {
        // Without this the second recording could be answered from the table filled by the first,
        // and the comparison would prove nothing.
        plot.DiagramTables.ClearAll();
        Prepare();
        drawing.workers = &workers;
        const TgmPicture* picture = Recorded(kind);
        // The pool belongs to the caller, so the drawing keeps its address only for the recording.
        drawing.workers = nullptr;
        if (!picture) return {};
        // The lists are copied out, since the next recording clears the tables they come from.
        return {picture->Records(), drawing.table->Labels(kind), drawing.table->Points(kind, view.Projection())};
    }
};

TEST_F(DiagramThreads, StationsAndValuesOfManyThreadsAreThoseOfOne) {
    const TWorkerPool one(1), many(kManyThreads);
    for (int kind : {kMomentMz, kShearVy, kAxialPx}) {
        SCOPED_TRACE(kind);
        const TAlong alone = ValuesAlong(one, kind);
        const TAlong shared = ValuesAlong(many, kind);
        // Two sets of zeros would agree as well, so the largest value shows that there was
        // something to compare.
        double largest = 0.0;
        for (std::size_t i = 0; i < alone.values.size(); ++i) {
            // The doubles must be equal to the last bit, with no tolerance: a member's values may
            // not depend on the thread that took it or on the order.
            ASSERT_EQ(shared.stations[i], alone.stations[i]) << "member " << i + 1;
            ASSERT_EQ(shared.values[i], alone.values[i]) << "member " << i + 1;
            for (double v : alone.values[i]) largest = std::max(largest, std::fabs(v));
        }
        EXPECT_GT(largest, 1.0) << "the loads make a diagram";
    }
}

TEST_F(DiagramThreads, ThePictureRecordedOnManyThreadsIsThatOfOne) {
    const TWorkerPool one(1), many(kManyThreads);
    for (int kind : {kMomentMz, kShearVy, kAxialPx, kDeflection}) {
        SCOPED_TRACE(kind);
        const TRecording alone = Record(one, kind);
        const TRecording shared = Record(many, kind);
        ASSERT_GT(alone.ops.size(), static_cast<std::size_t>(model.Members.Count()));
        ASSERT_EQ(shared.ops.size(), alone.ops.size());
        for (std::size_t i = 0; i < alone.ops.size(); ++i) {
            // Operations are compared by position, so the work of several threads must be joined
            // in the same order as that of one.
            const TDrawOp &a = alone.ops[i], &b = shared.ops[i];
            ASSERT_TRUE(a.kind == b.kind && a.points == b.points && a.pattern == b.pattern && a.outline == b.outline &&
                        a.colour == b.colour && a.state == b.state && a.data == b.data)
                << "op " << i;
        }
        // The deflected shape's values are the joints', written beside them.
        if (kind != kDeflection) {
            ASSERT_FALSE(alone.labels.empty());
        }
        ASSERT_EQ(shared.labels.size(), alone.labels.size());
        ASSERT_EQ(shared.points.size(), alone.points.size());
        for (std::size_t i = 0; i < alone.labels.size(); ++i) {
            const TDiagramLabel &a = alone.labels[i], &b = shared.labels[i];
            ASSERT_TRUE(a.elementKind == b.elementKind && a.number == b.number && a.value == b.value) << "label " << i;
        }
        for (std::size_t i = 0; i < alone.points.size(); ++i) {
            const TDiagramPoints &a = alone.points[i], &b = shared.points[i];
            ASSERT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d) << "label point " << i;
        }
    }
}

}  // namespace
}  // namespace bw
