// The section picture of the calculation log, drawn into a recording target.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/DrawScopes.h"
#include "graphics/Picture.h"
#include "graphics/RecordingContext.h"
#include "report/SectionPicture.h"
#include "sections/SectionLibrary.h"

namespace bw {
namespace {

// A library of its own: group "UC" of shape kind `shape` with one section.
struct Library {
    explicit Library(int shape = kShapeISection) {
        library.SetGroupCount(1);
        TSectionGroup& group = library.GetGroup(1);
        group.name = "UC";
        group.shape = static_cast<int16_t>(shape);
        group.sections.SetSize(1);
        Section().name = "150UC30";
    }
    TSection& Section() { return library.GetGroup(1).Section(1); }
    TSectionOutline& OwnOutline() {
        Section().outline = NewSectionOutline();
        return *Section().outline;
    }
    TSectionLibrary library;
};

// The lines the picture was drawn with, as a box of their ends.
TIntRect LineBox(const TRecordingContext& dc) {
    TIntRect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const TDrawOp& op : dc.ops)
        if (op.kind == TDrawOp::Kind::Line)
            for (const TIntPoint& p : op.points)
                box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                       std::max(box.bottom, p.y)};
    return box;
}

// The dimensions of an I section 0.3 deep and 0.15 wide, as a design record keeps them.
TOutlineProperties IDimensions() {
    TOutlineProperties dims;
    dims.slot[kSlotB] = 0.15f;
    dims.slot[kSlotD] = 0.3f;
    dims.slot[kSlotTw] = 0.006f;
    dims.slot[kSlotTf] = 0.01f;
    return dims;
}

std::vector<TDrawOp> Texts(const TRecordingContext& dc) {
    std::vector<TDrawOp> texts;
    for (const TDrawOp& op : dc.ops)
        if (op.kind == TDrawOp::Kind::Text) texts.push_back(op);
    return texts;
}

TEST(SectionPicture, TheLongerSideIs32UnitsAndTheNamesStandBeside) {
    struct Case {
        double width, depth;
        TIntRect box;
    } cases[] = {{0.15, 0.3, {0, 0, 16, 32}}, {0.2, 0.2, {0, 0, 32, 32}}, {0.4, 0.1, {0, 0, 32, 8}}};
    for (const Case& c : cases) {
        Library lib;
        AddOutlineRect(kOutlineSolidRect, 1, -c.width / 2, c.depth / 2, c.width / 2, -c.depth / 2, 0, 0, lib.OwnOutline());
        TRecordingContext dc;
        ASSERT_EQ(DrawMemberSection(lib.library, {1, 1}, {}, dc), 1);
        EXPECT_EQ(LineBox(dc), c.box) << c.width << " x " << c.depth;
        EXPECT_FALSE(dc.IsDrawing());  // the pass is over

        // Labels to the right of the picture grown by one unit, centred on it as two lines.
        const std::vector<TDrawOp> texts = Texts(dc);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "Group: UC");
        EXPECT_EQ(texts[1].text, "Section: 150UC30");
        const TTextMetrics m = dc.GetTextMetrics();
        const int line = m.ascent + m.descent + m.externalLeading;
        const int h = c.box.bottom;
        EXPECT_EQ(texts[0].points[0], (TIntPoint{c.box.right + 1, -1 + ((h + 2) - 2 * line) / 2 + m.ascent}));
        EXPECT_EQ(texts[1].points[0].y, texts[0].points[0].y + line);
    }
}

