#pragma once
// The page context of one print hook and the print object of a printable window.
//
// While a printer device is prepared (PrepareDC), logical units are printer pixels and the
// logical origin is the top-left corner of the physical sheet, not of the printable area:
// every page rectangle of the printing code is in that system.
#include "core/settings/IntRect.h"
#include "platform/Printing.h"

namespace bw {

struct TPrinterSettings;
class TPageTitles;
class TPrintTarget;

// Twips to device pixels and back by the device's pixels per inch; nothing without a device.
void TwipsToDevice(const plat::PrintDevice* device, TIntRect& r);
void DeviceToTwips(const plat::PrintDevice* device, TIntRect& r);
// Device pixels to logical units by the device's extents; nothing without a device.
void DeviceToLogical(const plat::PrintDevice* device, TIntRect& r);
// Both corners through the device's mapping, origins included; nothing without a device.
void DeviceToLogicalPoints(const plat::PrintDevice* device, TIntRect& r);

// Built on the stack in a print hook; owns neither the job nor the device. Without a job
// or a device the rectangles are empty and the setters do nothing.
class TPrintPage {
public:
    // settings: the paper and margins the margin rectangle comes from (none: no margins).
    TPrintPage(plat::PrintInfo* info, plat::PrintDevice* device, const TPrinterSettings* settings,
               int usesPrinterFont = 1);
    ~TPrintPage();
    TPrintPage(const TPrintPage&) = delete;
    TPrintPage& operator=(const TPrintPage&) = delete;

    plat::PrintInfo* GetPrintInfo() const { return info_; }
    plat::PrintDevice* GetDC() const { return device_; }
    const TPrinterSettings* GetPrinterSettings() const { return settings_; }
    int UsesPrinterFont() const { return usesPrinterFont_; }

    bool IsPreview() const;
    int GetCurrentPage() const;
    TIntRect GetDrawRect() const;
    void SetDrawRect(const TIntRect& r);

    TIntRect GetPhysicalPageRect() const;
    TIntRect GetPrintableRect() const;
    TIntRect GetMarginRect() const;
    // The margin rectangle made the draw rectangle: the usual start of laying out a page.
    TIntRect SetDrawRectToMargins();
    // The draw rectangle moved by minus the printable offset, for output laid out in
    // printable-area coordinates.
    TIntRect SetDrawRectToPhysicalOffset();

    // On a printing device: logical units become device pixels with the origin at the
    // sheet's corner. A screen device keeps its mapping.
    void PrepareDC();
    // In preview only: the draw rectangle as a dotted frame.
    void DrawPageFrame();

    // The Print dialog's page range and choices for the target; answers 1.
    int SetUpPrintInfo(TPrintTarget& target);
    // Only a range 0 < min <= max is taken.
    void SetPageRange(int minPage, int maxPage);
    void SetSinglePage(bool single);

private:
    plat::PrintInfo* info_;
    plat::PrintDevice* device_;
    const TPrinterSettings* settings_;
    int usesPrinterFont_;
};

// The print side of a printable window: its print hooks and what the page context, the
// page titles and the preview read of it. The default hooks set up the Print dialog from
// the page count and prepare the device as TPrintPage does.
class TPrintTarget : public plat::PrintHooks {
public:
    // settings: the application's printer settings, which outlive the target.
    explicit TPrintTarget(const TPrinterSettings* settings = nullptr) : settings_(settings) {}

    // False for a window that has no view to print (Print Window then does nothing).
    virtual bool HasView() const { return true; }

    const TPrinterSettings* GetPrinterSettings() const { return settings_; }
    void SetPrinterSettings(const TPrinterSettings* settings) { settings_ = settings; }
    TPageTitles* GetPageTitles() const { return titles_; }
    void SetPageTitles(TPageTitles* titles) { titles_ = titles; }

    // The pages of the last layout; never below 1.
    int GetPageCount() const { return pageCount_ > 0 ? pageCount_ : 1; }
    void SetPageCount(int n) { pageCount_ = n; }

    bool TwoPages() const { return twoPages_; }
    void SetTwoPages(bool on) { twoPages_ = on; }
    bool OffersColourChoice() const { return colourChoice_; }
    void SetOffersColourChoice(bool on) { colourChoice_ = on; }
    bool BlackAndWhite() const { return blackAndWhite_; }
    void SetBlackAndWhite(bool on) { blackAndWhite_ = on; }

    bool OnPreparePrinting(plat::PrintInfo& info) override;
    void OnPrepareDC(plat::PrintDevice& device, plat::PrintInfo* info) override;

private:
    const TPrinterSettings* settings_;
    TPageTitles* titles_ = nullptr;
    int pageCount_ = 0;
    bool twoPages_ = false;
    bool colourChoice_ = false;
    bool blackAndWhite_ = false;
};

}  // namespace bw
