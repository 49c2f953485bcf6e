#pragma once
// The Report window's pages: its text laid out on the printer's page within the margins
// of the page setup and below the page titles, page after page.
#include <QTextDocument>
#include <functional>
#include <memory>

#include "print/PrintPage.h"
#include "print/ui/PageTitles.h"

namespace bw {

class TReportPrintTarget : public TPrintTarget {
public:
    // `text` gives the report's document, `frameText` the window's title, when a job begins.
    TReportPrintTarget(std::function<const QTextDocument*()> text, std::function<std::string()> frameText);

    void OnBeginPrinting(plat::PrintDevice& device, plat::PrintInfo& info) override;
    void OnPrint(plat::PrintDevice& device, plat::PrintInfo& info) override;

private:
    std::function<const QTextDocument*()> text_;
    TPageTitles titles_;
    // The report as it stood when the job began, laid out for the printer.
    std::unique_ptr<QTextDocument> pages_;
    QRect body_;
};

}  // namespace bw
