#pragma once
// The window that prints listings: no window shows it; a listing handed to it is laid out
// when a job begins and printed page by page, each page with its titles.
#include <functional>
#include <memory>

#include "print/PrintPage.h"
#include "print/ui/ListingWriter.h"
#include "print/ui/PageTitles.h"

namespace bw {

class TPrintListViewBase : public TPrintTarget {
public:
    explicit TPrintListViewBase(const TPrinterSettings* settings);
    ~TPrintListViewBase() override;

    // Keeps the listing in place of the one before, and opens it in the print preview.
    void PrintContent(std::unique_ptr<TListingContent> content);
    TListingContent* Content() const { return content_.get(); }
    // Opens the print preview on this view (the frame's Print Window).
    std::function<void()> openPreview;
    TPageTitles& Titles() { return titles_; }
    // The frame's title, shown by the preview.
    std::string title;

    void OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) override;
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override;

private:
    std::unique_ptr<TListingContent> content_;
    TPageTitles titles_;
};

}  // namespace bw