TEST(SectionPicture, TheOutlineIsDrawnTheRightWayUp) {
    // An angle: the long leg up the left, the short one along the bottom.
    Library lib(kShapeEqualAngle);
    TSectionOutline& outline = lib.OwnOutline();  // its own outline, whatever the group's kind
    ASSERT_EQ(AddOutlinePolygon(kOutlineSolidPolygon, 6, 1, 0.0, outline), 1);
    const TOutlinePoint corners[] = {{0, 0}, {0.1f, 0}, {0.1f, 0.01f}, {0.01f, 0.01f}, {0.01f, 0.2f}, {0, 0.2f}};
    for (int k = 0; k < 6; ++k) outline.polygons.At(1).points[k] = corners[k];
    TRecordingContext dc;
    ASSERT_EQ(DrawMemberSection(lib.library, {1, 1}, {}, dc), 1);
    ASSERT_GE(dc.ops.size(), 6u);
    // Closed from the last corner, which lies at the top left of the picture.
    EXPECT_EQ(dc.ops[0].points[0], (TIntPoint{0, 0}));
    EXPECT_EQ(dc.ops[0].points[1], (TIntPoint{0, 32}));  // the heel at the bottom left
    EXPECT_EQ(dc.ops[1].points[1], (TIntPoint{16, 32}));  // the short leg to the right
    EXPECT_EQ(LineBox(dc), (TIntRect{0, 0, 16, 32}));
}

TEST(SectionPicture, WithoutAnOutlineTheShapeIsBuiltFromTheDimensions) {
    Library lib(kShapeISection);
    const TOutlineProperties dims = IDimensions();
    TRecordingContext dc;
    ASSERT_EQ(DrawMemberSection(lib.library, {1, 1}, dims, dc), 1);
    EXPECT_EQ(LineBox(dc), (TIntRect{0, 0, 16, 32}));

    // A kind without a shape and no outline: 32 by 32 units of nothing but the labels.
    Library unknown(0);
    TRecordingContext empty;
    ASSERT_EQ(DrawMemberSection(unknown.library, {1, 1}, {}, empty), 1);
    EXPECT_EQ(Texts(empty).size(), 2u);
    EXPECT_EQ(Texts(empty)[0].points[0].x, 33);
}

TEST(SectionPicture, ASectionTheLibraryDoesNotHoldDrawsNothing) {
    Library lib;
    TRecordingContext dc;
    for (const SectionRef ref : {SectionRef{0, 1}, SectionRef{1, 0}, SectionRef{2, 1}, SectionRef{1, 2}})
        EXPECT_EQ(DrawMemberSection(lib.library, ref, {}, dc), 0) << ref.group << "," << ref.section;
    // An outline of no extent has nothing to scale.
    AddOutlineRect(kOutlineSolidRect, 1, 0.5, 0.5, 0.5, 0.5, 0, 0, lib.OwnOutline());
    EXPECT_EQ(DrawMemberSection(lib.library, {1, 1}, {}, dc), 0);
    EXPECT_TRUE(dc.ops.empty());
    EXPECT_EQ(dc.passes, 0);
}

TEST(SectionPicture, TheShapeIsRecordedIntoAPictureOfItsOwnSize) {
    Library lib(kShapeISection);
    const TOutlineProperties dims = IDimensions();
    TRecordingContext reference;
    TgmPicture picture;
    ASSERT_EQ(DrawSectionShape(lib.library, {1, 1}, picture, dims, &reference), 1);
    EXPECT_EQ(picture.State(), TgmPicture::kClosed);
    EXPECT_EQ(picture.Bounds(), (TIntRect{0, 0, 16, 32}));
    EXPECT_EQ(CurrentDrawContext(), nullptr) << "the context before the recording is current again";
    std::vector<std::string> texts;
    int lines = 0;
    for (const TDrawOp& op : picture.Records()) {
        if (op.kind == TDrawOp::Kind::Text) texts.push_back(op.text);
        if (op.kind == TDrawOp::Kind::Line) ++lines;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Group: UC", "Section: 150UC30"}));
    EXPECT_GT(lines, 0);

    // Nothing to draw leaves the picture empty.
    EXPECT_EQ(DrawSectionShape(lib.library, {1, 2}, picture, dims, &reference), 0);
    EXPECT_EQ(picture.State(), TgmPicture::kEmpty);
    EXPECT_TRUE(picture.Records().empty());
}

}  // namespace
}  // namespace bw
