// The windows' shared state follows the document within its one notification: the Plot
// window's picks go with the model and with results that went, the member details follow
// the picked entry, the overlay ranges and the joint history follow the results, and a new
// model starts the windows afresh.
#include <gtest/gtest.h>

#include "document/ModelDocument.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "plot/WindowState.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// A member 8 m long on two joints, with one static case.
class WindowStateTest : public ::testing::Test {
protected:
    WindowStateTest() {
        {
            TModelDocument::TEditStep step(document);
            TFrameModel& model = document.Model();
            model.Initialise();
            model.AddJoint({0, 0, 0});
            model.AddJoint({8, 0, 0});
            model.AddMember(1, 2);
        }
        document.Subscribe(heard);
    }
    ~WindowStateTest() override { document.Unsubscribe(heard); }

    void StaticResults() {
        ASSERT_EQ(document.Results().AllocateFamily(ResultFamily::Static, 1, 2, 1), 0);
        document.Results().SetFamilyPresent(ResultFamily::Static, 1);
    }

    test::HeadlessPlatform platform;
    TModelDocument document;
    TWindowState windows{document};
    test::HeardChanges heard;
};

// The overlay's colour ranges start from the analysis maxima of the shown case's family
// (moments the largest moment, combined stresses bending plus axial stress), at new
// results and whenever the shown case is of another family; a range the user typed stays
// while the case changes within the family, the nonlinear view of a static case included.
TEST_F(WindowStateTest, OverlayRangesFollowTheShownFamilyAtResultsEvents) {
    constexpr int kMz = 6, kCombinedTop = 15, kDisplacementX = 19;
    TResultsStore& results = document.Results();
    for (const int family : {ResultFamily::Static, ResultFamily::Nonlinear, ResultFamily::Modes,
                             ResultFamily::TimeHistory}) {
        ASSERT_EQ(results.AllocateFamily(family, 2, 0, 0), 0);
        results.SetFamilyPresent(family, 1);
    }
    results.SetMaximum(ResultFamily::Static, 1, 50.0);
    results.SetMaximum(ResultFamily::Static, 6, 7.0);
    results.SetMaximum(ResultFamily::Static, 8, 3.0);
    results.SetMaximum(ResultFamily::Nonlinear, 1, 99.0);
    results.SetMaximum(ResultFamily::Modes, 1, 2.0);
    results.SetMaximum(ResultFamily::TimeHistory, 1, 4.0);
    TOverlayRanges& ranges = windows.PlotState().OverlayRange;
    ranges[kDisplacementX] = 0.25;
    EXPECT_EQ(ranges[kMz], 0.0) << "nothing before the results are heard";

    document.BeginUndoStep();
    document.MarkChanged(Change::ResultsNew);
    document.EndUndoStep();
    EXPECT_EQ(ranges[kMz], 50.0);
    EXPECT_EQ(ranges[kCombinedTop], 10.0);
    EXPECT_EQ(ranges[kDisplacementX], 0.25) << "displacements keep theirs";

    const struct {
        ResultKey key;
        double mz;
    } shown[] = {
        {{0, 0, 2}, 80.0},  // the typed range stays within the family
        {{0, 1, 2}, 80.0},  // a nonlinear result reads the static maxima
        {{1, 0, 1}, 2.0},
        {{0, 0, 1}, 50.0},
        {{2, 0, 1}, 4.0},
        {{2, 0, 2}, 4.0},   // another time-history case brings its own maxima
    };
    for (const auto& s : shown) {
        ranges[kMz] = 80.0;
        document.SetCurrentResultKey(s.key, false);
        EXPECT_EQ(ranges[kMz], s.mz) << s.key.kind << " " << s.key.subKind << " " << s.key.index;
    }

    // A case without results leaves the ranges as they were.
    results.FreeFamily(ResultFamily::Modes);
    ranges[kMz] = 80.0;
    document.SetCurrentResultKey({1, 0, 1}, false);
    document.BeginUndoStep();
    document.MarkChanged(Change::ResultsNew);
    document.EndUndoStep();
    EXPECT_EQ(ranges[kMz], 80.0);
}

