/*
 * Holds the listing font and the page setup, and exchanges them with the settings store, the
 * page-setup dialog and the printer. Sizes are kept in twips and converted at the dialog's border.
 * `stored` tells whether a page setup was ever accepted: until then Load uses the defaults and the
 * printer's own codes are left alone. PageSetup fills a record, lets the user edit it, and takes
 * it back only on acceptance.
 */
#include "print/PrinterSettings.h"

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "graphics/FontTable.h"
#include "platform/Printing.h"
#include "print/PageUnits.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kMetricUnitSystem = 1;
constexpr int kSmallestListingPoints = 6;
constexpr int kListingPoints = 8;

constexpr TIntRect kA4{0, 0, 11904, 16836};
// In twips: 12240 / 1440 = 8.5 and 15840 / 1440 = 11 inches.
constexpr TIntRect kLetter{0, 0, 12240, 15840};
// Four distances from the paper's edges, half an inch each, not the corners of a rectangle.
constexpr TIntRect kDefaultMargins{720, 720, 720, 720};

// The printer's accepted ranges of each code.
bool IsColourCode(int v) { return v == 1 || v == 2; }
bool IsPaperCode(int v) { return v >= 1 && v <= 68; }
bool IsOrientationCode(int v) { return v == 1 || v == 2; }
bool IsCopyCount(int v) { return v > 0; }
bool IsQualityCode(int v) { return v >= -4 && v <= -1; }

// Passes the value when the printer has the field and the value is in its range.
void PassWhenValid(plat::PageSetupRecord::Field& field, bool printerHasIt, int value, bool (*valid)(int)) {
    // A failed test clears the field, which also removes the printer's own value that
    // FillPageSetup had copied into the record.
    field = {printerHasIt && valid(value), printerHasIt && valid(value) ? value : 0};
}

void TakeWhenPresent(int& value, const plat::PageSetupRecord::Field& field) {
    if (field.has) value = field.value;
}

std::string FontValueName() { return GetStrMenuText(texts::SettingsNames::FontStructure); }

}  // namespace

std::string PrinterSettingsSection() { return GetStrMenuText(texts::SettingsNames::Settings) + "\\Printer"; }

// The font is set here and not in SetDefaults, so that Load can reset the page setup without
// losing the font it has just read.
TPrinterSettings::TPrinterSettings() : font(DefaultFontSpec()) {
    font.pointSize = kListingPoints;
    SetDefaults();
}

void TPrinterSettings::SetDefaults() {
    // Cleared before DefaultPageSize is called below: the paper is then chosen by the program's
    // unit system and not by `metric`.
    stored = 0;
    metric = 1;
    margins = kDefaultMargins;
    page = DefaultPageSize();
    paperType = 1;
    orientation = kPortrait;
    copies = 1;
    quality = -4;
    colour = 2;
}

bool TPrinterSettings::IsMetric() const { return stored ? metric != 0 : GetUnitSystem() == kMetricUnitSystem; }

TIntRect TPrinterSettings::DefaultPageSize() const { return IsMetric() ? kA4 : kLetter; }

void TPrinterSettings::Load() {
    const std::string section = PrinterSettingsSection();
    if (!ReadProfileFontSpec(section, FontValueName(), font)) font = GetTableFont(FontEntry::Fixed);
    // Applies to the fallback font too: 5 points become 8, while 6 are kept.
    if (font.pointSize < kSmallestListingPoints) font.pointSize = kListingPoints;
    // The height follows the point size finally kept, so that the two agree.
    SetHeightForDC(font, nullptr);

    stored = GetProfileInteger(section, "Stored", 0);
    // Without an accepted page setup the printer is not touched.
    if (!stored) {
        SetDefaults();
        return;
    }
    // Read before the page size, whose default depends on it now that `stored` is set.
    metric = GetProfileInteger(section, "Metric", 1);
    margins = GetProfileRect(section, "Margins", kDefaultMargins);
    page = GetProfileRect(section, "PageSize", DefaultPageSize());
    paperType = GetProfileInteger(section, "PaperType", 1);
    orientation = GetProfileInteger(section, "Orientation", 1);
    copies = GetProfileInteger(section, "NoOfCopies", 1);
    quality = GetProfileInteger(section, "Quality", -4);
    colour = GetProfileInteger(section, "Color", 2);
    ApplyToPrinter();
}

