#include "controls/ColourPicker.h"

#include "graphics/Colours.h"
#include "controls/ListControls.h"
#include "graphics/DrawScopes.h"
#include "graphics/RecordingContext.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

namespace ids = dlg::ColourPicker;

constexpr TColour kRed{0xFF00, 0, 0, 0};
constexpr TColour kBlue{0, 0, 0xFF00, 0};
constexpr TColour kGrey{0x8000, 0x8000, 0x8000, 0};

TEST(NamedColourList, HoldsUpToAHundredEntries) {
    TNamedColourList list;
    ASSERT_TRUE(list.Resize(3));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Entry(2)->name, "");
    EXPECT_EQ(list.Entry(2)->colour, (TColour{0, 0, 0, 0}));
    EXPECT_EQ(list.Entry(0), nullptr);
    EXPECT_EQ(list.Entry(4), nullptr);
    list.Entry(1)->name = "Background";
    EXPECT_FALSE(list.Resize(101));
    EXPECT_FALSE(list.Resize(-1));
    EXPECT_EQ(list.Count(), 3) << "a refused size leaves the list";
    EXPECT_TRUE(list.Resize(100));
    EXPECT_TRUE(list.Resize(1));
    EXPECT_EQ(list.Entry(1)->name, "Background") << "shrinking keeps the first entries";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

class ColourPicker : public test::ControlsTest {
protected:
    ColourPicker() : colourScope_(colours) {
        list.Resize(3);
        const char* names[] = {"Background", "Selection", "Labels"};
        const TColour values[] = {ColourWhite, kGrey, ColourBlack};
        for (int i = 1; i <= 3; ++i) *list.Entry(i) = {names[i - 1], values[i - 1]};
    }
    static void Select(TDialog& d, int n) { d.UserSelect(ids::Names, n - 1); }
    static TColour BoxColour(TDialog& d) { return static_cast<TColourPickerDialog&>(d).Box().colour; }

    TNamedColourList list;
    THeadlessColourDialog colours;

private:
    plat::ScopedService<TSystemColourDialog> colourScope_;
};

TEST_F(ColourPicker, ShowsTheNamesAndTheSelectedColour) {
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Colour Picker");
        TListBox names(d, ids::Names);
        ASSERT_EQ(names.GetCount(), 3);
        EXPECT_EQ(names.GetText(2), "Selection");
        EXPECT_EQ(names.GetCurSel(), 1);
        EXPECT_EQ(BoxColour(d), ColourWhite);
        Select(d, 3);
        EXPECT_EQ(BoxColour(d), ColourBlack);
        d.UserCancel();
    });
    EXPECT_FALSE(PickColour(list));
}

TEST_F(ColourPicker, CancelLeavesTheCallersListAsItWas) {
    for (bool ok : {false, true}) {
        TNamedColourList mine;
        mine.CopyFrom(list);
        colours.answers = {kRed, std::nullopt, kBlue};
        hosts.QueueScript([ok](TDialog& d) {
            d.UserClick(ids::Box);  // Background becomes red
            Select(d, 2);
            d.UserClick(ids::Box);  // the colour dialog cancelled: Selection stays
            Select(d, 3);
            d.UserClick(ids::Box);  // Labels becomes blue
            EXPECT_EQ(BoxColour(d), kBlue);
            Select(d, 1);
            EXPECT_EQ(BoxColour(d), kRed);
            ok ? d.UserOk() : d.UserCancel();
        });
        EXPECT_EQ(PickColour(mine), ok);
        ASSERT_EQ(colours.openedOn.size(), 3u);
        EXPECT_EQ(colours.openedOn[1], kGrey) << "the dialog opens on the entry's colour";
        colours.openedOn.clear();
        ASSERT_EQ(mine.Count(), 3);
        EXPECT_EQ(mine.Entry(1)->colour, ok ? kRed : ColourWhite);
        EXPECT_EQ(mine.Entry(2)->colour, kGrey);
        EXPECT_EQ(mine.Entry(3)->colour, ok ? kBlue : ColourBlack);
        EXPECT_EQ(mine.Entry(3)->name, "Labels");
    }
}

TEST_F(ColourPicker, AnEmptyListHasNothingToPick) {
    TNamedColourList empty;
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(TListBox(d, ids::Names).GetCount(), 0);
        d.UserClick(ids::Box);
        d.UserOk();
    });
    EXPECT_TRUE(PickColour(empty));
    EXPECT_TRUE(colours.openedOn.empty()) << "no entry, no colour dialog";
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(ColourPicker, TheBoxIsItsColourInABlackFrame) {
    TColourBox box;
    TDialog d(ids::kTemplate);
    box.Attach(d, ids::Box);
    box.Move(0, 0, 30, 20);
    box.colour = kRed;
    TRecordingContext dc({0, 0, 30, 20});
    box.SetDrawContext(&dc);
    box.PaintControl();
    ASSERT_EQ(dc.ops.size(), 2u);
    EXPECT_EQ(dc.ops[0].kind, TDrawOp::Kind::FrameRect);
    EXPECT_EQ(dc.ops[0].rect, (TIntRect{0, 0, 30, 20}));
    EXPECT_EQ(dc.ops[0].colours.foreground, ColourBlack);
    EXPECT_EQ(dc.ops[0].state.rop, kRopCopyPen);
    EXPECT_EQ(dc.ops[1].kind, TDrawOp::Kind::FillRectColour);
    EXPECT_EQ(dc.ops[1].rect, (TIntRect{1, 1, 29, 19}));
    EXPECT_EQ(dc.ops[1].colour, kRed);
    EXPECT_EQ(dc.GetTextColour(), SystemDrawColours().foreground) << "the colours are put back";
}

}  // namespace
}  // namespace bw