TEST_F(WindowStateTest, ResultsThatGoOrComeMakeTheJointHistoryReadAgain) {
    TJointHistoryGraph& history = windows.PlotState().JointHistory;
    TRecordingContext dc;
    const TJointHistorySources sources;
    for (const uint32_t change : {Change::ResultsDiscarded, Change::ResultsNew}) {
        {
            const TDrawScope pass(&dc);
            history.Draw(dc, JointHistoryKind::StepDisplacements, 1, 1, {0, 0, 300, 200}, sources);
        }
        ASSERT_EQ(history.CachedKind(), JointHistoryKind::StepDisplacements);
        document.MarkChanged(change);
        EXPECT_EQ(history.CachedKind(), JointHistoryKind::None) << change;
    }
}

TEST_F(WindowStateTest, DiscardingDropsThePlotPicksOnlyWhenSomethingWent) {
    windows.PlotSelection() = {-1, 2};
    document.DiscardResults(2, 0);
    EXPECT_EQ(windows.PlotSelection().DesignEntry, -1) << "nothing was there to discard";
    StaticResults();
    document.DiscardResults(0, 0);
    EXPECT_EQ(windows.PlotSelection().DesignEntry, 0);
    EXPECT_EQ(windows.PlotSelection().Joint, 0);
}

TEST_F(WindowStateTest, RefreshingPlacesTheStationsAlongThePickedMember) {
    StaticResults();
    windows.MemberStations().Resize(9);
    windows.PlotSelection().DesignEntry = -1;
    heard.changes.clear();
    document.RefreshResultWindows();
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::MemberDetails));
    EXPECT_TRUE(heard.changes[0].memberDetailsNewCase) << "another entry: the sheet drops its sort";
    EXPECT_FALSE(heard.changes[0].Has(Change::ModelData)) << "no edit";
    TMemberStationTable& stations = windows.MemberStations();
    for (int i = 1; i <= 9; ++i) {
        EXPECT_FLOAT_EQ(stations.Positions()[i - 1], 0.125f * (i - 1)) << i;
        EXPECT_FLOAT_EQ(stations.Distances()[i - 1], 1.0f * (i - 1)) << i;  // along 8 m
    }

    document.RefreshResultWindows();
    EXPECT_FALSE(heard.changes.back().memberDetailsNewCase);
}

TEST_F(WindowStateTest, ANewModelIsOneChangeThatStartsTheWindowsAfresh) {
    windows.MemberStations().StationCount = 3;
    windows.PlotSelection() = {-1, 1};
    windows.RenderSettings().Of(ViewKind::Plot).RenderMembers = 1;
    heard.changes.clear();
    windows.ResetForNewModel();
    EXPECT_EQ(document.Model().Joints.Count(), 0);
    EXPECT_EQ(windows.PlotSelection().DesignEntry, 0) << "the picks named the old model";
    EXPECT_EQ(windows.MemberStations().StationCount, kDefaultStationCount);
    EXPECT_EQ(windows.RenderSettings().Of(ViewKind::Plot).RenderMembers, 0);
    EXPECT_EQ(windows.PlotRefresh().At(7, 5), 1);
    EXPECT_EQ(windows.PlotRefresh().At(7, 2), 0);
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_TRUE(heard.changes[0].Has(Change::NewModel));
}

class WindowStateOfAFile : public test::DocumentFixture {
protected:
    TWindowState windows{doc.Data()};
};

// A model opened with its results colours its overlay from the results it brought.
TEST_F(WindowStateOfAFile, AModelOpenedWithResultsBringsItsOverlayRanges) {
    constexpr int kMz = 6, kLargestMoment = 1;
    doc.NewModel();
    doc.Data().Model().AddJoint({0, 0, 0});
    doc.Data().Model().AddJoint({6, 0, 0});
    doc.Data().Model().AddMember(1, 2);
    ModelBuilt();
    TResultsStore& results = doc.Data().Results();
    ASSERT_EQ(results.AllocateFamily(ResultFamily::Static, 1, 2, 1), 0);
    results.SetFamilyPresent(ResultFamily::Static, 1);
    results.SetMaximum(ResultFamily::Static, kLargestMoment, 12.5);
    const std::string path = dir.File("beam.bwd");
    dialogs.QueueChoice(path);
    bool cancelled = false;
    ASSERT_EQ(doc.SaveFrameAs(false, cancelled), 1);

    doc.NewModel();
    windows.PlotState().OverlayRange[kMz] = 0.0;
    ASSERT_EQ(doc.ChooseFileAndRead(path, false), 1);
    ASSERT_TRUE(doc.Data().Results().ResultsUsable({0, 0, 1}));
    EXPECT_FLOAT_EQ(windows.PlotState().OverlayRange[kMz], 12.5);
}

}  // namespace
}  // namespace bw
