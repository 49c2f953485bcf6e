#pragma once
// Analysed frames drawn by the plot window's engine. The portal: a two-hinged portal frame
// analysed for a roof load, columns 4 m high, a 6 m beam, one section everywhere with
// axial and shear deformation made negligible, a uniform load w = 4 kN/m down on the beam. Closed form (Kleinlogel): k = (Ib h)/(Ic L) = 2/3, thrust H = w L^2 / (4 h (2k + 3)),
// knee moment H h and mid-span moment w L^2 / 8 - H h, the frame's largest.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Picture.h"
#include <vector>

#include "graphics/RecordingContext.h"
#include "graphics/ViewExtents.h"
#include "model/queries/ModelExtents.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotHelpers.h"
#include "plot/PlotState.h"
#include "plot/PlotWindowDrawing.h"
#include "results/MemberResultsSource.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/views/OverlayFixture.h"

namespace bw::test {

// An analysed frame drawn by the plot window's engine into a 1600 x 1000 front view: the
// test builds and analyses the frame, then calls Show().
class PlotDrawingFixture : public AnalysisTest {
protected:
    void Show() {
        ComputeModelExtents(model, box);
        view.SetDrawContext(&dc);
        SetProjectionType(view, kFrontView);
        ZoomViewToRect(view, {box[3], box[0], box[4], box[1], box[5], box[2]});
        plot.ShownDiagramKind = 1;
        plot.DiagramColours[0] = {0xFFFF, 0, 0, 0};
        dc.Begin(nullptr, false);
        begun = true;
        Prepare();
    }
    void TearDown() override {
        if (begun) dc.End();
    }

    // The heights of the view and the case's table, as the window sets them before drawing.
    void Prepare() {
        plot.DiagramHeight = ComputeStandardDiagramHeight(plot, view, box);
        drawing.table = ShownDiagramTable(plot, model, store, drawing.key);
    }

    // The ops each element's marker heads in a recorded picture, by (family, number).
    static std::vector<std::vector<TDrawOp>> OpsByElement(const TgmPicture& picture) {
        std::vector<std::vector<TDrawOp>> elements;
        for (const TDrawOp& op : picture.Records()) {
            int family = 0, number = 0;
            if (op.kind == TDrawOp::Kind::Comment &&
                TgmPicture::ReadObjectMarker(op.pattern, static_cast<int>(op.data.size()), op.data.data(), family,
                                             number))
                elements.emplace_back();
            else if (!elements.empty())
                elements.back().push_back(op);
        }
        return elements;
    }
    // The line segments among the ops: a picture keeps lines that run on from one another
    // as one line through all their points.
    static std::size_t Segments(const std::vector<TDrawOp>& ops) {
        std::size_t segments = 0;
        for (const TDrawOp& op : ops)
            if (op.kind == TDrawOp::Kind::Line && !op.points.empty()) segments += op.points.size() - 1;
        return segments;
    }
    const TgmPicture* Recorded(int kind) {
        EXPECT_TRUE(RecordDiagramPicture(drawing, dc, view, box, kind));
        return drawing.table->Picture(kind, view.Projection());
    }

    TRecordingContext dc{{0, 0, 1600, 1000}};
    TViewState view = CreateViewState({0, 0, 1600, 1000}, false);
    TModelBox box{};
    TStoreResultsSource source{model, store};
    TModelMemberActions actions{model, sections, source};
    TPlotState plot;
    TDisplayFlags flags;
    TNumericsFormat numbers;
    TPlotDrawing drawing{model, store, actions, plot, flags, numbers, ResultKey{0, 0, 1}, TClipping{}};
    DisplayUnitsScope units;
    bool begun = false;
};

class PortalPlotFixture : public PlotDrawingFixture {
protected:
    static constexpr double kHeight = 4.0;
    static constexpr double kSpan = 6.0;
    static constexpr double kLoad = 4000.0;  // N/m

    static double Thrust() {
        const double k = kHeight / kSpan;
        return kLoad * kSpan * kSpan / (4.0 * kHeight * (2.0 * k + 3.0));
    }
    static double KneeMoment() { return Thrust() * kHeight; }
    static double MidspanMoment() { return kLoad * kSpan * kSpan / 8.0 - KneeMoment(); }

    void SetUp() override {
        AnalysisTest::SetUp();
        // Axial and shear deformation made negligible, as in the closed form.
        for (int p : {kPropA, kPropAsy, kPropAsx}) sections.GetGroup(1).Section(1).SetField(p, 10.0);
        const int a = Joint(0, 0, 0), b = Joint(0, kHeight, 0), c = Joint(kSpan, kHeight, 0),
                  d = Joint(kSpan, 0, 0);
        Member(a, b);
        Member(b, c);
        Member(c, d);
        Restrain(a, {1, 1, 1, 1, 1, 0});
        Restrain(d, {1, 1, 1, 1, 1, 0});
        const int lc = AddCase();
        MemberLoad(lc, 2, 14, 0, 0, -kLoad, -kLoad);
        ASSERT_EQ(Analyse(), 0);
        Show();
    }
};

}  // namespace bw::test
