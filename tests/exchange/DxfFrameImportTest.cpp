// The frame built from a drawing's lines, from the drawing store and from a file opened
// through the text model type.
#include <gtest/gtest.h>

#include "core/files/BinaryDataFile.h"
#include "core/files/PathName.h"
#include "exchange/DxfFrameImport.h"
#include "exchange/ModelExchange.h"
#include "model/records/FrameModel.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"
#include "resources/dialogs/DialogIds.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tests/exchange/DxfImportFixture.h"

namespace bw::test {
namespace {

const std::string kDuplicates =
    "There are duplicate members in the DXF file, only one of each duplicate set will be read";

class DxfFrameImport : public DxfImportTest {
protected:
    DxfFrameImport() { model.Initialise(); }

    void Line(TDXFPoint a, TDXFPoint b) { DXFGeometry().lines.push_back({a, b}); }
    void Polyline(std::vector<TDXFPoint> vertices, int closed) {
        DXFGeometry().polylines.push_back({closed, std::move(vertices)});
    }
    int Build() { return BuildFrameFromDXFGeometry(model); }

    TFrameModel model;
};

TEST_F(DxfFrameImport, EndsWithinTheToleranceShareAJoint) {
    struct Case {
        const char* what;
        TDXFPoint secondStart;
        int joints;
    } cases[] = {{"0.004 apart in each coordinate", {1.004f, 0.004f, -0.004f}, 3},
                 {"0.006 apart in one coordinate", {1, 0.006f, 0}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.Initialise();
        Line({0, 0, 0}, {1, 0, 0});
        Line(c.secondStart, {1, 1, 0});
        ASSERT_EQ(Build(), 1);
        EXPECT_EQ(model.Joints.Count(), c.joints);
        EXPECT_EQ(model.Members.Count(), 2);
        EXPECT_TRUE(Messages().empty());
    }
    // The drawing store is emptied once used.
    EXPECT_TRUE(DXFGeometry().lines.empty());
    // Far out, where the tolerance is below a float's step, equal ends still meet.
    model.Initialise();
    Line({3e38f, 0, 0}, {-3e38f, 0, 0});
    Line({3e38f, 0, 0}, {3e38f, 1, 0});
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(model.Joints.Count(), 3);
}

TEST_F(DxfFrameImport, EndsShareAJointWhereverTheyLieAgainstTheLookUpsCells) {
    // Pairs of ends 0.0045 apart in every coordinate, either way round, swept in steps
    // that are no fraction of a cell across half a metre; and 0.0055 apart, which do not meet.
    for (int k = 0; k < 400; ++k) {
        const float x = 0.00131f * k, y = -0.00117f * k, z = 0.00143f * k;
        const float sx = k % 2 ? 1.0f : -1.0f, sy = k % 4 < 2 ? 1.0f : -1.0f, sz = k % 8 < 4 ? 1.0f : -1.0f;
        for (const float apart : {0.0045f, 0.0055f}) {
            SCOPED_TRACE(testing::Message() << k << " apart " << apart);
            model.Initialise();
            Line({x, y, z}, {x + 10, y, z});
            Line({x + sx * apart, y + sy * apart, z + sz * apart}, {x, y + 10, z});
            ASSERT_EQ(Build(), 1);
            EXPECT_EQ(model.Joints.Count(), apart < 0.005f ? 3 : 4);
        }
    }
}

TEST_F(DxfFrameImport, PolylinesBecomeChainsOfMembers) {
    const std::vector<TDXFPoint> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int closed : {1, 0}) {
        SCOPED_TRACE(closed);
        model.Initialise();
        Polyline(square, closed);
        ASSERT_EQ(Build(), 1);
        EXPECT_EQ(model.Joints.Count(), 4);
        EXPECT_EQ(model.Members.Count(), closed ? 4 : 3);
    }
    // Joints in the order the ends first appear, lines before polylines.
    model.Initialise();
    Polyline(square, 1);
    Line({5, 5, 5}, {0, 0, 0});
    Build();
    ASSERT_EQ(model.Joints.Count(), 5);
    EXPECT_EQ(model.Joints.At(1).Position, (TPoint3D{5, 5, 5}));
    EXPECT_EQ(model.Joints.At(2).Position, (TPoint3D{0, 0, 0}));
    EXPECT_EQ(model.Joints.At(3).Position, (TPoint3D{1, 0, 0}));
}

TEST_F(DxfFrameImport, DuplicatesAreReadOnceWithOneMessage) {
    Line({0, 0, 0}, {2, 0, 0});
    Line({0, 0, 0}, {2, 0, 0});
    Line({2, 0, 0}, {0, 0, 0});
    Polyline({{0, 0, 0}, {2, 0, 0}}, 0);
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(model.Members.Count(), 1);
    EXPECT_EQ(model.Joints.Count(), 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDuplicates});
}

TEST_F(DxfFrameImport, SegmentsShorterThanTheToleranceAreLeftOutAndCounted) {
    Line({0, 0, 0}, {0.004f, 0, 0});
    Line({3, 3, 3}, {3, 3, 3});
    Line({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(model.Members.Count(), 1);
    EXPECT_EQ(model.Joints.Count(), 2);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "2 lines of the DXF file are shorter than the joint tolerance (0.005 m) and were left out."});
}

TEST_F(DxfFrameImport, ShortPiecesThatRunOnJoinIntoMembers) {
    // An arc's pieces of 0.002 m: ten of them along X, then a polyline with a vertex
    // 0.001 m from the one before.
    for (int i = 0; i < 10; ++i) Line({0.002f * i, 0, 0}, {0.002f * (i + 1), 0, 0});
    Polyline({{0, 1, 0}, {1, 1, 0}, {1.001f, 1, 0}, {2, 1, 0}}, 1);
    ASSERT_EQ(Build(), 1);
    // 0 - 0.006 - 0.012 - 0.018: the last piece's end lies within the tolerance of 0.018.
    ASSERT_EQ(model.Members.Count(), 3 + 3);
    EXPECT_NEAR(model.Joints.At(2).Position.x, 0.006, 1e-7);
    EXPECT_NEAR(model.Joints.At(4).Position.x, 0.018, 1e-7);
    EXPECT_NEAR(model.Joints.At(7).Position.x, 2, 1e-7);
    // Nothing of the drawing is lost: no message.
    EXPECT_TRUE(Messages().empty());
    // A polyline whose vertices all lie within the tolerance of its first is left out.
    model.Initialise();
    Polyline({{0, 0, 0}, {0.001f, 0, 0}, {0.002f, 0, 0}}, 1);
    Build();
    EXPECT_EQ(model.Members.Count(), 0);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DxfFrameImport, WhatMakesNoMembersIsNamedAndAnEmptyFrameSaysWhy) {
    const std::string leftOut = "The import makes no members of these entities of the DXF file, which were left out: ";
    const std::string empty = "The frame built from the DXF file is empty. ";
    // Circles are kept but make no members.
    DXFGeometry().circles.push_back({{0, 0, 0}, {1, 1, 1}});
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(model.Joints.Count(), 0);
    EXPECT_TRUE(DXFGeometry().circles.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{empty + leftOut + "CIRCLE (1)."});
    platform.boxes.Clear();
    // Beside members, the kinds left out and their counts.
    Line({0, 0, 0}, {1, 0, 0});
    DXFGeometry().leftOut = {{"INSERT", 15}, {"HATCH", 2}};
    DXFGeometry().circles.resize(3);
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(model.Members.Count(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{leftOut + "CIRCLE (3), HATCH (2), INSERT (15)."});
    EXPECT_TRUE(DXFGeometry().leftOut.empty());
    platform.boxes.Clear();
    // A drawing of nothing at all.
    model.Initialise();
    ASSERT_EQ(Build(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              empty + "The file holds no LINE, 3DLINE, POLYLINE, LWPOLYLINE, 3DFACE or ARC entities."});
    platform.boxes.Clear();
    // Past a dozen kinds the rest are counted.
    for (int k = 0; k < 14; ++k) DXFGeometry().leftOut["K" + std::to_string(k + 10)] = 1;
    Line({0, 0, 0}, {1, 0, 0});
    Build();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("K21 (1), 2 more kinds."), std::string::npos) << Messages()[0];
}

// The document's import: a text file whose second line is no unit word.
class DxfFileImport : public DxfFrameImport {
protected:
    int Import(const std::string& path) {
        TBinaryDataFile file(path);
        return ImportExchangeFile(file, TPathName(path).GetFileTypeCode(), model, sections, store);
    }
    const std::string kDrawing = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n30\n0\n11\n1000\n21\n2000\n31\n3000\n"
                                 "0\nPOLYLINE\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n0\n20\n1000\n"
                                 "0\nVERTEX\n10\n1000\n20\n1000\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
    TSectionLibrary sections;
    TResultsStore store;
};

TEST_F(DxfFileImport, OpeningADxfFileThroughTheTextTypeBuildsTheFrame) {
    const std::string path = WriteFile("plan.dxf", kDrawing);
    ASSERT_EQ(TPathName(path).GetFileTypeCode(), MakeTypeCode("TEXT"));
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(dlg::ImportOptions::Prompt).GetText(), "Import parameters for DXF File.");
        EXPECT_EQ(d.Item(dlg::ImportOptions::FirstLabel).GetText(), "Right:");
        EXPECT_TRUE(d.Item(dlg::ImportOptions::ThirdLabel).IsVisible());
        d.UserSelect(dlg::ImportOptions::Configurations, 1);  // Default - Braceworks
        d.UserClick(dlg::ImportOptions::Millimetres);
        d.UserOk();
    });
    ASSERT_EQ(Import(path), 1);
    ASSERT_EQ(model.Joints.Count(), 4);
    EXPECT_EQ(model.Members.Count(), 4);
    // (1000, 2000, 3000) mm: (1, 2, 3) m along the model's own axes.
    EXPECT_NEAR(model.Joints.At(2).Position.x, 1, 1e-6);
    EXPECT_NEAR(model.Joints.At(2).Position.y, 2, 1e-6);
    EXPECT_NEAR(model.Joints.At(2).Position.z, 3, 1e-6);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DxfFileImport, CtrlAndTabHideTheThirdRow) {
    const std::string path = WriteFile("plan.dxf", kDrawing);
    platform.keys.Press(plat::Key::Control);
    platform.keys.Press(plat::Key::Tab);
    hosts.QueueScript([](TDialog& d) {
        EXPECT_FALSE(d.Item(dlg::ImportOptions::ThirdLabel).IsVisible());
        d.UserOk();
    });
    EXPECT_EQ(Import(path), 1);
}

