// The File menu's DXF export of the model, read back by ezdxf: members from joint to
// joint through their offset ends, in the active window's projection (2D) or the model's
// axes (3D), one section-name text per member with a section, and a rendered 3D window's
// faces in place of the lines. Skipped with a message when python3-ezdxf is missing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "commands/file/ModelDrawingExport.h"
#include "tests/commands/file/ExportDocumentFixture.h"
#include "tests/support/DxfProbe.h"
#include "views/RenderSettings.h"
#include "views/SceneRenderer.h"
#include "views/ViewList.h"

namespace bw {
namespace {

using test::kPython;


// Two members on section "Beam" (the first with offsets at both ends) and one without a
// section. Joint 3 lies off the x-y plane so that the top projection shows in the file.
class DxfModelExport : public test::ExportDocumentTest {
protected:
    // The base fixture leaves joints 1 to 3 with members 1-2 and 2-3; this step bends that model
    // into shape for every test below. GTEST_SKIP returns from here at once, and GoogleTest then
    // doesn't run the test body, so no test meets a half-built model.
    void SetUp() override {
        test::ExportDocumentTest::SetUp();
        if (!test::HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
        TFrameModel& model = doc.Data().Model();
        model.Joints.At(3).Position = {4, 3, 2};
        ASSERT_TRUE(model.AddMember(1, 3));
        // Offsets are added to the joint positions: (0,0,0) + (0.5,0.2,0) gives (0.5,0.2,0) and
        // (4,0,0) + (-0.5,0.2,0) gives (3.5,0.2,0). Member 1 therefore exports as three lines,
        // which with one each for members 2 and 3 makes the five lines expected below.
        model.Members.At(1).SetEndOffset(1, {0.5, 0.2, 0});
        model.Members.At(1).SetEndOffset(2, {-0.5, 0.2, 0});
        TSectionLibrary& sections = doc.Data().Sections();
        if (!sections.HasFrameGroup()) ASSERT_TRUE(AddFrameGroup(sections));
        // Group numbers start at 1, so the count, read after a group may have been added, is also
        // the number of the last group.
        const int frame = sections.GroupCount();
        AddSectionToGroup(sections, frame);
        sections.GetGroup(frame).Section(1).name = "Beam";
        // Member 3 is left without a section, hence two texts and not three.
        model.Members.At(1).Section = {frame, 1};
        model.Members.At(2).Section = {frame, 1};
        windows.DisplayFlags().sectionNames = 1;
        front.SetProjection(kFrontView);
        top.SetProjection(kTopView);
        threeD.SetProjection(k3DView);
        // The temporary stream closes the script at the end of this statement, before Python opens
        // it. Adding 0.0 after rounding turns -0.0 into 0.0, so a projected zero prints one way.
        // Entities other than LINE and TEXT print their type alone, which is enough to count
        // faces.
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "r = lambda p: tuple(round(c, 6) + 0.0 for c in p)\n"
                                 "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                 "    t = e.dxftype()\n"
                                 "    if t == 'LINE': print(t, r(e.dxf.start), r(e.dxf.end))\n"
                                 "    elif t == 'TEXT': print(t, r(e.dxf.insert), round(e.dxf.height, 5), e.dxf.text)\n"
                                 "    else: print(t)\n";
        ModelBuilt();
    }

    // What ezdxf reads of the written file, one entity a line.
    std::string Export(int is3D, const TDxfModelWindow& window) {
        // EXPECT is used because the ASSERT macros can't return from a function with a result.
        EXPECT_EQ(WriteDxfModel(path, is3D, window, doc.Data(), windows), 1);
        int status = -1;
        // Python's error output is merged into the result, so a failed read shows its traceback in
        // the message.
        const std::string out = test::RunCommand(std::string(kPython) + " " + script + " " + path + " 2>&1", status);
        EXPECT_EQ(status, 0) << out;
        return out;
    }
    // Counts lines that begin with the given word; rfind from position 0 matches nowhere else, so
    // the same word inside a text's content adds nothing.
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) n += line.rfind(what, 0) == 0 ? 1 : 0;
        return n;
    }

