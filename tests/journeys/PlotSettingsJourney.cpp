// The Plot window's settings as a user reaches them after an analysis of the portal:
// View > Plot... with a refused range, then the overlay, its range, stations and thickness,
// Customize Plot... cancelled, Plot Colors... and the program-wide Preferences....
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QListWidget>
#include <filesystem>

#include "mechanics/results/ResultQuantities.h"
#include "plot/PlotState.h"
#include "plot/WindowState.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kPlotWindow = 5;
// One index serves three uses below: the overlay's component, the slot in OverlayRange and the
// quantity whose unit ResultValueFromUser converts.
constexpr int kPx = 1;

// Both tests start from StartAnalysed and then work through modal dialogs. A WhenOpens handler is
// registered before the Menu call that opens its dialog, since the handler is what answers and
// closes it.
class PlotSettingsJourney : public Journey {
protected:
    // The portal analysed, the Plot window active.
    void StartAnalysed() {
        const std::string copy = File("portal.bwd");
        // Without overwrite_existing, copy_file throws when a portal.bwd is already there.
        std::filesystem::copy_file(ExamplesFolder() + "/portal.bwd", copy,
                                   std::filesystem::copy_options::overwrite_existing);
        Start(copy);
        WhenOpens([this](QWidget& d) { Press(d, "OK"); });
        Menu({"Analyze", "Analyse..."});
        ASSERT_TRUE(WaitUntil([this] { return Document().Results().ResultsUsable({0, 0, 1}); }));
        Menu({"Window", "5 Plot"});
    }
    // Presses without looking at the state first. A radio button ends up checked either way, but a
    // check box that was already on would be switched off and fail the expectation, so a check box
    // passed here has to start off.
    void Check(QWidget& dialog, int id) {
        auto* button = qobject_cast<QAbstractButton*>(Control(dialog, id));
        ASSERT_NE(button, nullptr) << id;
        Press(button);
        EXPECT_TRUE(button->isChecked()) << id;
    }
};

TEST_F(PlotSettingsJourney, PlotDialogRefusesARangeOfZeroThenSetsTheOverlay) {
    StartAnalysed();
    const TPlotState& plot = Windows().PlotState();
    QString said;
    WhenOpens([this, &said](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Plot");
        Keep(Picture(d), "plot-dialog");
        Choose(d, dlg::Plot::Overlay, "Axial Px'");
        Check(d, dlg::Plot::PrecisionHighest);
        Check(d, dlg::Plot::Thickness4);
        // A colour scale that ends at zero is refused with its message and the dialog
        // stays. Each press runs from the event loop, where the next modal window is seen.
        Fill(*Control(d, dlg::Plot::Largest), "0");
        // The dialog is used again from later timer callbacks. The QPointer becomes null if it has
        // been destroyed by then, where a plain reference would dangle.
        QPointer<QWidget> dialog(&d);
        WhenOpens([this, &said, dialog](QWidget& box) {
            // The texts of all the box's labels are joined, so the check further down need not
            // know which label holds the message.
            for (QLabel* label : box.findChildren<QLabel*>()) said += label->text();
            Press(box, "OK");
            // Queued, so that this handler returns and the message box can close before the dialog
            // beneath it is filled in again.
            QTimer::singleShot(0, [this, dialog] {
                ASSERT_TRUE(dialog && dialog->isVisible()) << "the refused range keeps the dialog open";
                Fill(*Control(*dialog, dlg::Plot::Largest), "40");
                Press(*dialog, "OK");
            });
        });
        // The first OK, with 0 still in the field. It runs after this handler has returned, and by
        // then the handler for the message box is registered.
        QTimer::singleShot(0, [this, dialog] {
            if (dialog) Press(*dialog, "OK");
        });
    });
    Menu({"View", "Plot..."});
    // The second OK comes from a timer, not from a WhenOpens handler, so the wait also asks that
    // no modal window is left open.
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(said.contains("The largest value of the overlay colour scale must be greater than 0"))
        << said.toStdString();
    EXPECT_EQ(plot.Overlay.Component(), kPx);
    // The field takes the user's units and the state holds the program's, so the expected value is
    // 40 converted.
    EXPECT_DOUBLE_EQ(plot.OverlayRange[kPx], ResultValueFromUser(kPx, 40.0));
    // The radio buttons are stored as numbers: PrecisionHighest as 27, Thickness4 as 4.
    EXPECT_EQ(plot.PlotPrecision, 27);
    EXPECT_EQ(plot.PlotLineThickness, 4);
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

TEST_F(PlotSettingsJourney, CustomizeCancelledPlotColorsAndPreferencesFromTheirMenus) {
    StartAnalysed();
    TPlotState& plot = Windows().PlotState();
    // A copy, whereas plot refers to the live state; comparing the two after Cancel shows whether
    // a pressed box got through.
    const TPlotDefinitions before = plot.Definitions;
    WhenOpens([this](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Customize Plot");
        Keep(Picture(d), "customize-plot-dialog");
        Check(d, dlg::CustomizePlot::ShearY);
        Check(d, dlg::CustomizePlot::DeflectionY);
        auto* dz = qobject_cast<QAbstractButton*>(Control(d, dlg::CustomizePlot::DeflectionZ));
        ASSERT_NE(dz, nullptr);
        EXPECT_TRUE(dz->isChecked()) << "dz' follows dy' over the frame";
        Press(d, "Cancel");
    });
    Menu({"View", "Customize Plot..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    // Components count from 1, so the last one is kPlotComponentCount itself.
    for (int c = 1; c <= kPlotComponentCount; ++c)
        EXPECT_EQ(plot.Definitions.GetFlag(1, c, true), before.GetFlag(1, c, true)) << c;

    // Set only inside the handler, so it stays false if the picker never opens, has no such list
    // or lists another number of names.
    bool listed = false;
    WhenOpens([&](QWidget& d) {
        auto* names = qobject_cast<QListWidget*>(Control(d, dlg::ColourPicker::Names));
        listed = names && names->count() == 25;
        Press(d, "OK");
    });
    Menu({"View", "Plot Colors..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(listed) << "the picker lists the 25 diagrams";

    // The change to 1 below proves something only if the preference starts at 0, which is also the
    // value put back at the end.
    ASSERT_EQ(ResultDisplayPreferences().tensionPositive, 0);
    WhenOpens([this](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Preferences");
        Keep(Picture(d), "preferences-dialog");
        Check(d, dlg::Preferences::TensionPositive);
        Check(d, dlg::Preferences::Lines);
        Press(d, "OK");
    });
    Menu({"View", "Preferences..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(ResultDisplayPreferences().tensionPositive, 1);
    EXPECT_EQ(plot.DiagramFill, 0);
    // Back as they were, for the journeys after this one.
    WhenOpens([this](QWidget& d) {
        Check(d, dlg::Preferences::TensionNegative);
        Check(d, dlg::Preferences::Filled);
        Press(d, "OK");
    });
    Menu({"View", "Preferences..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(ResultDisplayPreferences().tensionPositive, 0);
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
