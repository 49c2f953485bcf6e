// Copy of a model window's picture and export of its frame: the frame bounds of every
// projection, the page rectangle in points, the steps an export writer sees, and the
// copied picture, which holds the structure alone whatever the window shows besides.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/cad/GeometryExport.h"
#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "graphics/RecordingContext.h"
#include "graphics/ViewDrawing.h"
#include "platform/Clipboard.h"
#include "platform/Service.h"
#include "tests/views/StructureFixture.h"
#include "views/GeometryExport.h"
#include "views/PictureCopy.h"
#include "views/SceneRenderer.h"
#include "views/Selection.h"

namespace bw {
namespace {

using namespace test;

// Least x, y, z then greatest.
constexpr TModelBox kBox{-1, 2, 3, 4, 6, 8};

// The box spans x -1..4, y 2..6 and z 3..8, three ranges that share no limit, so a wrong axis or
// sign shows up in the numbers. The front view takes top and bottom from y (6, 2) and left and
// right from x (-1, 4). The top view's vertical is -z, which makes its top -3 and its bottom -8;
// the right view's horizontal is -z, which gives -8..-3. The rear view keeps the front view's
// bounds unmirrored.
TEST(FrameBounds, EachProjectionTakesItsPlaneOfTheBox) {
    struct TCase {
        int type, pitch, yaw;
        TFrameBounds bounds;  // top, left, bottom, right
    };
    const TCase cases[] = {
        {kFrontView, 0, 0, {6, -1, 2, 4}},
        {kTopView, 0, 0, {-3, -1, -8, 4}},
        {kRightView, 0, 0, {6, -8, 2, -3}},
        {kLeftView, 0, 0, {6, 3, 2, 8}},
        {kRearView, 0, 0, {6, -1, 2, 4}},
        {kBottomView, 0, 0, {8, -1, 3, 4}},
        // Unturned, the 3D view sees x and y; turned by 90 degrees of yaw, z and y.
        {k3DView, 0, 0, {6, -1, 2, 4}},
        {k3DView, 0, 90, {6, 3, 2, 8}},
    };
    // Each row gets a fresh state, so no projection or rotation carries over from the row before.
    for (const TCase& c : cases) {
        TViewState state = CreateViewState({0, 0, 400, 300}, false);
        state.SetProjection(c.type);
        state.SetRotation(c.pitch, c.yaw, 0);
        const TFrameBounds b = DXbounds(state, kBox);
        const std::string what = "type " + std::to_string(c.type) + " yaw " + std::to_string(c.yaw);
        // The tolerance is there for the turned 3D row, since the sine and cosine of 90 degrees
        // are not exact in floating point.
        EXPECT_NEAR(b.top, c.bounds.top, 1e-9) << what;
        EXPECT_NEAR(b.left, c.bounds.left, 1e-9) << what;
        EXPECT_NEAR(b.bottom, c.bounds.bottom, 1e-9) << what;
        EXPECT_NEAR(b.right, c.bounds.right, 1e-9) << what;
    }
}

TEST(FrameBounds, ThePageIsInPointsRoundedHalfAwayFromZero) {
    // Dividing by the points in a metre lets the bounds below be written in points, so the
    // expected integers can be read straight off them.
    const double k = kPointsPerMetre;
    // Bounds of whole points double with the scale.
    const TFrameBounds whole{20 / k, 10 / k, -30 / k, 1000 / k};
    // Bounds list top, left, bottom, right with y upwards; the page rectangle lists left, top,
    // right, bottom with y downwards. The top of 20 therefore becomes -20 in second place, and the
    // bottom of -30 becomes 30 in the last.
    EXPECT_EQ(ExportPageRect(whole, 1.0), (TIntRect{10, -20, 1000, 30}));
    EXPECT_EQ(ExportPageRect(whole, 2.0), (TIntRect{20, -40, 2000, 60}));
    // Halves go away from zero on both sides.
    const TFrameBounds halves{-2.5 / k, -1.5 / k, 7.5 / k, 0.5 / k};
    // The sign of y turns before the comparison: top -2.5 becomes 2.5 and rounds to 3, bottom 7.5
    // becomes -7.5 and rounds to -8. Left -1.5 gives -2 and right 0.5 gives 1.
    EXPECT_EQ(ExportPageRect(halves, 1.0), (TIntRect{-2, 3, 1, -8}));
    // A metre is 2834.6457 points.
    EXPECT_EQ(ExportPageRect({1, 0, 0, 1}, 1.0), (TIntRect{0, -2835, 2835, 0}));
    // A scale far too large stays within the coordinates.
    EXPECT_GT(ExportPageRect({0, 0, 0, 1}, 1e300).right, 2000000000);
}

// The export dialog's answer and every call an export writer gets, as text.
class RecordingExport : public TGeometryExportDialog, public TGeometryExportWriter {
public:
    bool Run(const std::string& title, double& scale, int& optionFlag, int& format,
             TGeometryExportOptions&) override {
        // Logged before the scale is overwritten, so the text holds the values the export offered
        // and not the answer. The option flag and the format go back as they came.
        log << "dialog '" << title << "' " << scale << " " << optionFlag << " " << format << "\n";
        scale = answerScale;
        return answerOk;
    }
    bool Open(const std::string& fileName, const TFrameBounds& b, int projection, const TViewTransform&) override {
        // The bounds are logged in their own order, top, left, bottom, right, unlike the page
        // rectangle's left, top, right, bottom.
        log << "open '" << fileName << "' " << b.top << " " << b.left << " " << b.bottom << " " << b.right << " "
            << projection << "\n";
        return true;
    }
    void SetPageRect(const TIntRect& r) override {
        log << "page " << r.left << " " << r.top << " " << r.right << " " << r.bottom << "\n";
    }
    void SetViewAngles(int32_t pitch, int32_t yaw, int32_t roll) override {
        log << "angles " << pitch << " " << yaw << " " << roll << "\n";
    }
    void MoveTo(const TPoint3D& p) override { log << "move " << p.x << " " << p.y << " " << p.z << "\n"; }
    // Only the points passed here are logged; the start of a line comes from the move before it.
    void Polyline(const std::vector<TPoint3D>& points) override {
        log << "polyline";
        for (const TPoint3D& p : points) log << " " << p.x << " " << p.y << " " << p.z;
        log << "\n";
    }
    bool End() override {
        log << "end\n";
        return true;
    }
    // A 3D format's faces, when the writer takes a rendered scene.
    class TScene : public TSceneExport {
    public:
        explicit TScene(std::ostringstream& log) : log_(log) {}
        int FormatCode() const override { return 6; }
        // One coordinate from the first corner and one from the third are enough to recognise a
        // face: the unit square (0,0), (1,0), (1,1), (0,1) logs as "face 0 1".
        void ExportFace(const std::array<TPoint3D, 4>& c) override { log_ << "face " << c[0].x << " " << c[2].y << "\n"; }
        void ExportMoveTo(const TPoint3D&) override {}
        void ExportPolyline(const TPoint3D&) override {}

