/*
 * Carries the print summary command from the dialog to the preview. CreateListingWindow has to run
 * first, as it supplies the document and the hidden window that the preview needs. PrintSummary
 * then lets the dialog change options_ and keys_, bundles them with the document as a listing
 * source and passes the content built from it to the base class. The options last from one command
 * to the next until CreateListingWindow resets them.
 */
#include "print/ui/PrintSummary.h"

#include <QWidget>

#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "print/PrinterSettings.h"
#include "print/ui/DiagramReport.h"
#include "print/ui/PrintSummaryDialog.h"
#include "print/ui/PrintWindow.h"
#include "resources/StringIds.h"

namespace bw {

TSummaryOutput MakeSummaryContent(const TListingSource& source, const TFontSpec& font) {
    TSummaryOutput output;
    if (!source.options.report) {
        // A page of diagrams is read whole: the preview shows one at a time.
        output.content = std::make_unique<TDiagramReport>(source, font);
        output.title = texts::SummaryTitles::Diagrams;
        output.twoPages = false;
        return output;
    }
    output.content = std::make_unique<TListingReport>(source, font);
    output.title = texts::SummaryTitles::Summary;
    output.twoPages = true;
    return output;
}

TBWPrintListView::TBWPrintListView(const TPrinterSettings* settings) : TPrintListViewBase(settings) {
    openPreview = [this] { PrintWindowCommand(this, window_, [this] { Print(); }); };
}

TBWPrintListView::~TBWPrintListView() = default;

void TBWPrintListView::CreateListingWindow(QWidget* frame, TSummaryDocument document) {
    options_ = TPrintOptions{};
    keys_.clear();
    document_ = std::move(document);
    // QPointer turns null when the frame deletes the window, so a later call makes a new one;
    // while the window lives, it is kept.
    if (!window_) {
        window_ = new QWidget(frame);
        window_->hide();
    }
}

bool TBWPrintListView::PrintSummaryEnabled() const {
    return document_.model && document_.model->Members.Count() > 0;
}

void TBWPrintListView::PrintSummary() {
    if (!PrintSummaryEnabled() || !document_.store || !document_.sections || !document_.numbers) return;
    // Without a callback set 1, the frame's, is used. The dialog and the listings get the same
    // number, so both judge the same selection.
    const int selectionSet = document_.selectionSet ? document_.selectionSet() : 1;
    const TPrintSummaryContext context{*document_.model, *document_.store, selectionSet};
    if (!RunPrintSummaryDialog(options_, keys_, context)) return;
    const TListingSource source{*document_.model, *document_.store, *document_.sections, *document_.numbers,
                                options_, keys_, selectionSet};
    const TFontSpec font = GetPrinterSettings() ? GetPrinterSettings()->font : TFontSpec{};
    TSummaryOutput output = MakeSummaryContent(source, font);
    if (!output.content) return;
    SetTwoPages(output.twoPages);
    title = GetStrMenuText(output.title);
    PrintContent(std::move(output.content));
}

void TBWPrintListView::Print() {
    if (window_) PrintTargetPages(*this, window_);
}

}  // namespace bw
