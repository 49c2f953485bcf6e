// The view base of the frame, load and plot windows, made offscreen and driven through
// its commands and its corner button; a model view's picture copied to the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSvgRenderer>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "graphics/ClipBox.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewExtents.h"
#include "graphics/ui/PictureOutput.h"
#include "platform/qt/QtPlatform.h"
#include "resources/CommandIds.h"
#include "shell/ui/ModelView.h"
#include "shell/ui/ThreeDView.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "views/PictureCopy.h"
#include "views/ViewList.h"
#include "views/ui/QtViewSliders.h"

namespace bw {
namespace {

class ThreeDViews : public test::ControlsTest {
protected:
    ThreeDViews() : settings_(folder_.File("settings.conf")) { test::TestApp(); }

    // A view laid out at 600 x 400 as the shell makes it: shown, then registered.
    template <class View>
    std::unique_ptr<View> Make() {
        auto view = std::make_unique<View>(kFrameWindow, "Settings\\Frame Window");
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
        view->CreateView();
        QApplication::processEvents();
        return view;
    }

    // A frame window's model view on the document, shown at 600 x 400 in the front view.
    static std::unique_ptr<BWThreeDView> MakeModelView(TModelDocument& document, TWindowState& windows) {
        auto view = std::make_unique<BWThreeDView>(kFrameWindow, "Settings\\Frame Window", document, windows);
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
        view->CreateView();
        SetProjectionType(*view->State(), kFrontView);
        return view;
    }

    // Joints and members told to the document as a new model.
    static void SetModel(TModelDocument& document, std::initializer_list<TPoint3D> joints,
                         std::initializer_list<std::pair<int, int>> members) {
        TFrameModel& model = document.Model();
        for (const TPoint3D& p : joints) ASSERT_TRUE(model.AddJoint(p));
        for (const auto& [a, b] : members) model.AddMember(a, b);
        document.BeginUndoStep();
        document.MarkChanged(Change::NewModel);
        document.EndUndoStep();
    }

private:
    test::SettingsFolder folder_;
    ScopedSettingsFile settings_;
};

TEST_F(ThreeDViews, AThreeDViewStartsIn3DWithItsClippingBoxAndTheViewButton) {
    auto view = Make<ThreeDView>();
    TViewState& state = *view->State();
    EXPECT_EQ(state.Projection(), k3DView);
    EXPECT_FALSE(state.RollSliderShown());
    EXPECT_EQ(state.ClipFrameStyle(), kClipFrameOff);
    TViewExtents box;
    ASSERT_TRUE(GetViewModelBox(state, box));
    EXPECT_EQ(box, (TViewExtents{6, -6, 6, -6, 6, -6}));

    ui::TQtViewSliders& sliders = *view->Sliders();
    EXPECT_FALSE(sliders.Exists(kRollSlider));
    EXPECT_EQ(sliders.Position(kPitchSlider), 35);
    EXPECT_EQ(sliders.Position(kYawSlider), -35);
    EXPECT_TRUE(sliders.IsVisible(kPitchSlider));
    EXPECT_TRUE(sliders.IsVisible(kYawSlider));

    // The corner buttons where the sliders leave room, in the view's device pixels.
    const TIntRect c = view->ClientRect();
    ASSERT_NE(view->ViewButton(), nullptr);
    const double ratio = view->PixelRatio();
    const QRect size = view->SizeBox()->geometry(), button = view->ViewButton()->geometry();
    EXPECT_EQ(view->SizeBox()->Id(), 12223);
    EXPECT_EQ(view->ViewButton()->Id(), 12222);
    EXPECT_EQ(QRect(size.topLeft() * ratio, size.size() * ratio), QRect(c.right - 14, c.bottom - 14, 14, 14));
    EXPECT_EQ(QRect(button.topLeft() * ratio, button.size() * ratio), QRect(c.left - 1, c.bottom - 15, 46, 17));
    EXPECT_EQ(sliders.Slider(kYawSlider)->geometry().left() * ratio, c.left - 2 + 45) << "room for the View button";
}

TEST_F(ThreeDViews, ATwoDViewStartsInTheFrontViewWithoutTheViewButton) {
    auto view = Make<TwoDView>();
    TViewState& state = *view->State();
    EXPECT_EQ(state.Projection(), kFrontView);
    EXPECT_TRUE(state.Planar());
    EXPECT_EQ(view->ViewButton(), nullptr);
    // The plane view keeps the yaw slider's strip for the read-out, without its scale.
    EXPECT_FALSE(view->Sliders()->IsVisible(kPitchSlider));
    EXPECT_FALSE(view->Sliders()->IsVisible(kYawSlider));
    EXPECT_TRUE(view->Sliders()->Slider(kYawSlider)->isVisible());
}

TEST_F(ThreeDViews, TheViewCommandsActOnTheViewState) {
    auto view = Make<TwoDView>();
    TViewState& state = *view->State();
    const TViewExtents fit{10, -10, 10, -10, 10, -10};

    // Zoom entered twice stays one zoom; Pan replaces it.
    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_TRUE(view->CommandNotify(cmd::ViewZoom));
    EXPECT_EQ(state.MouseMode(), kMouseZoom);
    EXPECT_TRUE(view->CommandNotify(cmd::ViewPan));
    EXPECT_EQ(state.MouseMode(), kMousePan);

    // Size to fit always fills the view with the box of +/-10, wherever the view was.
    PanView(state, 40, -25);
    ASSERT_NE(state.Extents(kFrontView), fit);
    EXPECT_TRUE(view->CommandNotify(cmd::ViewSizeToFit));
    EXPECT_EQ(state.Extents(kFrontView), fit);
    EXPECT_EQ(state.MouseMode(), kMouseNormal);

    // Shrink doubles every range (the factor is 0.333333333, not exactly a third).
    EXPECT_TRUE(view->CommandNotify(cmd::ViewShrink));
    EXPECT_NEAR(state.Extents(kFrontView).xMax, 20.0, 1e-7);
    EXPECT_NEAR(state.Extents(kFrontView).yMin, -20.0, 1e-7);

    // Axes toggle, with the check mark following.
    TCommandUI ui;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::ViewAxes, ui));
    EXPECT_TRUE(ui.checked);
    EXPECT_TRUE(view->CommandNotify(cmd::ViewAxes));
    ui = {};
    view->OnUpdateCommand(cmd::ViewAxes, ui);
    EXPECT_FALSE(ui.checked);
    EXPECT_FALSE(state.AxesShown());

