// The Design menu as a user meets it: the portal's beam grouped into a design member, the
// code chosen from the Code submenu (the offer to save the modified model answered),
// the commands that code offers, and the frame type and allowable stress dialogs and a
// column's Design Details opened by their accelerators, each OK one undo step that Undo
// takes back and each Cancel none; Capacity Factors... too, whose factors live in the
// checker beside the model and come back with Undo and go again with Redo.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

#include "design/DesignCode.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "dialogs/EditSelection.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

class DesignMenuJourney : public PortalJourney {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    std::string UndoText() const { return Document().UndoStack().UndoMenuText(); }
    // The Design menu's items that are offered now, as the user sees them when it opens.
    QStringList OfferedItems() {
        Menu({"Design"});
        QStringList items;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->menu() && a->isEnabled()) items << ItemText(a->text());
        Key(Qt::Key_Escape);
        Settle();
        return items;
    }
};

TEST_F(DesignMenuJourney, TheCodeChoosesTheCommandsAndTheFrameTypeIsOneUndoStep) {
    Start();
    GeneratePortal();
    GiveSections();
    GroupBeam();
    ASSERT_EQ(Model().DesignMembers.Count(), 1);

    // The allowable-stress code ASD: Allowable Stress is offered, Capacity Factors not.
    ChooseCode("ASD");
    EXPECT_EQ(GetDesignCode(Model()), DesignCode::ASD);
    QStringList offered = OfferedItems();
    EXPECT_TRUE(offered.contains("Allowable Stress...")) << offered.join(", ").toStdString();
    EXPECT_FALSE(offered.contains("Capacity Factors..."));
    EXPECT_TRUE(offered.contains("Frame Type..."));
    EXPECT_FALSE(offered.contains("Design Details...")) << "the whole beam is selected";

    // Allowable Stress... by its accelerators, then Cancel: no step is left.
    const std::string before = UndoText();
    WhenOpens([this](QWidget& dialog) { Press(dialog, "Cancel"); });
    Menu({"Design", "Allowable Stress..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(UndoText(), before);

    // Frame Type...: Braced Frame and OK is one step named after the command.
    ASSERT_EQ(Model().DesignData.Settings.FrameType, 1);
    WhenOpens([this](QWidget& dialog) {
        Press(qobject_cast<QRadioButton*>(Control(dialog, dlg::FrameType::Braced)));
        Press(dialog, "OK");
    });
    Menu({"Design", "Frame Type..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(Model().DesignData.Settings.FrameType, 2);
    EXPECT_NE(UndoText().find("Design Frame Type"), std::string::npos) << UndoText();
    Menu({"Edit", "Undo (Design Frame Type)"});
    Settle();
    EXPECT_EQ(Model().DesignData.Settings.FrameType, 1);

    // One column picked: Design Details... opens its property sheet; Cancel leaves no step.
    Click(View(1), OnScreen(1, {0.0, portal.height / 2, 0.0}));
    Settle();
    ASSERT_EQ(FrameCount(Model().Members.SetCounts), 1);
    const std::string beforeSheet = UndoText();
    QString sheetTitle;
    WhenOpens([&](QWidget& sheet) {
        sheetTitle = sheet.windowTitle();
        Press(sheet, "Cancel");
    });
    Menu({"Design", "Design Details..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(sheetTitle.contains("Properties")) << sheetTitle.toStdString();
    EXPECT_EQ(UndoText(), beforeSheet);

    // Back to AS4100: Capacity Factors is offered and Allowable Stress no longer.
    ChooseCode("AS4100");
    EXPECT_EQ(GetDesignCode(Model()), DesignCode::AS4100);
    offered = OfferedItems();
    EXPECT_TRUE(offered.contains("Capacity Factors...")) << offered.join(", ").toStdString();
    EXPECT_FALSE(offered.contains("Allowable Stress..."));

    // Capacity Factors...: the first kind's factor typed as 0.8 and OK is one step; Undo
    // puts 0.9 back and Redo 0.8 again.
    auto factor = [this] {
        return dynamic_cast<TAS4100Checker&>(Document().CodeCheckers().For(DesignCode::AS4100)).CapacityFactor(1);
    };
    ASSERT_DOUBLE_EQ(factor(), 0.9);
    WhenOpens([this](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableView*>();
        ASSERT_NE(grid, nullptr) << "the factors are in a grid";
        // One row a check kind, its name then its factor.
        DoubleClick(*grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        Type("0.8");
        Key(Qt::Key_Return);
        Press(dialog, "OK");
    });
    Menu({"Design", "Capacity Factors..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_DOUBLE_EQ(factor(), 0.8);
    ASSERT_NE(UndoText().find("Design Capacity Factors"), std::string::npos) << UndoText();
    Menu({"Edit", "Undo (Design Capacity Factors)"});
    Settle();
    EXPECT_DOUBLE_EQ(factor(), 0.9) << "Undo puts the factor back";
    Menu({"Edit", "Redo (Design Capacity Factors)"});
    Settle();
    EXPECT_DOUBLE_EQ(factor(), 0.8) << "Redo takes it again";
}

}  // namespace
}  // namespace bw::journey
