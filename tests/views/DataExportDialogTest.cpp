// The Data Export dialog of Shift with Copy, played headless by control id: the scale
// box and its refusals, the geometry types and line ends each format takes, and the save
// dialog that OK asks with.
#include "views/DataExportDialog.h"

#include <cmath>
#include <optional>

#include "controls/ListControls.h"
#include "exchange/cad/GeometryExport.h"
#include "platform/HeadlessFileDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"
#include "views/DrawingScales.h"

namespace bw {
namespace {

namespace ids = dlg::DataExport;

// Plays the export dialog through its controls and checks what it leaves in the export options,
// the scale list and the caller's scale, unit and 3D flag. A test queues any file choice first,
// then passes a script to Run, which queues it with the dialog host and opens the dialog; stored
// results are checked once Run returns. The options and the scale list belong to the fixture, so a
// second Run in one test opens on what the first one stored. A script that returns without closing
// the dialog counts as a cancel, and Run then gives 0.
constexpr char kSenseless[] = "The scale entered does not make sense";

class DataExportDialog : public test::ControlsTest {
protected:
    DataExportDialog() : filesScope_(files) {
        scales.AddOrSet("1:50", 0.02f);
        // The scale added last is the current one when a dialog opens: 1:100, at index 1 counted
        // from 0.
        scales.AddOrSet("1:100", 0.01f);
        scales.Commit();
        // The save dialog takes its initial name, "frame", from the last part of this path.
        state.path = dir.File("frame");
    }

    // Runs the dialog as Shift with Copy does, the script playing the user; the dialog's
    // result.
    int Run(std::function<void(TDialog&)> script) {
        // The script has to be queued before the call below, because the dialog runs to its end
        // inside that call.
        hosts.QueueScript(std::move(script));
        // The dialog writes through scale, unitIndex and is3D, so the tests read the caller's
        // results from these fields after the run.
        return RunDataExportDialog(state, scales, TNumericsFormat{}, {"Save frame as", scale, unitIndex, is3D, allowed});
    }
    static bool On(TDialog& d, int id) { return d.Item(id).GetCheck() == 1; }