    // Zoom and Shrink are disabled at their limits.
    ZoomViewToRect(state, {1e-7, -1e-7, 1e-7, -1e-7, 1e-7, -1e-7});
    ui = {};
    view->OnUpdateCommand(cmd::ViewZoom, ui);
    EXPECT_FALSE(ui.enabled);
    EXPECT_FALSE(view->CommandNotify(57600)) << "not a view command";
}

TEST_F(ThreeDViews, TheViewButtonChoosesTheProjectionAndBringsItsSliders) {
    auto view = Make<ThreeDView>();
    TViewState& state = *view->State();
    state.SetDecorationsShown(true);
    hosts.QueueScript([](TDialog& d) { d.UserClick(dlg::View::Front); });
    view->ViewButton()->clicked();
    EXPECT_EQ(state.Projection(), kFrontView);
    EXPECT_TRUE(state.Enabled());
    EXPECT_FALSE(view->Sliders()->IsVisible(kPitchSlider)) << "a plane view does not turn";
}

TEST_F(ThreeDViews, TheFontOfTheViewIsKeptInItsSection) {
    auto view = Make<ThreeDView>();
    TFontSpec font = view->TDrawWidget::DrawContext().GetFont();
    font.pointSize = 17;
    view->TDrawWidget::DrawContext().SetFont(font);
    view->SaveSettings("Settings\\Frame Window");
    auto other = Make<ThreeDView>();
    other->LoadSettings("Settings\\Frame Window");
    EXPECT_EQ(other->TDrawWidget::DrawContext().GetFont().pointSize, 17);
    // A stored size outside 1..72 points is not taken.
    font.pointSize = 90;
    WriteProfileFontSpec("Settings\\Load Window", "Font Structure", font);
    other->LoadSettings("Settings\\Load Window");
    EXPECT_EQ(other->TDrawWidget::DrawContext().GetFont().pointSize, 17);
}

TEST_F(ThreeDViews, AModelViewFitsANewModelAndDrawsItsMembers) {
    TModelDocument document;
    TWindowState windows{document};
    document.Model().Initialise();
    auto view = MakeModelView(document, windows);
    TViewState& state = *view->State();

    // A portal 12 m wide and 5 m high, told as a new model.
    SetModel(document, {{0, 0, 0}, {0, 5, 0}, {12, 5, 0}, {12, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    EXPECT_EQ(state.Extents(kFrontView).xMin, 0.0);
    EXPECT_EQ(state.Extents(kFrontView).xMax, 12.0);
    EXPECT_EQ(state.Extents(kFrontView).yMax, 5.0);

    view->RedrawPending();
    QApplication::processEvents();
    const QImage& surface = view->Surface();
    const QRgb paper = surface.pixel(3, 3);
    // The beam runs along the top of the drawing, each column along one side.
    const TIntPoint left = state.ProjectToScreen({0, 2.5, 0}), top = state.ProjectToScreen({6, 5, 0});
    EXPECT_NE(surface.pixel(left.x, left.y), paper);
    EXPECT_NE(surface.pixel(top.x, top.y), paper);
    const TIntPoint inside = state.ProjectToScreen({6, 2.5, 0});
    EXPECT_EQ(surface.pixel(inside.x, inside.y), paper);
    EXPECT_EQ(view->Points().JointPositionInView(3, kFrontView).x, state.ProjectToScreen({12, 5, 0}).x);
}

TEST_F(ThreeDViews, CopyPutsTheDrawingAndAnImageOnTheQtClipboardWithoutTheBackground) {
    plat::qt::QtClipboard qtClipboard;
    plat::ScopedService<plat::Clipboard> clipboardScope(qtClipboard);
    TModelDocument document;
    TWindowState windows{document};
    document.Model().Initialise();
    auto view = MakeModelView(document, windows);
    SetModel(document, {{0, 0, 0}, {0, 5, 0}, {12, 5, 0}}, {{1, 2}, {2, 3}});

    const TIntRect drawRect = GetViewDrawRect(*view->State());
    ASSERT_TRUE(CopyViewPicture(*view->DrawContext(), drawRect, [&](TDrawTarget& dc) { view->DrawModel(dc); },
                                [](const TgmPicture& picture) { return ui::PicturePng(picture).toStdString(); }));
    EXPECT_FALSE(view->DrawContext()->IsPictureMode());

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/svg+xml")));
    const QByteArray svg = mime->data(QStringLiteral("image/svg+xml"));
    // Qt's own SVG reader takes the drawing.
    EXPECT_TRUE(QSvgRenderer(svg).isValid()) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<path")) << "the members as vectors";
    EXPECT_FALSE(svg.contains("#ffffff")) << "no background: " << svg.toStdString();
    ASSERT_TRUE(mime->hasImage());
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    EXPECT_EQ(image.size(), QSize(drawRect.right - drawRect.left, drawRect.bottom - drawRect.top));
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("image/png")));
}

}  // namespace
}  // namespace bw
