#include "print/PrinterSettings.h"

namespace bw {

TPrinterSettings DefaultPrinterSettings(bool metric) {
    TPrinterSettings settings;
    if (!metric) settings.page = {0, 0, 12240, 15840};
    return settings;
}

}  // namespace bw