TEST_F(DxfFileImport, CancelAndFilesThatAreNeitherLeaveTheModelAsItWas) {
    // Cancel: no model is built in place of the user's, and nothing is said.
    const std::string path = WriteFile("plan.dxf", kDrawing);
    EXPECT_EQ(Import(path), 0);
    EXPECT_EQ(hosts.modalRuns, 1);
    EXPECT_EQ(model.Joints.Count(), 0);
    EXPECT_TRUE(Messages().empty());
    // A text file that is no drawing either: the text reader's message, and no dialog.
    EXPECT_EQ(Import(WriteFile("notes.txt", "A title\nno units here\n")), 0);
    EXPECT_EQ(hosts.modalRuns, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Line 2: "), std::string::npos);
}

TEST_F(DxfFileImport, ABinaryDrawingIsRefusedAsOne) {
    // The sentinel a binary DXF file opens with, after its writer's name.
    const std::string path = WriteFile("plan.dxf", std::string("Binary DXF\r\n\x1a\0\x00\x00SECTION", 22));
    EXPECT_EQ(Import(path), 0);
    EXPECT_EQ(hosts.modalRuns, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The file is a binary DXF file, which the import does not read: "
                                                   "save the drawing as an ASCII DXF file and open that."});
}

TEST_F(DxfFileImport, TooManyMembersAreAskedAboutAndCancelKeepsTheModel) {
    // 101 whole circles of radius 1000 m: 10,000 pieces each at 2 mm.
    std::string arcs = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 101; ++i) arcs += "0\nARC\n10\n" + std::to_string(3000 * i) + "\n40\n1000\n";
    const std::string path = WriteFile("arcs.dxf", arcs + "0\nENDSEC\n0\nEOF\n");
    AcceptImportOptions();
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    EXPECT_EQ(Import(path), 0);
    EXPECT_EQ(model.Joints.Count(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("about 1010000 members"), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("pieces of 1 m instead"), std::string::npos) << Messages()[0];
    EXPECT_TRUE(DXFGeometry().lines.empty());
}

}  // namespace
}  // namespace bw::test
