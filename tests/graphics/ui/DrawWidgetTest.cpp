// A window's own drawing surface: drawn again only where invalidated, copied on an
// expose, and inverting drawing outside a paint that takes itself away exactly.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/DrawWidget.h"
#include "graphics/ui/QtCursors.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw {
namespace {

// Draws a black square at (10, 10) and counts its drawings.
class SquareWidget : public TDrawWidget {
public:
    int draws = 0;
    TIntRect lastClip;

protected:
    void DrawSurface() override {
        ++draws;
        TDrawTarget* dc = CurrentDrawContext();
        ASSERT_EQ(dc, &DrawContext());
        lastClip = dc->GetClipRect();
        dc->SetTextColour(ColourBlack);
        dc->FillRect({10, 10, 20, 20}, 1, kOutlineSolid);
    }
};

class DrawWidgetTest : public ::testing::Test {
protected:
    DrawWidgetTest() {
        widget.resize(120, 80);
        widget.show();
        QCoreApplication::processEvents();
        widget.repaint();
    }
    test::AppFirst appFirst;
    SquareWidget widget;
};

TEST_F(DrawWidgetTest, ARepaintCopiesTheSurfaceAndAnInvalidatedPartIsDrawnAgain) {
    ASSERT_EQ(widget.draws, 1);
    EXPECT_EQ(widget.Surface().pixel(15, 15), 0xFF000000u);
    EXPECT_EQ(widget.ClientRect(), (TIntRect{0, 0, 120, 80}));
    const QImage onScreen = widget.grab().toImage();
    EXPECT_EQ(onScreen.pixel(15, 15), 0xFF000000u);

    widget.repaint();  // an expose: the surface is copied, not drawn
    EXPECT_EQ(widget.draws, 1);

    const TIntRect part{0, 0, 30, 15};
    widget.DrawContext().Invalidate(&part, true);
    EXPECT_TRUE(widget.HasPendingDraw());
    widget.repaint();
    EXPECT_EQ(widget.draws, 2);
    EXPECT_EQ(widget.lastClip, part);  // only what was invalidated is drawn

    widget.DrawContext().Invalidate(nullptr, true);
    widget.DrawContext().Validate(nullptr);
    widget.repaint();
    EXPECT_EQ(widget.draws, 2);
}

TEST_F(DrawWidgetTest, InvertingDrawingOutsideAPaintTakesItselfAwayExactly) {
    const QImage before = widget.Surface().copy();
    TDrawContext& dc = widget.DrawContext();
    for (int pass = 0; pass < 2; ++pass) {
        TDrawScope scope(&dc);
        dc.SetROP2(kRopNotXorPen);
        dc.SetPenKind(kPenDotted);
        // A crosshair through the square and a rubber band around it.
        dc.MoveTo(0, 15);
        dc.LineTo(120, 15);
        dc.MoveTo(15, 0);
        dc.LineTo(15, 80);
        dc.FrameRect({5, 5, 40, 30});
        dc.ResetPen();
        if (pass == 0) {
            dc.Painter();
            EXPECT_NE(widget.Surface(), before);
        }
    }
    EXPECT_EQ(widget.Surface(), before);
    EXPECT_EQ(widget.draws, 1);
}

TEST_F(DrawWidgetTest, ClientPointsMapToTheScreenAndBack) {
    const TDrawContext& dc = widget.DrawContext();
    const TIntPoint screen = dc.ClientToScreen({7, 9});
    EXPECT_EQ(dc.ScreenToClient(screen), (TIntPoint{7, 9}));
    const TIntRect rect = ScreenRectOfClient(dc);
    EXPECT_EQ(rect.right - rect.left, 120);
}

TEST_F(DrawWidgetTest, TheCursorGoesToTheWindowAndHidesOnce) {
    EXPECT_TRUE(widget.DrawContext().SetCursor(LoadDrawCursor(2), true));
    EXPECT_EQ(widget.cursor().shape(), Qt::CrossCursor);
    ui::HideCursorOnce();
    ui::HideCursorOnce();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    ui::ShowCursorOnce();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // hidden once, shown once
    ui::ShowCursorOnce();
    EXPECT_FALSE(ui::IsCursorHidden());
}

}  // namespace
}  // namespace bw
