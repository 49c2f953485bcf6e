#pragma once
// The application's printer and page settings: what the user chose in Page Setup, kept
// under "Settings\Printer". Lengths are twips; the printer fields carry the platform's
// printer codes.
#include <cstdint>
#include <string>

#include "core/settings/FontSpec.h"
#include "core/settings/IntRect.h"

namespace plat {
struct PageSetupRecord;
}

namespace bw {

struct TPrinterSettings {
    static constexpr int16_t kPortrait = 1;
    static constexpr int16_t kLandscape = 2;

    TPrinterSettings();
    virtual ~TPrinterSettings() = default;
    TPrinterSettings(const TPrinterSettings&) = default;
    TPrinterSettings& operator=(const TPrinterSettings&) = default;

    // 1 once the user confirmed Page Setup or a stored set was read; until then the
    // units and the default paper follow the current unit set.
    int stored = 0;
    // The page-setup dialog works in hundredths of millimetres (1) or thousandths of inches (0).
    int metric = 1;
    // The paper is right - left wide and bottom - top high.
    TIntRect page{0, 0, 11904, 16836};
    TIntRect margins{720, 720, 720, 720};
    TFontSpec font;  // the listings' font
    int paperType = 1;
    // The printer's orientation value.
    int orientation = kPortrait;
    int copies = 1;
    int quality = -4;  // -4 high to -1 lowest
    int colour = 2;    // 1 monochrome, 2 colour

    int32_t PaperWidth() const { return page.right - page.left; }
    int32_t PaperHeight() const { return page.bottom - page.top; }

    void SetDefaults();
    bool IsMetric() const;
    TIntRect DefaultPageSize() const;

    virtual void Load();
    virtual void Save() const;

    // The page-setup dialog's record for these settings, on the application printer's
    // defaults; printer values out of range are not passed.
    plat::PageSetupRecord FillPageSetup() const;
    // The dialog's confirmed record made these settings.
    void ApplyPageSetup(const plat::PageSetupRecord& record);
    // False when the application has no printer.
    bool ApplyToPrinter() const;
    // Runs the page-setup dialog; true when closed with OK.
    bool PageSetup();

    friend bool operator==(const TPrinterSettings&, const TPrinterSettings&) = default;
};

// The section of the settings store the printer settings live in.
std::string PrinterSettingsSection();

// The defaults: margins of half an inch on A4 paper (metric) or on US letter.
TPrinterSettings DefaultPrinterSettings(bool metric);

}  // namespace bw
