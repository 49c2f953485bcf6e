#include "tests/journeys/Journey.h"

#include <QDoubleSpinBox>
#include <QRadioButton>

#include "print/PrinterSettings.h"
#include "shell/ui/Application.h"

namespace bw::journey {
namespace {

class PageSetup : public Journey {
protected:
    // A field of the platform's page-setup dialog by the name it gives it.
    template <class W>
    static W* Field(QWidget& dialog, const char* name) {
        W* field = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
};

TEST_F(PageSetup, MarginsAndOrientationChosenInTheDialogAreKeptForTheNextStart) {
    Start();
    const TPrinterSettings& settings = App().PrinterSettings();
    ASSERT_EQ(settings.stored, 0);
    ASSERT_TRUE(settings.IsMetric());

    // The dialog opens in millimetres with the half-inch margins; the user types a top
    // margin that is not a whole tenth and turns the page.
    double shownTop = 0;
    WhenOpens([&](QWidget& dialog) {
        shownTop = Field<QDoubleSpinBox>(dialog, "topMargin")->value();
        Fill(*Field<QDoubleSpinBox>(dialog, "topMargin"), "12.34");
        Fill(*Field<QDoubleSpinBox>(dialog, "leftMargin"), "25");
        Press(Field<QRadioButton>(dialog, "landscape"));
        Press(dialog, "OK");
    });
    Menu({"File", "Page Setup..."});
    ASSERT_EQ(PendingWindows(), 0u);
    EXPECT_DOUBLE_EQ(shownTop, 12.7);

    // 12.34 mm is taken as 12.30 mm, which is 697 twips; 25 mm is 1417 twips.
    EXPECT_EQ(settings.stored, 1);
    EXPECT_EQ(settings.margins, (TIntRect{1417, 697, 720, 720}));
    EXPECT_EQ(settings.orientation, TPrinterSettings::kLandscape);

    Quit();
    Start();
    EXPECT_EQ(App().PrinterSettings().margins, (TIntRect{1417, 697, 720, 720}));
    EXPECT_EQ(App().PrinterSettings().orientation, TPrinterSettings::kLandscape);

    // Cancel leaves the settings as they were, whatever was typed.
    bool landscapeShown = false;
    WhenOpens([&](QWidget& dialog) {
        shownTop = Field<QDoubleSpinBox>(dialog, "topMargin")->value();
        landscapeShown = Field<QRadioButton>(dialog, "landscape")->isChecked();
        Fill(*Field<QDoubleSpinBox>(dialog, "topMargin"), "40");
        Press(dialog, "Cancel");
    });
    Menu({"File", "Page Setup..."});
    ASSERT_EQ(PendingWindows(), 0u);
    EXPECT_DOUBLE_EQ(shownTop, 12.3);
    EXPECT_TRUE(landscapeShown);
    EXPECT_EQ(App().PrinterSettings().margins, (TIntRect{1417, 697, 720, 720}));
}

}  // namespace
}  // namespace bw::journey