    test::TempDir dir;
    plat::HeadlessFileDialogs files;
    TScaleList scales;
    TExportOptions state;
    // Left as constructed, which enables all nine file formats in the dialog.
    TExportGeometryTable allowed;
    double scale = 1.0;
    int unitIndex = 2;
    // An OK stores 0 or 1 here, so -1 still standing after a run shows that the flag was not
    // written.
    int is3D = -1;

private:
    // Declared after files and built from it: members are built in order and destroyed in reverse,
    // so the registered dialogs exist for as long as the scope does.
    plat::ScopedService<plat::FileDialogs> filesScope_;
};

TEST_F(DataExportDialog, OpensOnTheLastChoicesWithTheCurrentNamedScale) {
    state.lineEnd = ExportLineEnd::Lf;
    EXPECT_EQ(Run([](TDialog& d) {
                  EXPECT_EQ(d.Item(ids::Message).GetText(), "Save frame as");
                  EXPECT_TRUE(On(d, ids::Dxf2D)) << "2D DXF at start-up";
                  EXPECT_TRUE(On(d, ids::Polylines));
                  EXPECT_TRUE(On(d, ids::Unix));
                  EXPECT_EQ(TListBox(d, ids::Scales).GetCount(), 2);
                  // The list box counts from 1 and the scale list from 0, so selection 2 is the
                  // scale at index 1.
                  EXPECT_EQ(TListBox(d, ids::Scales).GetCurSel(), 2);
                  // The box shows the inverse of the ratio with three decimals: 1 / 0.01 gives
                  // 100.000.
                  EXPECT_EQ(d.Item(ids::Denominator).GetText(), "100.000");
                  // Every format writes a file, so all but the clipboard picture are offered.
                  EXPECT_FALSE(d.Item(ids::Clipboard).IsVisible());
                  for (int id : {ids::Pict, ids::Iges2D, ids::Iges3D, ids::Dxf2D, ids::Dxf3D, ids::RenderMan,
                                 ids::PostScript, ids::Metafile3D, ids::Vrml})
                      EXPECT_TRUE(d.Item(id).IsVisible() && d.Item(id).IsEnabled()) << id;
                  d.UserCancel();
              }),
              0);
    // The save dialog belongs to OK, so a cancelled run must not have asked for a file.
    EXPECT_TRUE(files.Requests().empty());

    // The clipboard picture and an unknown format open on PICT; the others on their own.
    struct Opening {
        int format;
        int radio;
    };
    for (const Opening c : {Opening{ExportFormat::Clipboard, ids::Pict}, Opening{42, ids::Pict},
                            Opening{ExportFormat::PostScript, ids::PostScript}, Opening{ExportFormat::Vrml, ids::Vrml},
                            Opening{ExportFormat::Iges3D, ids::Iges3D}}) {
        // Set anew on each pass, since the options are shared by all the runs of this test.
        state.format = c.format;
        Run([&](TDialog& d) { EXPECT_TRUE(On(d, c.radio)) << c.format; });
    }
}

TEST_F(DataExportDialog, TwoHundredTypedGivesAScaleOfOneTwoHundredthAndAsksForTheFile) {
    // OK asks for the file while Run is still busy, so the answer must be waiting beforehand.
    files.QueueChoice(dir.File("frame.dxf"));
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserSetText(ids::Denominator, "200");
                  d.UserOk();
                  EXPECT_TRUE(d.IsEnded());
              }),
              1);
    // 1 / 200 = 0.005, stored both in the options and in the caller's own variable.
    EXPECT_DOUBLE_EQ(state.scale, 0.005);
    EXPECT_DOUBLE_EQ(scale, 0.005);
    EXPECT_EQ(state.format, ExportFormat::Dxf2D);
    // A 2D format clears the flag from -1 to 0; VRML, in a later test, sets it to 1.
    EXPECT_EQ(is3D, 0);
    // The unit comes from the caller and goes back unchanged.
    EXPECT_EQ(unitIndex, 2);
    EXPECT_EQ(state.unitIndex, 2);
    EXPECT_DOUBLE_EQ(state.unitFactor, 1000.0);
    EXPECT_EQ(state.path, dir.File("frame.dxf"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DataExportDialog, ZeroANegativeScaleOrNoneKeepsTheDialogOpenWithItsMessage) {
    for (const char* typed : {"0", "-5", "", "none"}) {
        SCOPED_TRACE(typed);
        // Messages pile up over the passes, and the exact comparison in the script expects one
        // only.
        platform.boxes.Clear();
        EXPECT_EQ(Run([&](TDialog& d) {
                      // Clicked before the bad scale, to show which part of a refused OK is stored
                      // all the same.
                      d.UserClick(ids::Vrml);
                      d.UserSetText(ids::Denominator, typed);
                      d.UserOk();
                      EXPECT_FALSE(d.IsEnded());
                      EXPECT_EQ(Messages(), std::vector<std::string>{kSenseless});
                  }),
                  0);
        // Neither copy of the scale moves from its starting 1.0, so a refused OK leaves no
        // half-made result.
        EXPECT_DOUBLE_EQ(state.scale, 1.0);
        EXPECT_DOUBLE_EQ(scale, 1.0);
        EXPECT_EQ(is3D, -1) << "the caller's 3D flag waits for a good OK";
        // What the radios chose is already taken.
        EXPECT_EQ(state.format, ExportFormat::Vrml);
        EXPECT_TRUE(files.Requests().empty());
    }
}

TEST_F(DataExportDialog, LeavingTheScaleBoxSetsACustomScaleOnlyForANumberAboveZero) {
    Run([&](TDialog& d) {
        for (const char* typed : {"0", "-40", "x"}) {
            d.UserSetText(ids::Denominator, typed);
            // The check is tied to leaving the box, so each pair of text and lost focus adds one
            // message.
            d.UserKillFocus(ids::Denominator);
        }
        EXPECT_EQ(Messages(), (std::vector<std::string>{kSenseless, kSenseless, kSenseless}));
        EXPECT_EQ(scales.GetCurrentIndex(), 1) << "the named scale stays current";
        d.UserSetText(ids::Denominator, "40");
        d.UserKillFocus(ids::Denominator);
        EXPECT_EQ(Messages().size(), 3u);
        // Index -1 means that no named scale is current; the ratio is then the typed one, 1 / 40 =
        // 0.025.
        EXPECT_EQ(scales.GetCurrentIndex(), -1);
        EXPECT_FLOAT_EQ(scales.GetCurrentRatio(), 0.025f);
        // Choosing a named one again puts its denominator in the box.
        d.UserSelect(ids::Scales, 0);
        EXPECT_EQ(d.Item(ids::Denominator).GetText(), "50.000");
        EXPECT_EQ(scales.GetCurrentIndex(), 0);
    });
}

// Rows: the format radio, the geometry radios it enables (polylines, NURBS curves, 3D
// faces, 3D meshes, NURBS surfaces), the one it checks coming from Polylines, and
// whether the line ends can be chosen.
struct FormatCase {
    int radio;
    // In the same order as the geometry array of the test below, as both are read with one index.
    std::array<bool, 5> enabled;
    int checked;
    bool lineEnds;
};

TEST_F(DataExportDialog, EachFormatEnablesTheGeometryItTakesAndLineEndsOnlyForItsTextFormats) {
    const int geometry[] = {ids::Polylines, ids::NurbsCurves, ids::Faces3D, ids::Meshes3D, ids::NurbsSurfaces};
    const FormatCase cases[] = {
        {ids::Pict, {1, 0, 0, 0, 0}, ids::Polylines, false},
        {ids::Iges2D, {1, 0, 0, 0, 0}, ids::Polylines, true},
        {ids::Iges3D, {1, 0, 0, 0, 1}, ids::Polylines, true},
        {ids::Dxf2D, {1, 0, 0, 0, 0}, ids::Polylines, true},
        {ids::Dxf3D, {1, 0, 1, 1, 0}, ids::Polylines, true},
        {ids::RenderMan, {0, 0, 0, 0, 1}, ids::NurbsSurfaces, false},
        {ids::PostScript, {1, 0, 0, 0, 0}, ids::Polylines, false},
        {ids::Metafile3D, {0, 0, 0, 1, 0}, ids::Meshes3D, false},
        {ids::Vrml, {0, 0, 1, 1, 0}, ids::Faces3D, true},
    };
    Run([&](TDialog& d) {
        for (const FormatCase& c : cases) {
            SCOPED_TRACE(c.radio);
            // Each row starts from 2D DXF because Polylines is disabled in some formats, RenderMan
            // for one, and could not be chosen from there.
            d.UserClick(ids::Dxf2D);
            d.UserClick(ids::Polylines);
            d.UserClick(c.radio);
            for (int t = 0; t < 5; ++t) EXPECT_EQ(d.Item(geometry[t]).IsEnabled(), c.enabled[t]) << t;
            // Exactly one radio may be checked. Polylines stays where the format takes it;
            // otherwise the first enabled type takes over, so VRML with {0, 0, 1, 1, 0} lands on
            // 3D faces and Metafile3D on 3D meshes.
            for (int t = 0; t < 5; ++t) EXPECT_EQ(On(d, geometry[t]), geometry[t] == c.checked) << t;
            for (int id : {ids::Mac, ids::Dos, ids::Unix}) EXPECT_EQ(d.Item(id).IsEnabled(), c.lineEnds) << id;
        }
    });
}

TEST_F(DataExportDialog, VrmlTakesThreeDFacesInPlaceOfPolylinesAndRemembersThem) {
    files.QueueChoice(dir.File("frame.wrl"));
    EXPECT_EQ(Run([](TDialog& d) {
                  ASSERT_TRUE(On(d, ids::Polylines));
                  d.UserClick(ids::Vrml);
                  EXPECT_FALSE(On(d, ids::Polylines));
                  EXPECT_FALSE(d.Item(ids::Polylines).IsEnabled());
                  EXPECT_TRUE(On(d, ids::Faces3D));
                  d.UserOk();
              }),
              1);
    EXPECT_EQ(state.format, ExportFormat::Vrml);
    // The options keep one geometry type for each format, so the replacement made for VRML is
    // stored in VRML's entry alone.
    EXPECT_EQ(state.geometryType[9], ExportGeometry::Faces3D);
    EXPECT_EQ(is3D, 1);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].title, "to Vrml file");
    EXPECT_EQ(files.Requests()[0].defaultExtension, "wrl");

    // The next time 3D meshes chosen for VRML stay chosen, and the 3D DXF keeps its own.
    files.QueueChoice(dir.File("frame.wrl"));
    // No format is clicked here: VRML and its 3D faces must come from what the first run stored.
    Run([](TDialog& d) {
        EXPECT_TRUE(On(d, ids::Vrml));
        EXPECT_TRUE(On(d, ids::Faces3D));
        d.UserClick(ids::Meshes3D);
        d.UserOk();
    });
    EXPECT_EQ(state.geometryType[9], ExportGeometry::Meshes3D);
    EXPECT_EQ(state.geometryType[5], ExportGeometry::Polylines);
}

