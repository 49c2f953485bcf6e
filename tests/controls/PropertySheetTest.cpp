#include "controls/PropertySheet.h"

#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using PropertySheets = test::ControlsTest;

// A page on the Get Text template (label 707, edit 706, OK 1, Cancel 2).
class NamePage : public TPropertyPage {
public:
    NamePage() : TPropertyPage(705) {}
    bool ApplyPage(int save) override {
        ++applies;
        lastSave = save;
        return allowLeave;
    }
    void ReloadPage() override {
        ++reloads;
        name = "reloaded";
    }
    void DoDataExchange(TDataExchange& dx) override { DDX_Text(dx, 706, name); }
    std::string name = "first";
    bool allowLeave = true;
    int applies = 0, reloads = 0, lastSave = 0;
};

TEST_F(PropertySheets, SwitchingAsksThePageAndReloadsOnReturn) {
    NamePage one, two;
    TPropertySheet sheet("Members");
    ASSERT_TRUE(sheet.AddPage(&one));
    ASSERT_TRUE(sheet.AddPage(&two));
    EXPECT_FALSE(sheet.AddPage(nullptr));
    EXPECT_EQ(two.Index(), 2);
    EXPECT_EQ(sheet.GetPage(2), &two);
    sheet.Start();
    EXPECT_EQ(sheet.ActivePage(), 1);
    EXPECT_EQ(one.reloads, 0);  // the first activation only fills

    one.allowLeave = false;
    EXPECT_FALSE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.ActivePage(), 1);
    EXPECT_EQ(one.applies, 1);
    EXPECT_EQ(one.lastSave, 1);

    one.allowLeave = true;
    one.Item(706).SetText("typed");
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_EQ(one.name, "typed");  // the controls were read before ApplyPage
    EXPECT_EQ(two.reloads, 0);
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(one.reloads, 1);
    EXPECT_EQ(one.Item(706).GetText(), "reloaded");  // refilled after ReloadPage
}

TEST_F(PropertySheets, OkAsksThePageShownAndPagesHideTheirOwnButtons) {
    NamePage page;
    TPropertySheet sheet;
    sheet.AddPage(&page);
    hosts.QueueSheetScript([&](TPropertySheet& s) {
        EXPECT_FALSE(page.Item(kIdOk).IsVisible());
        EXPECT_FALSE(page.Item(kIdCancel).IsVisible());
        EXPECT_FALSE(page.Item(kIdOk).IsEnabled());
        page.allowLeave = false;
        EXPECT_FALSE(s.PressOk());
        EXPECT_FALSE(s.IsEnded());
        page.allowLeave = true;
        EXPECT_TRUE(s.PressOk());
    });
    EXPECT_TRUE(sheet.RunModal());
    hosts.QueueSheetScript([](TPropertySheet& s) { s.PressCancel(); });
    EXPECT_FALSE(sheet.RunModal());
}

TEST_F(PropertySheets, PageRunAloneTakesItsCaptionAndIsTrueOnlyForOk) {
    NamePage page;
    page.SetCaption("Member Name");
    std::string sheetCaption;
    hosts.QueueSheetScript([&](TPropertySheet& s) {
        sheetCaption = s.Caption();
        EXPECT_EQ(page.RunningAlone(), 1);
        s.PressOk();
    });
    EXPECT_TRUE(page.RunModal());
    EXPECT_EQ(sheetCaption, "Member Name");
    EXPECT_EQ(page.RunningAlone(), 0);
    EXPECT_EQ(page.Sheet(), nullptr);  // the sheet lived only for the call
    EXPECT_EQ(page.Index(), 0);

    NamePage other;
    hosts.QueueSheetScript([](TPropertySheet& s) { s.PressCancel(); });
    EXPECT_FALSE(other.RunModal());
}

TEST_F(PropertySheets, PagesOutliveTheirSheetAndRemoveRenumbers) {
    NamePage a, b, c;
    {
        TPropertySheet sheet;
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        sheet.AddPage(&c);
        sheet.RemovePage(1);
        EXPECT_EQ(a.Sheet(), nullptr);
        EXPECT_EQ(a.Index(), 0);
        EXPECT_EQ(c.Index(), 2);
        EXPECT_EQ(sheet.GetPage(1), &b);
    }
    EXPECT_EQ(b.Sheet(), nullptr);
    EXPECT_EQ(b.Index(), 0);
    EXPECT_EQ(c.Sheet(), nullptr);
}

}  // namespace
}  // namespace bw
