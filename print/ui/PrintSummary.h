#pragma once
// The listing window of the program and its Print Summary command: the Print dialog, then
// the summary of the model and its results, or the member diagram pages, in the print
// preview, from which the user prints them.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "mechanics/results/ResultKey.h"
#include "print/ui/ListingReport.h"
#include "print/ui/PrintListView.h"
#include "print/ui/PrintOptions.h"
#include "resources/TextId.h"

namespace bw {

class TFrameModel;
class TResultsStore;
class TSectionLibrary;
struct TNumericsFormat;

// What the summary prints of the model's document, which outlives the listing window.
struct TSummaryDocument {
    const TFrameModel* model = nullptr;
    const TResultsStore* store = nullptr;
    const TSectionLibrary* sections = nullptr;
    const TNumericsFormat* numbers = nullptr;
    // The selection set of the window of the current view kind: 1 frame, 3 load, 5 plot.
    std::function<int()> selectionSet;
};

// The content printed for the Print dialog's choice, with how the job shows it.
struct TSummaryOutput {
    std::unique_ptr<TListingContent> content;
    TTextId title;          // the job's title
    bool twoPages = false;  // the preview may show two pages side by side
};
// The report of listings, or the member diagram pages, for the source's options.
TSummaryOutput MakeSummaryContent(const TListingSource& source, const TFontSpec& font);

class TBWPrintListView : public TPrintListViewBase {
public:
    explicit TBWPrintListView(const TPrinterSettings* settings);
    ~TBWPrintListView() override;

    // The options take their defaults, and the hidden window the preview covers the
    // frame's client area for is made in `frame`.
    void CreateListingWindow(QWidget* frame, TSummaryDocument document);
    // The Print dialog, then the summary in the print preview; nothing on Cancel.
    void PrintSummary();
    // While the model has at least one member.
    bool PrintSummaryEnabled() const;

    TPrintOptions& Options() { return options_; }
    // The keys the Print dialog last offered, which the listings walk.
    const std::vector<ResultKey>& Keys() const { return keys_; }
    QWidget* Window() const { return window_; }

private:
    // Prints the laid-out pages on a printer the user chooses.
    void Print();

    TPrintOptions options_;
    std::vector<ResultKey> keys_;
    TSummaryDocument document_;
    QPointer<QWidget> window_;  // owned by the frame
};

}  // namespace bw