TEST_F(DataExportDialog, TheTwoDDxfSaveDialogNamesItsKindAndTextFilesAndTakesTheLineEnd) {
    // The choices are used in order, and an empty one plays the user cancelling the save dialog.
    files.QueueChoice(std::nullopt);
    files.QueueChoice(dir.File("drawing.dxf"));
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserClick(ids::Unix);
                  d.UserSetText(ids::Denominator, "100");
                  d.UserOk();
                  EXPECT_FALSE(d.IsEnded()) << "the file dialog was cancelled";
                  // Nothing is typed again before the second OK, so the dialog must have kept its
                  // fields through the cancelled save.
                  d.UserOk();
                  EXPECT_TRUE(d.IsEnded());
              }),
              1);
    ASSERT_EQ(files.Requests().size(), 2u) << "OK asks for the file again";
    for (const plat::FileDialogRequest& r : files.Requests()) {
        EXPECT_FALSE(r.open);
        EXPECT_EQ(r.title, "to DXF file");
        EXPECT_EQ(r.filter, "Data eXchange Files (*.dxf)|*.dxf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
        // Both requests offer the old name, so the cancelled one has not touched the stored path.
        EXPECT_EQ(r.initialName, "frame");
        EXPECT_EQ(r.defaultExtension, "dxf");
    }
    EXPECT_EQ(state.lineEnd, ExportLineEnd::Lf);
    EXPECT_DOUBLE_EQ(state.scale, 0.01);
    EXPECT_EQ(state.path, dir.File("drawing.dxf"));
}

TEST_F(DataExportDialog, TheScalesButtonEditsTheNamedScalesAndShowsTheOneChosen) {
    Run([&](TDialog& d) {
        // The inner script is queued from within the outer one, since the click below runs the
        // second dialog to its end before it returns.
        hosts.QueueScript([](TDialog& c) {
            c.UserSetText(dlg::CustomizeScales::Name, "1:20");
            c.UserSetText(dlg::CustomizeScales::Denominator, "20");
            c.UserClick(dlg::CustomizeScales::Add);
            c.UserOk();
        });
        d.UserClick(ids::CustomizeScales);
        // Two runs: the export dialog itself and the scale editor opened on top of it.
        EXPECT_EQ(hosts.modalRuns, 2);
        TListBox list(d, ids::Scales);
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetText(3), "1:20");
        // The added scale becomes the current one, at the end of a list that counts from 1, and
        // the denominator box follows it.
        EXPECT_EQ(list.GetCurSel(), 3);
        EXPECT_EQ(d.Item(ids::Denominator).GetText(), "20.000");
    });
}

}  // namespace
}  // namespace bw
