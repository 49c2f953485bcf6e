// The Import Options dialog and the Import dialog, played headless by control id.
#include <gtest/gtest.h>

#include "exchange/cad/ImportDialogs.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/exchange/DxfImportFixture.h"

namespace bw::test {
namespace {

namespace ids = dlg::ImportOptions;

// Plays the import dialogs with scripts that stand in for the user; running a dialog gives 1 after
// OK and 0 after Cancel. The options dialog writes its controls straight into the shared
// TImportOptions, so a script can check a change before the dialog closes. TImportDialog works on
// parameters of its own instead. The constructor here sets DXF as the format, which is why the
// IGES test uses the plain fixture.
class ImportOptionsDialog : public DxfImportTest {
protected:
    ImportOptionsDialog() { SetImportFormat("DXF", ImportFormatKind::Dxf); }

    // Runs the dialog as the DXF reader does, with the script playing the user.
    int Run(std::function<void(TDialog&)> script, bool relabel = false, bool hide = false) {
        // The script has to be queued before the call, which returns only when the dialog has
        // ended. The text starts with a space because it is appended to "Import parameters for".
        hosts.QueueScript(std::move(script));
        return RunImportOptions(" DXF File.", relabel, hide);
    }
    // Gives the zero-based position of the first checked button in a run of consecutive control
    // ids, or -1 if none is checked. In the axis rows 0, 1 and 2 mean x, y and z, the same codes
    // as in xDir, yDir and zDir.
    static int Checked(TDialog& d, int first, int count) {
        for (int k = 0; k < count; ++k)
            if (d.Item(first + k).GetCheck()) return k;
        return -1;
    }
    TImportOptions& options = ImportOptions();
};

TEST_F(ImportOptionsDialog, OpensForDxfWithThePromptTheArcLengthAndNoIgesOptions) {
    EXPECT_EQ(Run([](TDialog& d) {
                  EXPECT_EQ(d.Item(ids::Prompt).GetText(), "Import parameters for DXF File.");
                  for (int id : {ids::IgesGroup, ids::ReverseU, ids::ReverseW, ids::SwapUW})
                      EXPECT_FALSE(d.Item(id).IsVisible()) << id;
                  for (int id : {ids::ArcLength, ids::ArcLabel}) EXPECT_TRUE(d.Item(id).IsEnabled()) << id;
                  EXPECT_EQ(d.Item(ids::ArcLength).GetText(), "0.002");
                  EXPECT_EQ(d.Item(ids::FirstLabel).GetText(), "&Forward:");
                  EXPECT_TRUE(d.Item(ids::ThirdLabel).IsVisible());
                  // The first configuration, Default - Narvelo: X from x, Y from z, Z from y.
                  EXPECT_EQ(d.Item(ids::ConfigurationName).GetText(), "Default - Narvelo");
                  EXPECT_EQ(Checked(d, ids::XFromX, 3), 0);
                  EXPECT_EQ(Checked(d, ids::YFromX, 3), 2);
                  EXPECT_EQ(Checked(d, ids::ZFromX, 3), 1);
                  // zPos is 0 in this configuration, the value with which MapZ keeps the sign, and
                  // it shows as ZMinus.
                  EXPECT_EQ(d.Item(ids::ZMinus).GetCheck(), 1);
                  EXPECT_EQ(Checked(d, ids::Millimetres, 5), 2);
                  d.UserOk();
              }),
              1);
}

TEST_F(DxfImportTest, ForIgesTheDialogShowsTheSurfaceOptionsAndNoArcLength) {
    // Has to be the first format set, since a later one would not be bound. The test makes no
    // binding itself; Binding(1) is there once the dialog has run.
    SetImportFormat("IGES", ImportFormatKind::Iges);
    hosts.QueueScript([](TDialog& d) {
        for (int id : {ids::IgesGroup, ids::ReverseU, ids::ReverseW, ids::SwapUW}) EXPECT_TRUE(d.Item(id).IsVisible()) << id;
        EXPECT_FALSE(d.Item(ids::ArcLength).IsEnabled());
        d.UserClick(ids::SwapUW);
        d.UserOk();
    });
    EXPECT_EQ(RunImportOptions(" IGES File.", false, false), 1);
    EXPECT_EQ(ImportOptions().GetConfiguration(1).swapUW, 1);
    EXPECT_EQ(ImportOptions().Binding(1).formatName, "IGES");
}

TEST_F(ImportOptionsDialog, RelabelsTheRowsAndHidesTheThird) {
    Run(
        [](TDialog& d) {
            EXPECT_EQ(d.Item(ids::FirstLabel).GetText(), "Right:");
            EXPECT_EQ(d.Item(ids::SecondLabel).GetText(), "Up:");
            EXPECT_EQ(d.Item(ids::ThirdLabel).GetText(), "Front:");
            // Hiding covers the whole third row, its sign and axis buttons included, while its
            // label text is still changed.
            for (int id : {ids::ThirdLabel, ids::ZPlus, ids::ZMinus, ids::ZFromX, ids::ZFromY, ids::ZFromZ})
                EXPECT_FALSE(d.Item(id).IsVisible()) << id;
            EXPECT_TRUE(d.Item(ids::SecondLabel).IsVisible());
        },
        true, true);
}

TEST_F(ImportOptionsDialog, AChosenAxisSwapsWithTheRowThatHadIt) {
    // Bound first and selected second, so that the dialog opens on configuration 2.
    options.BindCurrentFormat();
    options.SelectConfiguration(2);  // X from x, Y from y, Z from z
    Run([&](TDialog& d) {
        // The rows start as x, y, z. Row 1 takes y and row 2 gets the freed x, giving y, x, z; the
        // click on ZFromX then gives y, z, x. The three axes stay distinct throughout.
        d.UserClick(ids::XFromY);
        EXPECT_EQ(Checked(d, ids::XFromX, 3), 1);
        EXPECT_EQ(Checked(d, ids::YFromX, 3), 0);
        EXPECT_EQ(Checked(d, ids::ZFromX, 3), 2);
        d.UserClick(ids::ZFromX);  // row 3 takes x from row 2, which takes z
        EXPECT_EQ(Checked(d, ids::YFromX, 3), 2);
        d.UserClick(ids::YMinus);
        d.UserOk();
    });
    const TImportConfiguration c = options.GetConfiguration(2);
    EXPECT_EQ(c.xDir, 1);
    EXPECT_EQ(c.yDir, 2);
    EXPECT_EQ(c.zDir, 0);
    EXPECT_EQ(c.yPos, 0);
}

TEST_F(ImportOptionsDialog, TheArcLengthShowsInTheChosenUnitAndIsKeptInMetres) {
    Run([&](TDialog& d) {
        // A change of unit rewrites the shown text, 0.002 m as 2.000, and leaves the stored length
        // alone. The 5 typed next is taken as millimetres and stored at once, before OK.
        d.UserClick(ids::Millimetres);
        EXPECT_EQ(d.Item(ids::ArcLength).GetText(), "2.000");
        EXPECT_EQ(options.Current().arcRes, 0.002);
        d.UserSetText(ids::ArcLength, "5");
        EXPECT_DOUBLE_EQ(options.Current().arcRes, 0.005);
        d.UserOk();
    });
    EXPECT_EQ(options.GetConfiguration(1).units, 0);
}

TEST_F(ImportOptionsDialog, AddCopiesTheCurrentConfigurationAndDeleteKeepsTheDefault) {
    Run([&](TDialog& d) {
        // List positions count from 0 and configuration numbers from 1, so position 1 is
        // configuration 2.
        d.UserSelect(ids::Configurations, 1);
        EXPECT_EQ(d.Item(ids::ConfigurationName).GetText(), "Default - Braceworks");
        d.UserClick(ids::Add);
        ASSERT_EQ(options.GetConfigurationCount(), 3);
        EXPECT_EQ(options.GetConfiguration(3), options.GetConfiguration(2));
        EXPECT_EQ(d.FindControl(ids::Configurations)->curSel, 2);
        EXPECT_EQ(d.FindControl(ids::Configurations)->items.back(), "Default - Braceworks");
        EXPECT_EQ(options.CurrentNumber(), 3);
        d.UserSetText(ids::ConfigurationName, "Mine");
        EXPECT_EQ(d.FindControl(ids::Configurations)->items.back(), "Mine");

        d.UserSelect(ids::Configurations, 0);
        d.UserClick(ids::Delete);
        EXPECT_EQ(options.GetConfigurationCount(), 3);
        EXPECT_EQ(Messages(), std::vector<std::string>{"You cannot delete the default configuration."});
        EXPECT_EQ(platform.boxes.Shown().back().icon, plat::Icon::None);

        // "Mine" moves from number 3 to 2, so the selection stays at position 1 and shows the
        // entry that took the deleted one's place.
        d.UserSelect(ids::Configurations, 1);
        d.UserClick(ids::Delete);
        EXPECT_EQ(options.GetConfigurationCount(), 2);
        EXPECT_EQ(options.GetConfiguration(2).name, "Mine");
        EXPECT_EQ(d.FindControl(ids::Configurations)->curSel, 1);
        EXPECT_EQ(d.Item(ids::ConfigurationName).GetText(), "Mine");
        d.UserOk();
    });
    // The format follows the configuration shown.
    EXPECT_EQ(options.Binding(1).configuration, 2);
}

TEST_F(ImportOptionsDialog, EditsSurviveCancel) {
    EXPECT_EQ(Run([](TDialog& d) {
                  d.UserClick(ids::XFromZ);
                  d.UserClick(ids::Feet);
                  // Both clicks have already gone into the configuration, so Cancel affects no
                  // more than the return value.
                  d.UserCancel();
              }),
              0);
    EXPECT_EQ(options.GetConfiguration(1).xDir, 2);
    EXPECT_EQ(options.GetConfiguration(1).units, 3);
}

TEST_F(DxfImportTest, TheImportDialogMapsWithItsOwnParameters) {
    TImportDialog dialog;
    EXPECT_DOUBLE_EQ(dialog.MapX(1, 2, 3), 1);
    EXPECT_DOUBLE_EQ(dialog.MapY(1, 2, 3), 2);
    EXPECT_DOUBLE_EQ(dialog.MapZ(1, 2, 3), -3);
    // XFromZ also hands x to the Z row. In millimetres X is then 3000 / 1000 = 3 and Z is 1000 /
    // 1000 = 1, positive because ZMinus ends the negation that gave -3 above.
    hosts.QueueScript([](TDialog& d) {
        EXPECT_EQ(d.Item(ids::Prompt).GetText(), "Import parameters for a drawing.");
        d.UserClick(ids::XFromZ);
        d.UserClick(ids::Millimetres);
        d.UserClick(ids::ZMinus);
        d.UserOk();
    });
    ASSERT_EQ(dialog.RunImportDialog(" a drawing.", false, false), 1);
    EXPECT_EQ(dialog.parameters.units, 0);
    EXPECT_DOUBLE_EQ(dialog.MapX(1000, 2000, 3000), 3);
    EXPECT_DOUBLE_EQ(dialog.MapZ(1000, 2000, 3000), 1);
    TImportDialog copy;
    copy.CopyFrom(dialog);
    EXPECT_DOUBLE_EQ(copy.MapX(1000, 2000, 3000), 3);
}

}  // namespace
}  // namespace bw::test
