#include "platform/Printing.h"

#include "platform/SystemInfo.h"

namespace plat {

namespace {

int DeviceToLogicalAxis(int device, int windowOrg, int windowExt, int viewportOrg, int viewportExt) {
    if (viewportExt == 0) return windowOrg;
    return windowOrg + MulDiv(device - viewportOrg, windowExt, viewportExt);
}

// Without a printer the dialog does not run and nothing is selected.
class HeadlessPageSetup : public PageSetupService {
public:
    bool PrinterDefaults(PageSetupRecord&) override { return false; }
    bool Run(PageSetupRecord&) override { return false; }
    void SelectPrinter(const PageSetupRecord&) override {}
};

}  // namespace

PrintPoint PrintDevice::DeviceToLogical(PrintPoint device) const {
    const PrintMapping m = Mapping();
    return {DeviceToLogicalAxis(device.x, m.windowOrg.x, m.windowExt.x, m.viewportOrg.x, m.viewportExt.x),
            DeviceToLogicalAxis(device.y, m.windowOrg.y, m.windowExt.y, m.viewportOrg.y, m.viewportExt.y)};
}

template <>
PageSetupService& ServiceSlot<PageSetupService>::Fallback() {
    static HeadlessPageSetup headless;
    return headless;
}

}  // namespace plat