    std::string path = dir.File("model.dxf"), script = dir.File("read.py");
    TViewState front{{0, 0, 400, 300}, false}, top{{0, 0, 400, 300}, false}, threeD{{0, 0, 400, 300}, false};
};

TEST_F(DxfModelExport, TwoDFollowsTheWindowsProjectionWithOneNamePerMemberWithASection) {
    // Front: x and y as they are. 9 points of text are 0.7 x 9 / 2834.6457 m high. The
    // 3D projection unturned and without perspective looks along z as the front does.
    threeD.SetRotation(0, 0, 0);
    for (const TViewState* state : {&front, &threeD}) {
        SCOPED_TRACE(state->Projection());
        // The whole string is compared, so the order counts too: lines member by member, then the
        // texts. Member 2 runs from (4,0,0) to (4,3,2), and its name sits at the midpoint, (4,1.5)
        // from the front.
        EXPECT_EQ(Export(0, {kFrameWindow, state, {}}),
                  "LINE (0.0, 0.0, 0.0) (0.5, 0.2, 0.0)\n"
                  "LINE (0.5, 0.2, 0.0) (3.5, 0.2, 0.0)\n"
                  "LINE (3.5, 0.2, 0.0) (4.0, 0.0, 0.0)\n"
                  "LINE (4.0, 0.0, 0.0) (4.0, 3.0, 0.0)\n"
                  "LINE (0.0, 0.0, 0.0) (4.0, 3.0, 0.0)\n"
                  "TEXT (2.0, 0.2, 0.0) 0.00222 Beam\n"
                  "TEXT (4.0, 1.5, 0.0) 0.00222 Beam\n");
    }
    // Top: x across, -z up; the texts at the offset midpoints seen from above.
    EXPECT_EQ(Export(0, {kLoadWindow, &top, {}}),
              "LINE (0.0, 0.0, 0.0) (0.5, 0.0, 0.0)\n"
              "LINE (0.5, 0.0, 0.0) (3.5, 0.0, 0.0)\n"
              "LINE (3.5, 0.0, 0.0) (4.0, 0.0, 0.0)\n"
              "LINE (4.0, 0.0, 0.0) (4.0, -2.0, 0.0)\n"
              "LINE (0.0, 0.0, 0.0) (4.0, -2.0, 0.0)\n"
              "TEXT (2.0, 0.0, 0.0) 0.00222 Beam\n"
              "TEXT (4.0, -1.0, 0.0) 0.00222 Beam\n");
}

TEST_F(DxfModelExport, ThreeDKeepsTheModelsAxesWhateverTheWindowShows) {
    // The list type is spelled out because a bare {&top, nullptr} mixes two types and can't be
    // deduced. The null state shows that a 3D export needs no window: joint 3 keeps z = 2 and
    // member 2's text lands at z = 1.
    for (const TViewState* state : std::initializer_list<const TViewState*>{&top, nullptr}) {
        SCOPED_TRACE(state ? "top" : "no window");
        EXPECT_EQ(Export(1, {kFrameWindow, state, {}}),
                  "LINE (0.0, 0.0, 0.0) (0.5, 0.2, 0.0)\n"
                  "LINE (0.5, 0.2, 0.0) (3.5, 0.2, 0.0)\n"
                  "LINE (3.5, 0.2, 0.0) (4.0, 0.0, 0.0)\n"
                  "LINE (4.0, 0.0, 0.0) (4.0, 3.0, 2.0)\n"
                  "LINE (0.0, 0.0, 0.0) (4.0, 3.0, 2.0)\n"
                  "TEXT (2.0, 0.2, 0.0) 0.00222 Beam\n"
                  "TEXT (4.0, 1.5, 1.0) 0.00222 Beam\n");
    }
}

TEST_F(DxfModelExport, HiddenSectionNamesWriteNoText) {
    windows.DisplayFlags().sectionNames = 0;
    const std::string read = Export(0, {kFrameWindow, &front, {}});
    EXPECT_EQ(Count(read, "TEXT"), 0) << read;
    EXPECT_EQ(Count(read, "LINE"), 5) << read;
}

// Faces need all of these at once: a 3D export, a window in the 3D projection, a window kind with
// rendering on, and a callback that succeeds. The first case meets them all; each of the others
// breaks one and falls back to the five lines.
TEST_F(DxfModelExport, OnlyARenderedThreeDWindowInAThreeDExportWritesFacesInPlaceOfTheLines) {
    int calls = 0;
    bool sends = true;
    const auto rendered = [&](TSceneExport& out) {
        ++calls;
        // Fails before sending any face, so this case expects one call, no faces and the full set
        // of lines.
        if (!sends) return false;
        out.ExportFace({TPoint3D{0, 0, 0}, TPoint3D{1, 0, 0}, TPoint3D{1, 1, 0}, TPoint3D{0, 1, 0}});
        out.ExportFace({TPoint3D{0, 0, 1}, TPoint3D{1, 0, 1}, TPoint3D{1, 1, 1}, TPoint3D{0, 1, 1}});
        return true;
    };
    windows.RenderSettings().Of(kPlotWindow).RenderMembers = 1;
    struct Case {
        const char* what;
        int is3D;
        int kind;
        const TViewState* state;
        bool sends;
        int calls, faces, lines;
    } cases[] = {
        {"rendered 3D window, 3D export", 1, kPlotWindow, &threeD, true, 1, 2, 0},
        {"rendered window in a plane projection", 1, kPlotWindow, &front, true, 0, 0, 5},
        {"rendered 3D window, 2D export", 0, kPlotWindow, &threeD, true, 0, 0, 5},
        {"3D window of a kind not rendered", 1, kFrameWindow, &threeD, true, 0, 0, 5},
        {"a scene that could not be built", 1, kPlotWindow, &threeD, false, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The callback holds calls and sends by reference, so both are set afresh before each
        // export.
        calls = 0;
        sends = c.sends;
        const std::string read = Export(c.is3D, {c.kind, c.state, rendered});
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Count(read, "3DFACE"), c.faces) << read;
        EXPECT_EQ(Count(read, "LINE"), c.lines) << read;
        // The names are written rendered or not.
        EXPECT_EQ(Count(read, "TEXT"), 2) << read;
    }
}

// A model window as the view list holds it.
class FakeModelWindow : public TViewSurface {
public:
    explicit FakeModelWindow(int kind) : kind_(kind), state_({0, 0, 100, 100}, false) {}
    int WindowKind() const override { return kind_; }
    const TViewState* ModelViewState() const override { return &state_; }
    // Counts the request and reports success without sending anything.
    bool ExportRenderedScene(TSceneExport&) override { return ++sent, true; }
    int sent = 0;

private:
    int kind_;
    TViewState state_;
};

// The view list is shared by the application and holds pointers to these local windows, so they
// must be removed before the test ends. The checks are all EXPECT, so a failed one doesn't skip
// the removal.
TEST(DxfModelWindow, TheActiveLoadOrPlotWindowElseTheFrameWindow) {
    FakeModelWindow frame(kFrameWindow), load(kLoadWindow);
    TViewList& list = ApplicationViewList();
    list.Add(&frame, kFrameWindow);
    list.Add(&load, kLoadWindow);
    struct Case {
        int active, kind;
        FakeModelWindow* window;
    } cases[] = {{kLoadWindow, kLoadWindow, &load}, {kDataWindow, kFrameWindow, &frame},
                 {kNoWindow, kFrameWindow, &frame}, {kPlotWindow, kPlotWindow, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        const TDxfModelWindow window = DxfModelWindowOf(c.active);
        EXPECT_EQ(window.kind, c.kind);
        EXPECT_EQ(window.state, c.window ? c.window->ModelViewState() : nullptr);
        EXPECT_EQ(static_cast<bool>(window.sendRendered), c.window != nullptr);
        if (c.window && window.sendRendered) {
            // The frame window is chosen in two cases, so its count carries over; only the rise of
            // one is checked.
            const int before = c.window->sent;
            // A sink that drops what it is sent, since only the forwarding to the chosen window
            // matters here.
            struct : TSceneExport {
                int FormatCode() const override { return 6; }
                void ExportFace(const std::array<TPoint3D, 4>&) override {}
                void ExportMoveTo(const TPoint3D&) override {}
                void ExportPolyline(const TPoint3D&) override {}
            } out;
            EXPECT_TRUE(window.sendRendered(out));
            EXPECT_EQ(c.window->sent, before + 1);
        }
    }
    list.Remove(&frame);
    list.Remove(&load);
}

}  // namespace
}  // namespace bw
