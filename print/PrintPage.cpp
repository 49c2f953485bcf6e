/*
 * Sets up the print job and the page coordinates for the print hooks. OnPreparePrinting fills in
 * the job's page range and choices before the job is prepared; OnPrepareDC sets the mapping that
 * the rectangle functions later convert through. Margins start as twips, become device pixels and
 * end as logical units. The draw rectangle lives in the job's PrintInfo, so it outlasts the
 * short-lived TPrintPage objects that read and change it.
 */
#include "print/PrintPage.h"

#include "platform/SystemInfo.h"
#include "print/PageUnits.h"
#include "print/PrinterSettings.h"

namespace bw {

namespace {
constexpr int kTwipsPerInch = 1440;

TIntRect FromPrintRect(const plat::PrintRect& r) { return {r.left, r.top, r.right, r.bottom}; }
plat::PrintRect ToPrintRect(const TIntRect& r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

void TwipsToDevice(const plat::PrintDevice* device, TIntRect& r) {
    if (!device) return;
    const plat::PrinterMetrics m = device->Metrics();
    // A twip is 1/1440 inch, so 720 twips at 600 dpi become 300 pixels. Each axis has its own
    // resolution, as the two may differ.
    ScaleRectXY(r, m.dpiX, kTwipsPerInch, m.dpiY, kTwipsPerInch);
}

void DeviceToTwips(const plat::PrintDevice* device, TIntRect& r) {
    if (!device) return;
    const plat::PrinterMetrics m = device->Metrics();
    ScaleRectXY(r, kTwipsPerInch, m.dpiX, kTwipsPerInch, m.dpiY);
}

// Uses only the ratio of the extents and ignores the origins, which makes it right for distances;
// positions under a shifted origin need DeviceToLogicalPoints.
void DeviceToLogical(const plat::PrintDevice* device, TIntRect& r) {
    if (!device) return;
    const plat::PrintMapping m = device->Mapping();
    ScaleRectXY(r, m.windowExt.x, m.viewportExt.x, m.windowExt.y, m.viewportExt.y);
}

void DeviceToLogicalPoints(const plat::PrintDevice* device, TIntRect& r) {
    if (!device) return;
    const plat::PrintPoint topLeft = device->DeviceToLogical({r.left, r.top});
    const plat::PrintPoint bottomRight = device->DeviceToLogical({r.right, r.bottom});
    r = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TPrintPage::TPrintPage(plat::PrintInfo* info, plat::PrintDevice* device, const TPrinterSettings* settings,
                       int usesPrinterFont)
    : info_(info), device_(device), settings_(settings), usesPrinterFont_(usesPrinterFont) {
    // Building a page context writes to the job: a preview page count set there earlier is
    // replaced.
    if (info_) info_->numPreviewPages = 1;
}

TPrintPage::~TPrintPage() {
    info_ = nullptr;
    device_ = nullptr;
}

bool TPrintPage::IsPreview() const { return info_ && info_->preview; }

int TPrintPage::GetCurrentPage() const { return info_ ? info_->currentPage : 0; }

TIntRect TPrintPage::GetDrawRect() const { return info_ ? FromPrintRect(info_->drawRect) : TIntRect{}; }

void TPrintPage::SetDrawRect(const TIntRect& r) {
    if (info_) info_->drawRect = ToPrintRect(r);
}

TIntRect TPrintPage::GetPhysicalPageRect() const {
    if (!device_) return {};
    const plat::PrinterMetrics m = device_->Metrics();
    return {0, 0, m.physicalWidth, m.physicalHeight};
}

TIntRect TPrintPage::GetPrintableRect() const {
    if (!device_) return {};
    const plat::PrinterMetrics m = device_->Metrics();
    return {0, 0, m.printableWidth, m.printableHeight};
}

TIntRect TPrintPage::GetMarginRect() const {
    if (!device_ || !settings_) return {};
    const TPrinterSettings& s = *settings_;
    // Twips from the sheet's corner. Paper of 11904 by 16836 with margins of 720 gives {720, 720,
    // 11184, 16116}, which at 600 dpi is {300, 300, 4660, 6715} in pixels.
    TIntRect r{s.margins.left, s.margins.top, s.PaperWidth() - s.margins.right,
               s.PaperHeight() - s.margins.bottom};
    TwipsToDevice(device_, r);
    // Under the mapping of PrepareDC the extents are equal and this changes nothing; it matters
    // for a device that keeps a scaled mapping.
    DeviceToLogical(device_, r);
    return r;
}

TIntRect TPrintPage::SetDrawRectToMargins() {
    const TIntRect r = GetMarginRect();
    SetDrawRect(r);
    return r;
}

TIntRect TPrintPage::SetDrawRectToPhysicalOffset() {
    TIntRect r = GetDrawRect();
    if (device_) {
        const plat::PrinterMetrics m = device_->Metrics();
        // The offset is a distance, so only the extents apply.
        TIntRect offset{m.offsetX, m.offsetY, m.offsetX, m.offsetY};
        DeviceToLogical(device_, offset);
        const int dx = offset.left;
        const int dy = offset.top;
        r = {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
    }
    // Without a device the rectangle is stored back unmoved.
    SetDrawRect(r);
    return r;
}

void TPrintPage::PrepareDC() {
    if (!device_ || !device_->IsPrinting()) return;
    const plat::PrinterMetrics m = device_->Metrics();
    plat::PrintMapping mapping;
    // Equal extents make one logical unit one pixel. The negated offset then moves the origin to
    // the sheet's corner: with an offset of 100, logical 100 falls on device pixel 0, where the
    // printable area starts.
    mapping.windowExt = {m.printableWidth, m.printableHeight};
    mapping.viewportExt = {m.printableWidth, m.printableHeight};
    mapping.viewportOrg = {-m.offsetX, -m.offsetY};
    device_->SetMapping(mapping);
}

void TPrintPage::DrawPageFrame() {
    if (!IsPreview() || !device_) return;
    device_->DrawDottedFrame(info_->drawRect);
}

int TPrintPage::SetUpPrintInfo(TPrintTarget& target) {
    // Preview discards the page count of an earlier layout and starts from one page. The other
    // branch reads the count instead, so the target must have it set before printing is prepared.
    if (IsPreview()) {
        target.SetPageCount(1);
        SetPageRange(1, 1);
        SetSinglePage(!target.TwoPages());
    } else {
        SetSinglePage(target.GetPageCount() == 1);
        SetPageRange(1, target.GetPageCount());
    }
    return 1;
}

void TPrintPage::SetPageRange(int minPage, int maxPage) {
    // A rejected range leaves the previous limits in the job.
    if (!info_ || minPage <= 0 || minPage > maxPage) return;
    info_->dialog.minPage = minPage;
    info_->dialog.maxPage = maxPage;
}

void TPrintPage::SetSinglePage(bool single) {
    if (!info_) return;
    info_->dialog.noSelection = true;
    if (single) {
        info_->dialog.pageNums = false;
        info_->numPreviewPages = 1;
    } else {
        info_->dialog.noPageNums = false;
    }
}

bool TPrintTarget::OnPreparePrinting(plat::PrintInfo& info) {
    // The page context needs no device here, since setting up the print info touches only the job.
    // The range has to be in the info before DoPreparePrinting is called on it.
    TPrintPage page(&info, nullptr, settings_);
    page.SetUpPrintInfo(*this);
    return info.DoPreparePrinting();
}

void TPrintTarget::OnPrepareDC(plat::PrintDevice& device, plat::PrintInfo* info) {
    TPrintPage page(info, &device, settings_);
    page.PrepareDC();
}

}  // namespace bw
