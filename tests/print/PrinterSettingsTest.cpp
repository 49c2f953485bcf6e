// The printer settings: their defaults, the "Settings\Printer" values and the page-setup
// dialog's record in both directions.
#include <gtest/gtest.h>

#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/Units.h"
#include "platform/Printing.h"
#include "print/PrinterSettings.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Checks the printer settings from three sides: the defaults, the round trip through a settings
// file, and the exchange with the page-setup dialog. A temporary settings file and a fake
// page-setup service stand in for the user's settings and a real printer. The fake records what it
// is shown and what is selected on it, so the tests can compare those records with the settings,
// whose lengths are in twips.
TEST(PrinterSettings, TheDefaultsFollowTheMeasurementSystem) {
    const TPrinterSettings metric = DefaultPrinterSettings(true);
    // 210 x 297 mm at 1440 twips to the inch, as the printer settings keep them.
    EXPECT_EQ(metric.PaperWidth(), 11904);
    // 297 mm is 16837.8 twips exactly, so the default lies slightly below the 16838 that a
    // confirmed 29700 gives further down.
    EXPECT_EQ(metric.PaperHeight(), 16836);
    const TPrinterSettings letter = DefaultPrinterSettings(false);
    EXPECT_EQ(letter.PaperWidth(), 8.5 * 1440);
    EXPECT_EQ(letter.PaperHeight(), 11 * 1440);
    for (const TPrinterSettings& s : {metric, letter}) {
        EXPECT_EQ(s.margins, (TIntRect{720, 720, 720, 720}));
        EXPECT_EQ(s.orientation, TPrinterSettings::kPortrait);
        EXPECT_EQ(s.font.pointSize, 8);
    }
}

// Differs from every value the tests store or confirm, so finding it in a record shows that the
// printer's value was left alone.
constexpr int kPrintersOwn = 99;

// A printer that has every field, and what was selected on it and shown in its dialog.
class FakePageSetup : public plat::PageSetupService {
public:
    bool PrinterDefaults(plat::PageSetupRecord& record) override {
        if (!hasPrinter) return false;
        for (auto* f : {&record.colour, &record.paperType, &record.orientation, &record.copies, &record.quality})
            *f = {true, kPrintersOwn};
        return true;
    }
    bool Run(plat::PageSetupRecord& record) override {
        // Recorded before the answer is looked at, so a cancelled dialog leaves its record too.
        shown.push_back(record);
        if (!answer) return false;
        record = *answer;
        return true;
    }
    void SelectPrinter(const plat::PageSetupRecord& record) override { selected.push_back(record); }

    bool hasPrinter = true;
    // Null acts as Cancel. The record is not owned and has to live until Run has copied it.
    const plat::PageSetupRecord* answer = nullptr;
    std::vector<plat::PageSetupRecord> shown;
    std::vector<plat::PageSetupRecord> selected;
};

class PrinterSettingsStore : public ::testing::Test {
protected:
    test::TempDir dir;
    // Declared after dir because it needs the path, and so also destroyed before the directory
    // goes.
    ScopedSettingsFile scope{dir.File("settings.conf")};
    FakePageSetup printer;
    plat::ScopedService<plat::PageSetupService> printerScope{printer};
};

TEST_F(PrinterSettingsStore, ARoundTripKeepsEveryValueAndMendsATinyFont) {
    TPrinterSettings saved;
    saved.stored = 1;
    saved.metric = 0;
    saved.page = {0, 0, 12240, 20160};
    saved.margins = {1000, 700, 1100, 800};
    saved.font.pointSize = 4;
    saved.font.logFont.SetFaceName("Courier New");
    saved.paperType = 70;
    saved.orientation = 2;
    saved.copies = 3;
    saved.quality = -2;
    saved.colour = 1;
    saved.Save();

    TPrinterSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.font.pointSize, 8);
    EXPECT_EQ(loaded.font.logFont.FaceName(), "Courier New");
    TPrinterSettings expected = saved;
    // The font size was mended from 4 to 8, so the font is checked by itself and taken over here;
    // the comparison then covers all the other fields.
    expected.font = loaded.font;
    EXPECT_EQ(loaded, expected);

    // A stored set goes to the printer, but a paper code the printer does not know stays out.
    ASSERT_EQ(printer.selected.size(), 1u);
    const plat::PageSetupRecord& sent = printer.selected[0];
    // The fake offered a paper type with has set, so applying the settings must have cleared it.
    EXPECT_FALSE(sent.paperType.has);
    EXPECT_EQ(loaded.paperType, 70);
    EXPECT_TRUE(sent.orientation.has);
    EXPECT_EQ(sent.orientation.value, 2);
    EXPECT_EQ(sent.copies.value, 3);
    EXPECT_EQ(sent.quality.value, -2);
    EXPECT_EQ(sent.colour.value, 1);
    EXPECT_FALSE(sent.metric);
    // For example, 1000 twips are 694.4 thousandths, sent as 690, and 700 are 486.1, sent as 490.
    EXPECT_EQ(sent.margins, (plat::PrintRect{690, 490, 760, 560}));  // thousandths of an inch, to tens
}

