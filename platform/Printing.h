#pragma once
// The print layer the program's print hooks stand on: the record of one print job, the
// device a page is drawn on, the hooks a printable window answers, and the page-setup
// dialog. Device values are printer pixels.
#include <functional>

#include "platform/Service.h"

namespace plat {

// What the printer says about its sheet, all in device pixels: the physical sheet, the
// printable area and the printable area's offset from the sheet's corner.
struct PrinterMetrics {
    int dpiX = 0;
    int dpiY = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
};

struct PrintRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

struct PrintPoint {
    int x = 0, y = 0;
    friend bool operator==(const PrintPoint&, const PrintPoint&) = default;
};

// The Print dialog's choices for a job.
struct PrintDialogRecord {
    int minPage = 1;       // the range the dialog offers
    int maxPage = 0xFFFF;  // 0xFFFF: not known before layout
    int fromPage = 0;      // the range chosen; 0: every page
    int toPage = 0;
    bool noSelection = false;  // the "selection" choice is not offered
    bool pageNums = false;     // the user chose a page range
    bool noPageNums = true;    // the page-range fields are unavailable
};

// One print job: the page range, the page being printed, whether it is a preview and
// the rectangle the page is drawn in (logical units).
struct PrintInfo {
    PrintDialogRecord dialog;
    bool preview = false;
    bool continuePrinting = true;  // a hook clears it to end the job before the range's end
    int currentPage = 1;
    int numPreviewPages = 2;
    PrintRect drawRect;
    // Shows the Print dialog (nothing in a preview); false when the user cancelled.
    // The job fills it in; without one, preparation succeeds.
    std::function<bool(PrintInfo&)> doPreparePrinting;

    bool DoPreparePrinting() { return doPreparePrinting ? doPreparePrinting(*this) : true; }
    int FromPage() const { return dialog.fromPage > 0 ? dialog.fromPage : dialog.minPage; }
    int ToPage() const { return dialog.toPage > 0 ? dialog.toPage : dialog.maxPage; }
};

// The mapping of logical units to device pixels:
//   device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg, per axis.
struct PrintMapping {
    PrintPoint windowOrg;
    PrintPoint windowExt{1, 1};
    PrintPoint viewportOrg;
    PrintPoint viewportExt{1, 1};
};

// The device a print hook draws on. Device pixels count from the printable area's corner.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // False for a screen device, whose mapping the print code leaves alone.
    virtual bool IsPrinting() const = 0;
    virtual PrinterMetrics Metrics() const = 0;
    virtual PrintMapping Mapping() const = 0;
    virtual void SetMapping(const PrintMapping& mapping) = 0;
    // Four dotted lines of a hairline pen in the text colour round the rectangle
    // (logical units); the pen and the current position stay as they were.
    virtual void DrawDottedFrame(const PrintRect& rect) = 0;

    PrintPoint DeviceToLogical(PrintPoint device) const;
};

// The hooks of a printable window, called by a job in this order: prepare (false ends the
// job before it starts), begin, then for every page prepare-device and print, then end.
class PrintHooks {
public:
    virtual ~PrintHooks() = default;
    virtual bool OnPreparePrinting(PrintInfo& info) { return info.DoPreparePrinting(); }
    virtual void OnBeginPrinting(PrintDevice& device, PrintInfo& info) { (void)device, (void)info; }
    // info is null when the device is prepared for the screen.
    virtual void OnPrepareDC(PrintDevice& device, PrintInfo* info) { (void)device, (void)info; }
    virtual void OnPrint(PrintDevice& device, PrintInfo& info) = 0;
    virtual void OnEndPrinting(PrintDevice& device, PrintInfo& info) { (void)device, (void)info; }
};

// What the page-setup dialog shows and returns. Lengths are in the units of the flag:
// hundredths of millimetres when metric, thousandths of inches otherwise. The printer
// fields are passed only when their `has` flag is set.
struct PageSetupRecord {
    bool metric = true;
    bool hasMargins = true;
    PrintRect margins;  // left, top, right, bottom
    PrintPoint paperSize;
    struct Field {
        bool has = false;
        int value = 0;
    };
    Field colour, paperType, orientation, copies, quality;
};

// The application's printer and its page-setup dialog.
class PageSetupService {
public:
    virtual ~PageSetupService() = default;
    // The printer's own settings; false when there is no printer.
    virtual bool PrinterDefaults(PageSetupRecord& record) = 0;
    // Shows the dialog filled from the record; true and the record as confirmed on OK.
    virtual bool Run(PageSetupRecord& record) = 0;
    // Makes the record the application printer's paper, margins and printer fields.
    virtual void SelectPrinter(const PageSetupRecord& record) = 0;
};

template <>
PageSetupService& ServiceSlot<PageSetupService>::Fallback();

inline PageSetupService& PageSetup() { return ServiceSlot<PageSetupService>::Get(); }

}  // namespace plat
