/*
 * Binds the two rows to the printer settings and listing held by reference; the lambdas capture
 * this, so the object must outlive its table.
 */
#include "commands/ui/PrintCommands.h"

#include "print/PrinterSettings.h"
#include "print/ui/PrintSummary.h"
#include "resources/CommandIds.h"

namespace bw {

TCommandTable TPrintCommands::Table() {
    return {
        {cmd::FilePageSetup, [this] {
             if (settings_.PageSetup() && pageSetupDone_) pageSetupDone_();
         }, {}},
        {cmd::PrintSummary, [this] { listing_.PrintSummary(); },
         [this](TCommandUI& ui) { ui.Enable(listing_.PrintSummaryEnabled()); }},
    };
}

}  // namespace bw
