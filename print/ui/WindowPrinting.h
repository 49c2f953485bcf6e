#pragma once
// The two printing commands of a window: Print Window shows its pages in the print
// preview, Print asks the Print dialog and prints them.
#include <QWidget>
#include <functional>
#include <memory>

class QPrinter;

namespace bw {

struct TWindowPages {
    QWidget* view = nullptr;
    std::function<void(QPrinter&)> paint;  // draws every page of the job
    bool allowsTwoPages = false;
    // The window's choice of print colours; null when it offers none.
    bool* blackAndWhite = nullptr;
};

// The printer a job lays its pages out for.
std::unique_ptr<QPrinter> NewPagePrinter();
// Print Window: the preview, whose Print button runs PrintWindowPages.
void PreviewWindowPages(const TWindowPages& pages);
// Print: the Print dialog, then the pages on the printer chosen; false on Cancel.
bool PrintWindowPages(const TWindowPages& pages);

}  // namespace bw
