#pragma once
// The File menu's Page Setup (the paper, margins and listing font of every printout) and
// Print Summary (the Print dialog, then the summary of the model and its results in the
// print preview; offered while the model has a member).
#include <functional>

#include "document/CommandRouting.h"

namespace bw {

class TBWPrintListView;
struct TPrinterSettings;

class TPrintCommands {
public:
    TPrintCommands(TPrinterSettings& settings, TBWPrintListView& listing) : settings_(settings), listing_(listing) {}

    TCommandTable Table();
    // Runs after Page Setup was confirmed.
    void SetPageSetupDone(std::function<void()> done) { pageSetupDone_ = std::move(done); }

private:
    TPrinterSettings& settings_;
    TBWPrintListView& listing_;
    std::function<void()> pageSetupDone_;
};

}  // namespace bw
