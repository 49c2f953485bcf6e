#include "controls/SelectionDialogs.h"

#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using SelectionDialogs = test::ControlsTest;

class FixedSelection : public TGeneralSelectionDialog {
public:
    FixedSelection(int* result, std::vector<std::string> items, int mode = 0, int preselect = 0)
        : TGeneralSelectionDialog(result, "Pick a case", mode), items_(std::move(items)), preselect_(preselect) {}
    void FillList() override {
        TListBox list = GetList();
        for (const auto& t : items_) list.Add(t);
        if (preselect_) list.SetCurSel(preselect_);
    }
    int GetListId() override { return kSingleListId; }

private:
    std::vector<std::string> items_;
    int preselect_;
};

TEST_F(SelectionDialogs, EmptyListRefusesOkAndCancelCloses) {
    int result = 9;
    FixedSelection d(&result, {});
    EXPECT_EQ(result, 0);  // the constructor clears the caller's result
    ASSERT_TRUE(d.Open());
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_EQ(result, 0);
    d.UserCancel();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Result(), kIdCancel);
    EXPECT_EQ(result, 0);
}

TEST_F(SelectionDialogs, OpensWithCaptionListShownAndFirstItemPreselected) {
    int result = 0;
    FixedSelection d(&result, {"Dead", "Live", "Wind"});
    hosts.QueueScript([](TDialog& dialog) {
        EXPECT_EQ(dialog.Caption(), "Pick a case");
        EXPECT_TRUE(dialog.Item(kSingleListId).IsVisible());
        EXPECT_FALSE(dialog.Item(kMultiListId).IsVisible());
        EXPECT_FALSE(dialog.Item(kSelectStaticId).IsVisible());
        EXPECT_EQ(dialog.Item(kIdOk).GetText(), "OK");
        EXPECT_EQ(TListBox(dialog, kSingleListId).GetCurSel(), 1);
        dialog.UserSelect(kSingleListId, 2);  // 0-based: "Wind"
        dialog.UserOk();
    });
    EXPECT_TRUE(d.RunModal());
    EXPECT_EQ(result, 3);
    EXPECT_EQ(d.GetMainControlId(), kSingleListId);
}

TEST_F(SelectionDialogs, KeepsAPreselectionAndDeleteModeRenamesOk) {
    int result = 0;
    FixedSelection d(&result, {"a", "b", "c"}, 1, 2);
    ASSERT_TRUE(d.Open());
    EXPECT_EQ(d.Item(kIdOk).GetText(), "Delete");
    EXPECT_EQ(TListBox(d, kSingleListId).GetCurSel(), 2);
    d.UserOk();
    EXPECT_EQ(result, 2);
}

TEST_F(SelectionDialogs, DualOptionReturnsTheCheckedOption) {
    int result = 1;
    TDualOptionDialog keep("Releases", &result);
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Caption(), "Releases");
        EXPECT_EQ(d.Item(kFirstOptionId).GetCheck(), 1);
        EXPECT_EQ(d.Item(kSecondOptionId).GetCheck(), 0);
        d.UserOk();
    });
    EXPECT_TRUE(keep.RunModal());
    EXPECT_EQ(result, 1);

    TDualOptionDialog change("Releases", &result);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(kSecondOptionId);
        d.UserOk();
    });
    EXPECT_TRUE(change.RunModal());
    EXPECT_EQ(result, 0);

    result = 0;
    TDualOptionDialog cancelled("Releases", &result);
    hosts.QueueScript([](TDialog& d) {
        d.UserClick(kFirstOptionId);
        d.UserCancel();
    });
    EXPECT_FALSE(cancelled.RunModal());
    EXPECT_EQ(result, 0);  // Cancel leaves the caller's variable alone
}

class MenuSource : public TItemSource {
public:
    explicit MenuSource(std::vector<TItemEntry> entries) : entries_(std::move(entries)) {}
    int GetCount() override { return static_cast<int>(entries_.size()); }
    int GetEntry(int i, TItemEntry& entry) override {
        if (i < 1 || i > GetCount() || entries_[i - 1].text == "unreadable") return 0;
        entry = entries_[i - 1];
        return 1;
    }
    void Choose(int i) override { chosen.push_back(i); }
    std::vector<int> chosen;

private:
    std::vector<TItemEntry> entries_;
};

TEST_F(SelectionDialogs, ItemSourceChoosesTextEntriesOnly) {
    MenuSource source({{0, "Alpha", {}}, {1, "", {}}, {0, "Beta", {}}});
    int result = 0;
    TItemSourceDialog d(&source, &result, "Time History");
    ASSERT_TRUE(d.Open());
    TListBox list(d, kSingleListId);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(2), "-");
    d.UserSelect(kSingleListId, 1);  // the separator
    d.UserOk();
    EXPECT_FALSE(d.IsEnded());
    EXPECT_TRUE(source.chosen.empty());
    d.UserSelect(kSingleListId, 2);  // "Beta"
    d.UserOk();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Result(), kIdOk);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(source.chosen, std::vector<int>{3});
}

TEST_F(SelectionDialogs, ItemSourceOkWithoutSelectionCancels) {
    MenuSource source({});
    int result = 0;
    TItemSourceDialog d(&source, &result, "Time History");
    ASSERT_TRUE(d.Open());
    d.UserOk();
    EXPECT_TRUE(d.IsEnded());
    EXPECT_EQ(d.Result(), kIdCancel);
    EXPECT_TRUE(source.chosen.empty());
}

TEST_F(SelectionDialogs, ItemSourceChoosesTheEntryBehindAnUnreadableOne) {
    MenuSource source({{0, "unreadable", {}}, {0, "Gamma", {}}});
    int result = 0;
    TItemSourceDialog d(&source, &result, "Time History");
    ASSERT_TRUE(d.Open());
    ASSERT_EQ(TListBox(d, kSingleListId).GetCount(), 1);
    d.UserSelect(kSingleListId, 0);
    d.UserOk();
    EXPECT_EQ(source.chosen, std::vector<int>{2});
}

}  // namespace
}  // namespace bw
