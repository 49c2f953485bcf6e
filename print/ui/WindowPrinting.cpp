/*
 * Serves a window's two printing commands from one page description. The preview's Print button
 * calls back into the print path, and each path makes its own high-resolution printer.
 */
#include "print/ui/WindowPrinting.h"

#include <QPrintDialog>
#include <QPrinter>

#include "print/ui/PrintColoursDialog.h"
#include "print/ui/PrintPreview.h"

namespace bw {

std::unique_ptr<QPrinter> NewPagePrinter() { return std::make_unique<QPrinter>(QPrinter::HighResolution); }

void PreviewWindowPages(const TWindowPages& pages) {
    TPreviewRequest request;
    request.view = pages.view;
    request.paint = pages.paint;
    request.allowsTwoPages = pages.allowsTwoPages;
    // Capturing a copy keeps the paint callback alive with the request; view and blackAndWhite
    // remain plain pointers to the window's own objects.
    request.print = [pages] { PrintWindowPages(pages); };
    if (bool* blackAndWhite = pages.blackAndWhite)
        request.chooseColours = [blackAndWhite] { return ChoosePrintColours(*blackAndWhite); };
    ShowPrintPreview(std::move(request), NewPagePrinter());
}

bool PrintWindowPages(const TWindowPages& pages) {
    std::unique_ptr<QPrinter> printer = NewPagePrinter();
    QPrintDialog dialog(printer.get(), pages.view);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (pages.paint) pages.paint(*printer);
    return true;
}

}  // namespace bw