void TPrinterSettings::Save() const {
    const std::string section = PrinterSettingsSection();
    WriteProfileFontSpec(section, FontValueName(), font);
    // Written as it stands, so a setup that was never accepted stays unstored and the next Load
    // takes the defaults.
    WriteProfileInteger(section, "Stored", int16_t(stored));
    WriteProfileInteger(section, "Metric", int16_t(metric));
    WriteProfileRect(section, "Margins", margins);
    WriteProfileRect(section, "PageSize", page);
    WriteProfileInteger(section, "PaperType", int16_t(paperType));
    WriteProfileInteger(section, "Orientation", int16_t(orientation));
    WriteProfileInteger(section, "NoOfCopies", int16_t(copies));
    WriteProfileInteger(section, "Quality", int16_t(quality));
    WriteProfileInteger(section, "Color", int16_t(colour));
}

plat::PageSetupRecord TPrinterSettings::FillPageSetup() const {
    plat::PageSetupRecord record;
    const bool inMetric = IsMetric();
    plat::PageSetupRecord printer;
    printer.metric = inMetric;
    const bool hasPrinter = plat::PageSetup().PrinterDefaults(printer);
    // The printer's defaults are the base. Margins and paper size are then replaced in any case,
    // the codes only under the condition below.
    if (hasPrinter) record = printer;

    record.metric = inMetric;
    record.hasMargins = true;
    TIntRect m = margins;
    TwipsToPageSetupUnits(m, inMetric);
    record.margins = {m.left, m.top, m.right, m.bottom};
    TIntRect size{0, 0, PaperWidth(), PaperHeight()};
    // Rounding to tens restores the usual paper sizes: 11904 twips scale to 20997 hundredths of a
    // millimetre and become 21000.
    TwipsToPageSetupUnits(size, inMetric);
    record.paperSize = {size.right, size.bottom};

    // Codes are passed only for a stored setup, and only those the printer supports.
    if (hasPrinter && stored) {
        PassWhenValid(record.colour, printer.colour.has, colour, IsColourCode);
        PassWhenValid(record.paperType, printer.paperType.has, paperType, IsPaperCode);
        PassWhenValid(record.orientation, printer.orientation.has, orientation, IsOrientationCode);
        PassWhenValid(record.copies, printer.copies.has, copies, IsCopyCount);
        PassWhenValid(record.quality, printer.quality.has, quality, IsQualityCode);
    }
    return record;
}

void TPrinterSettings::ApplyPageSetup(const plat::PageSetupRecord& record) {
    metric = record.metric ? 1 : 0;
    stored = 1;
    if (record.hasMargins) {
        TIntRect m{record.margins.left, record.margins.top, record.margins.right, record.margins.bottom};
        // Converts by the record's units, which may differ from those in use before. A round trip
        // is not exact: 21000 hundredths of a millimetre come back as 11906 twips, not 11904, so
        // sizes should not be compared for equality.
        PageSetupUnitsToTwips(m, record.metric);
        margins = m;
    }
    TIntRect size{0, 0, record.paperSize.x, record.paperSize.y};
    PageSetupUnitsToTwips(size, record.metric);
    page = size;
    // A field missing from the record leaves the current code unchanged.
    TakeWhenPresent(colour, record.colour);
    TakeWhenPresent(paperType, record.paperType);
    TakeWhenPresent(orientation, record.orientation);
    TakeWhenPresent(copies, record.copies);
    TakeWhenPresent(quality, record.quality);
}

bool TPrinterSettings::ApplyToPrinter() const {
    // Only tells whether there is a printer; its contents are not used.
    plat::PageSetupRecord probe;
    if (!plat::PageSetup().PrinterDefaults(probe)) return false;
    plat::PageSetup().SelectPrinter(FillPageSetup());
    return true;
}

bool TPrinterSettings::PageSetup() {
    plat::PageSetupRecord record = FillPageSetup();
    // On cancel neither these settings nor the printer change.
    if (!plat::PageSetup().Run(record)) return false;
    ApplyPageSetup(record);
    // Passes on the edited record itself. Filling a new one would apply the range tests again and
    // could drop fields the dialog returned.
    plat::PageSetup().SelectPrinter(record);
    return true;
}

TPrinterSettings DefaultPrinterSettings(bool metric) {
    TPrinterSettings settings;
    settings.metric = metric ? 1 : 0;
    // Set explicitly, because the constructor chose the paper by the program's unit system, which
    // can differ from `metric`.
    settings.page = metric ? kA4 : kLetter;
    return settings;
}

}  // namespace bw