    private:
        std::ostringstream& log_;
    };
    // Null tells the export that this writer takes no rendered scene, so the members have to go
    // out as lines.
    TSceneExport* SceneExport() override { return takesScene ? &scene : nullptr; }

    // One object plays both dialog and writer, so a single log shows the order of calls across the
    // two. The exporter points at this object, which must outlive it.
    TGeometryExporter Exporter() { return {this, this}; }

    std::ostringstream log;
    double answerScale = 1.0;
    bool answerOk = true;
    bool takesScene = true;
    // Holds a reference to the log above, so faces land in the same text, in sequence with the
    // writer's own calls.
    TScene scene{log};
};

class FrameExport : public StructureFixture {
protected:
    // In the front view the bounds are plain x and y, which keeps the expected pages easy to work
    // out by hand.
    FrameExport() { state.SetProjection(kFrontView); }
    RecordingExport writer;
};

TEST_F(FrameExport, OneLinePerMemberFromItsFirstToItsSecondJointInNumberOrder) {
    AddJoints(model, {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    // Entered from joint 3 to joint 2 on purpose: its line must start at (2, 3, 0) and end at (2,
    // 0, 0), which a sort by joint number would reverse.
    ASSERT_TRUE(model.AddMember(3, 2));
    // Differs from the offered 1, so the log can tell them apart: the dialog line shows 1 and the
    // page is worked out with 2. The opened bounds and the line points stay in unscaled model
    // coordinates. The whole log is compared, so the order of the calls and the number format
    // count too.
    writer.answerScale = 2.0;
    EXPECT_EQ(ExportViewGeometry(writer.Exporter(), state, model), TExportResult::Written);
    // Front bounds x 0..2, y 0..3; at scale 2: -3 x 2 x 2834.6457 = -17007.87, 2 x 2 x
    // 2834.6457 = 11338.58.
    EXPECT_EQ(writer.log.str(),
              "dialog 'Save frame as' 1 0 1\n"
              "open '' 3 0 0 2 1\n"
              "page 0 -17008 11339 0\n"
              "angles 35 -35 0\n"
              "move 0 0 0\npolyline 2 0 0\n"
              "move 2 3 0\npolyline 2 0 0\n"
              "end\n");
}

TEST_F(FrameExport, ARenderedWindowSendsItsFacesOnThePageInsteadOfTheMembers) {
    AddJoints(model, {{0, 0, 0}, {1, 1, 0}});
    ASSERT_TRUE(model.AddMember(1, 2));
    std::vector<TIntRect> pages;
    const auto rendered = [&](bool sends) {
        // The flag is captured by value because the returned function outlives the call that
        // received it; a reference would dangle. The page list belongs to the test body and may be
        // held by reference.
        return [&pages, sends](const TIntRect& page, TSceneExport& out) {
            pages.push_back(page);
            if (sends) out.ExportFace({TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{1, 1, 0}, TPoint3D{0, 1, 0}});
            return sends;
        };
    };
    EXPECT_EQ(ExportViewGeometry(writer.Exporter(), state, model, rendered(true)), TExportResult::Written);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (TIntRect{0, -2835, 2835, 0}));
    EXPECT_NE(writer.log.str().find("face 0 1\n"), std::string::npos) << writer.log.str();
    // The faces replace the member lines; a log with both would mean the frame was exported twice
    // over.
    EXPECT_EQ(writer.log.str().find("move"), std::string::npos);
    EXPECT_NE(writer.log.str().find("end\n"), std::string::npos);

    // A window that sent nothing (not rendered after all), or a writer that takes no
    // scene, leaves the members to their lines.
    for (const bool takesScene : {true, false}) {
        SCOPED_TRACE(takesScene);
        // A new writer for each case, so lines logged in the first cannot satisfy the search in
        // the second.
        RecordingExport lines;
        lines.takesScene = takesScene;
        EXPECT_EQ(ExportViewGeometry(lines.Exporter(), state, model, rendered(false)), TExportResult::Written);
        EXPECT_NE(lines.log.str().find("move 0 0 0\npolyline 1 1 0\n"), std::string::npos) << lines.log.str();
    }
}

TEST_F(FrameExport, NothingIsWrittenWithoutMembersOrWhenCancelledOrWithoutAnExporter) {
    AddJoints(model, {{1, 1, 1}});
    // A model without members still counts as written; only the lines are missing from the log.
    EXPECT_EQ(ExportViewGeometry(writer.Exporter(), state, model), TExportResult::Written);
    EXPECT_EQ(writer.log.str().find("move"), std::string::npos) << "one joint, no line";

    RecordingExport cancelled;
    cancelled.answerOk = false;
    EXPECT_EQ(ExportViewGeometry(cancelled.Exporter(), state, model), TExportResult::Cancelled);
    // The log ends at the dialog: after a refusal no file is opened and no page is set.
    EXPECT_EQ(cancelled.log.str(), "dialog 'Save frame as' 1 0 1\n");

    // An absent exporter has its own result, which a caller can tell from a user's cancel.
    EXPECT_EQ(ExportViewGeometry(TGeometryExporter{}, state, model), TExportResult::NoExporter);
}

// The window: a member with both joints selected in a front view, drawn as a model
// window draws on the screen (background, structure, selection highlights).
class ViewPictureCopy : public StructureFixture {
protected:
    ViewPictureCopy() : clipboardScope_(clipboard) {
        AddJoints(model, {{-5, 0, 0}, {5, 4, 0}});
        EXPECT_TRUE(model.AddMember(1, 2));
        projection_ = std::make_unique<TViewStateProjection>(state, true);
    }

    void Select() {
        // The set bits are written directly here, so the counts below must be set by hand to agree
        // with them: two joints and one member.
        for (int j = 1; j <= 2; ++j) model.Joints.At(j).SetBits |= SetBit(ViewKind::Frame);
        model.Members.At(1).SetBits |= SetBit(ViewKind::Frame);
        model.Joints.SetCounts[0] = 2;
        model.Members.SetCounts[0] = 1;
    }

    // The background depends on the target, but the selection overlay is called for any target.
    // Keeping the highlights out of a picture therefore rests on the overlay itself, which is what
    // the comparison of selected and unselected copies checks.
    void DrawWindow(TDrawTarget& dc) {
        if (DrawsForScreen(dc, false)) dc.FillRectColour(dc.GetClientRect(), ColourWhite);
        const TStructureScene scene = Scene();
        DrawFrameStructure(dc, scene);
        const TSelectionView view{model, ViewKind::Frame, *projection_, points, TClipping{}};
        selection.DrawSelectionOverlay(view, dc);
    }

    std::vector<TDrawOp> CopiedRecords() {
        std::vector<TDrawOp> records;
        const bool copied = CopyViewPicture(window, {0, 0, 430, 230}, [&](TDrawTarget& dc) {
            DrawWindow(dc);
            // What the picture records is kept for the test.
            records = static_cast<TDrawRecorder&>(dc).ops;
        });
        EXPECT_TRUE(copied);
        return records;
    }

    plat::HeadlessClipboard clipboard;
    TRecordingContext window{{0, 0, 430, 230}};
    TWindowSelection selection{{{0, 0, 0xFF00, 0}, {0, 0xFF00, 0, 0}}};
    std::unique_ptr<TViewStateProjection> projection_;

private:
    // Declared after the clipboard it is built from, so it is destroyed first and never outlasts
    // that clipboard.
    plat::ScopedService<plat::Clipboard> clipboardScope_;
};

TEST_F(ViewPictureCopy, ThePictureHoldsTheStructureAloneAndTheClipboardItsSvg) {
    // On the screen the window draws its background and the highlights.
    Select();
    window.Begin(nullptr, false);
    DrawWindow(window);
    window.End();
    // Shows that the window really paints a background, without which its absence from the picture
    // would prove nothing.
    EXPECT_FALSE(window.OpsOf(TDrawOp::Kind::FillRectColour).empty());
    const std::size_t onScreen = window.ops.size();

    std::vector<TDrawOp> selected;
    {
        selected = CopiedRecords();
        EXPECT_EQ(window.ops.size(), onScreen) << "nothing reaches the window";
    }
    ASSERT_FALSE(selected.empty());
    for (const TDrawOp& op : selected) EXPECT_NE(op.kind, TDrawOp::Kind::FillRectColour) << "no background";
    EXPECT_FALSE(window.IsPictureMode()) << "the window's flag is put back";
    ASSERT_TRUE(clipboard.HasPicture());
    EXPECT_NE(clipboard.PictureSvg().find("<svg"), std::string::npos);
    // The view centre is (215, 115), half of 430 by 230, and a metre is 10 units here. Joint (-5,
    // 0, 0) falls at 215 - 50 = 165, 115, and joint (5, 4, 0) at 265, 115 - 40 = 75.
    EXPECT_NE(clipboard.PictureSvg().find("M165 115L265 75"), std::string::npos) << clipboard.PictureSvg();
    EXPECT_TRUE(clipboard.PicturePng().empty()) << "no bitmap without a renderer";

    // Without the selection the picture is the same.
    const std::string selectedSvg = clipboard.PictureSvg();
    // Bits and counts are cleared together so that they still agree for the second copy.
    for (int j = 1; j <= 2; ++j) model.Joints.At(j).SetBits = 0;
    model.Members.At(1).SetBits = 0;
    model.Joints.SetCounts[0] = model.Members.SetCounts[0] = 0;
    const std::vector<TDrawOp> unselected = CopiedRecords();
    EXPECT_EQ(unselected.size(), selected.size());
    EXPECT_EQ(clipboard.PictureSvg(), selectedSvg);
}

TEST_F(ViewPictureCopy, APictureModeAlreadySetStaysSetAndABitmapGoesWithTheDrawing) {
    // Set beforehand to show that the copy restores the earlier value instead of simply clearing
    // the flag.
    window.SetPictureMode(true);
    const bool copied = CopyViewPicture(window, {0, 0, 430, 230}, [&](TDrawTarget& dc) { DrawWindow(dc); },
                                        [](const TgmPicture& picture) {
                                            return "png of " + std::to_string(picture.Records().size());
                                        });
    EXPECT_TRUE(copied);
    EXPECT_TRUE(window.IsPictureMode());
    // A search from the end limited to position 0 is a prefix test, so the number of records is
    // left open.
    EXPECT_EQ(clipboard.PicturePng().rfind("png of ", 0), 0u);
}

TEST_F(ViewPictureCopy, AnEmptyRectangleCopiesNothing) {
    // Text put on the clipboard first makes an unwanted write visible: a refused copy must leave
    // it in place.
    ASSERT_TRUE(clipboard.SetText("kept"));
    int draws = 0;
    // Left and right are both 10, so the width is 0 although the height is 30; one empty side is
    // enough to refuse the copy before anything is drawn.
    EXPECT_FALSE(CopyViewPicture(window, {10, 10, 10, 40}, [&](TDrawTarget&) { ++draws; }));
    EXPECT_EQ(draws, 0);
    std::string text;
    EXPECT_TRUE(clipboard.GetText(text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(window.IsPictureMode());
}

TEST(ViewPictureCommands, CopyAndPrintWindowNeedAJoint) {
    TFrameModel model;
    model.Initialise();
    EXPECT_FALSE(ViewPictureCommandsEnabled(model));
    AddJoints(model, {{0, 0, 0}});
    EXPECT_TRUE(ViewPictureCommandsEnabled(model)) << "one joint and no member: an empty picture";
}

}  // namespace
}  // namespace bw
