// The Render and Symbol Display dialogs as windows: their groups laid out without
// overlaps or cut texts, and the widgets following the dialogs' rules.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ui/LayoutCheck.h"
#include "tests/controls/ui/QtFixture.h"
#include "views/DisplayDialogs.h"

namespace bw {
namespace {

class DisplayDialogWindows : public test::QtControlsTest {
protected:
    // The window's panel, once its layout is checked and its picture taken.
    static ui::TDialogPanel& LaidOutPanel(QDialog& window, const QString& shot) {
        // The downcast is unchecked, so the helper may be given only windows that are
        // TDialogWindow objects.
        ui::TDialogPanel& panel = *static_cast<ui::TDialogWindow&>(window).Panel();
        test::CheckLayout(panel, *panel.Dialog());
        Shot(window, shot);
        return panel;
    }
};

TEST_F(DisplayDialogWindows, RenderIsLaidOutAndItsFieldsFollowTheRenderBox) {
    TRenderSettings settings;
    // The handler is registered before the dialog runs, because RunRenderDialog returns only once
    // the window is closed; the OK click at the handler's end closes it.
    OnModal([](QDialog& w) {
        ui::TDialogPanel& panel = DisplayDialogWindows::LaidOutPanel(w, "301-render");
        auto* scale = qobject_cast<QLineEdit*>(panel.Control(dlg::Render::SectionScale));
        ASSERT_NE(scale, nullptr);
        // The section scale depends on rendering members: the field starts disabled with 1.0 in it
        // and is enabled by the click on that box.
        EXPECT_FALSE(scale->isEnabled());
        EXPECT_EQ(scale->text(), "1.0");
        qobject_cast<QCheckBox*>(panel.Control(dlg::Render::RenderMembers))->click();
        EXPECT_TRUE(scale->isEnabled());
        qobject_cast<QPushButton*>(panel.Control(kIdOk))->click();
    });
    EXPECT_TRUE(RunRenderDialog(settings, false));
    EXPECT_EQ(settings.RenderMembers, 1);
}

TEST_F(DisplayDialogWindows, SymbolDisplayShowsItsGroupsWithoutTheGroupsBox) {
    TDisplayFlags flags;
    OnModal([](QDialog& w) {
        ui::TDialogPanel& panel = DisplayDialogWindows::LaidOutPanel(w, "291-symbol-display");
        EXPECT_FALSE(panel.Control(dlg::SymbolDisplay::Groups)->isVisible());
        // The search also finds hidden boxes, so only those on show must have a title.
        for (QGroupBox* box : w.findChildren<QGroupBox*>())
            if (box->isVisible()) {
                EXPECT_FALSE(box->title().isEmpty());
            }
        // The flag starts off, so one click turns it on, and the OK that follows writes 1 back to
        // flags.
        qobject_cast<QCheckBox*>(panel.Control(dlg::SymbolDisplay::JointNumbers))->click();
        qobject_cast<QPushButton*>(panel.Control(kIdOk))->click();
    });
    EXPECT_TRUE(RunSymbolDisplayDialog(flags));
    EXPECT_EQ(flags.jointNumbers, 1);
}

}  // namespace
}  // namespace bw