TEST_F(PrinterSettingsStore, WithoutAStoredSetTheDefaultsStandAndNothingGoesToThePrinter) {
    const std::string section = PrinterSettingsSection();
    WriteProfileInteger(section, "Stored", 0);
    WriteProfileRect(section, "Margins", {1, 2, 3, 4});
    TPrinterSettings loaded;
    // Neither these margins nor the ones in the file may survive, which shows that Load itself
    // puts the defaults in.
    loaded.margins = {9, 9, 9, 9};
    loaded.Load();
    EXPECT_EQ(loaded.stored, 0);
    EXPECT_EQ(loaded.margins, (TIntRect{720, 720, 720, 720}));
    EXPECT_TRUE(printer.selected.empty());
}

TEST_F(PrinterSettingsStore, PageSetupOpensInTheUnitsOfTheUnitSetAndTakesWhatWasConfirmed) {
    // The unit set outlives the settings object, so it is put back once the dialog has run.
    const int savedSet = GetUnitSet();
    SelectUnitSetBySystem(1);
    TPrinterSettings settings;
    settings.SetDefaults();
    ASSERT_TRUE(settings.IsMetric());

    plat::PageSetupRecord confirmed;
    confirmed.metric = true;
    confirmed.margins = {1234, 1000, 2000, 2540};
    confirmed.paperSize = {21000, 29700};
    confirmed.orientation = {true, 2};
    printer.answer = &confirmed;
    ASSERT_TRUE(settings.PageSetup());
    SetUnitSet(savedSet);

    ASSERT_EQ(printer.shown.size(), 1u);
    EXPECT_TRUE(printer.shown[0].metric);
    // Half an inch, 720 twips, is 1270 hundredths of a millimetre.
    EXPECT_EQ(printer.shown[0].margins, (plat::PrintRect{1270, 1270, 1270, 1270}));
    EXPECT_EQ(printer.shown[0].paperSize, (plat::PrintPoint{21000, 29700}));
    // The printer keeps its own values until the user confirmed a set.
    EXPECT_EQ(printer.shown[0].orientation.value, kPrintersOwn);

    EXPECT_EQ(settings.stored, 1);
    // Margins are taken to tens before conversion: 1234 becomes 1230, and 1230 x 1440 / 2540 is
    // 697.3, so 697; unrounded it would give 700.
    EXPECT_EQ(settings.margins, (TIntRect{697, 567, 1134, 1440}));
    EXPECT_EQ(settings.page, (TIntRect{0, 0, 11906, 16838}));
    EXPECT_EQ(settings.orientation, 2);
    EXPECT_EQ(printer.selected.size(), 1u);

    // Cancel changes nothing.
    const TPrinterSettings before = settings;
    printer.answer = nullptr;
    EXPECT_FALSE(settings.PageSetup());
    EXPECT_EQ(settings, before);
}

TEST_F(PrinterSettingsStore, WithoutAPrinterNothingIsApplied) {
    printer.hasPrinter = false;
    TPrinterSettings settings;
    // Marked as stored, so that the missing printer is what stops the set.
    settings.stored = 1;
    EXPECT_FALSE(settings.ApplyToPrinter());
    EXPECT_TRUE(printer.selected.empty());
}

}  // namespace
}  // namespace bw
