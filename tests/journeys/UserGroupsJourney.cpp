// A user group made, used and taken back as a user does: three members selected by
// number, Add Group from the Frame window's right-button menu with a name and a colour
// picked in the colour dialog, Select > Group choosing exactly those three, one member
// taken out from the Select menu's Groups, both edits undone (and the group redone), and
// the model saved, closed and opened again with the group as it was left.
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <set>

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kFrameKind = 1, kFrameSet = 1;

class UserGroupsJourney : public Journey {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    std::set<int> Selected() const {
        std::set<int> members;
        for (int m = 1; m <= Model().Members.Count(); ++m)
            if (TModelSelection(Model()).IsMemberInSet(m, kFrameSet)) members.insert(m);
        return members;
    }
    std::set<int> InGroup(int g) const {
        std::set<int> members;
        for (int m = 1; m <= Model().Members.Count(); ++m)
            if (Model().Members.At(m).GroupNumber == g) members.insert(m);
        return members;
    }
    void SelectMembers(const QString& numbers) {
        WhenOpens([this, numbers](QWidget& d) {
            Fill(*Control(d, dlg::SelectNumber::Numbers), numbers);
            Press(d, "OK");
        });
        Menu({"Edit", "Select", "Member..."});
    }
    // Edit > Select > Group... and the group's entry of its list.
    void SelectGroup(const QString& name) {
        WhenOpens([this, name](QWidget& d) {
            auto* list = qobject_cast<QListWidget*>(Control(d, dlg::GeneralSelection::Single));
            ASSERT_NE(list, nullptr);
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            Click(*list->viewport(), list->visualItemRect(found.front()).center());
            Press(d, "OK");
        });
        Menu({"Edit", "Select", "Group..."});
    }
};

TEST_F(UserGroupsJourney, AGroupMadeUsedUndoneAndKeptInTheFile) {
    const std::string path = Sample("building.bwd");
    Start(path);
    ASSERT_EQ(Model().Groups.Count(), 0);
    SelectMembers("1-3");
    ASSERT_EQ(Selected(), (std::set<int>{1, 2, 3}));

    // The Groups dialog opens on the new group; the swatch opens the colour dialog.
    const QColor picked(0xC0, 0x20, 0x20);
    WhenOpens([&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Groups");
        auto* list = qobject_cast<QListWidget*>(Control(d, dlg::Groups::List));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentRow(), 0);
        QWidget* name = Control(d, dlg::Groups::Name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(name)->text(), "Group1");
        Fill(*name, "Roof beams");
        EXPECT_EQ(list->item(0)->text(), "Roof beams");
        WhenOpens([&](QWidget& c) {
            auto* colours = qobject_cast<QColorDialog*>(&c);
            ASSERT_NE(colours, nullptr);
            QLineEdit* html = nullptr;
            for (QLineEdit* e : c.findChildren<QLineEdit*>())
                if (e->isVisible() && e->text().startsWith('#')) html = e;
            ASSERT_NE(html, nullptr);
            Fill(*html, picked.name());
            Press(c, "OK");
        });
        QWidget* swatch = Control(d, dlg::Groups::Swatch);
        ASSERT_NE(swatch, nullptr);
        // The swatch opens the colour dialog as the button goes down: the click comes from
        // the event loop, where that dialog is answered, and OK follows it.
        QPointer<QWidget> groups(&d);
        QTimer::singleShot(0, [this, groups, swatch] {
            Click(*swatch, swatch->rect().center());
            Settle(50);
            if (!groups) return;
            Keep(groups->grab().toImage(), "groups-dialog");
            Press(*groups, "OK");
        });
    });
    ContextMenu(View(kFrameKind), {20, 20}, {"Groups", "Add Group..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_EQ(Model().Groups.Count(), 1);
    EXPECT_EQ(Model().Groups.At(1).Name, "Roof beams");
    const TColour colour = Model().Groups.At(1).Colour;
    EXPECT_EQ(QColor(colour.red >> 8, colour.green >> 8, colour.blue >> 8), picked);
    EXPECT_EQ(InGroup(1), (std::set<int>{1, 2, 3}));

    // Select > Group... selects exactly the group's members, whatever was selected.
    Menu({"Edit", "Select", "All"});
    ASSERT_GT(Selected().size(), 3u);
    SelectGroup("Roof beams");
    EXPECT_EQ(Selected(), (std::set<int>{1, 2, 3}));

    SelectMembers("2");
    Menu({"Edit", "Select", "Groups", "Remove From Group"});
    EXPECT_EQ(InGroup(1), (std::set<int>{1, 3}));

    Menu({"Edit", "Undo (Remove From Group)"});
    EXPECT_EQ(InGroup(1), (std::set<int>{1, 2, 3}));
    Menu({"Edit", "Undo (Add Group)"});
    EXPECT_EQ(Model().Groups.Count(), 0);
    Menu({"Edit", "Redo (Add Group)"});
    ASSERT_EQ(Model().Groups.Count(), 1);
    EXPECT_EQ(InGroup(1), (std::set<int>{1, 2, 3}));

    Menu({"File", "Save"});
    Settle(100);
    Menu({"File", "Close"});
    EXPECT_EQ(Model().Groups.Count(), 0);
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
    ASSERT_EQ(Model().Groups.Count(), 1);
    EXPECT_EQ(Model().Groups.At(1).Name, "Roof beams");
    EXPECT_EQ(Model().Groups.At(1).Colour, colour);
    EXPECT_EQ(InGroup(1), (std::set<int>{1, 2, 3}));
    SelectGroup("Roof beams");
    EXPECT_EQ(Selected(), (std::set<int>{1, 2, 3}));
}

}  // namespace
}  // namespace bw::journey
