#pragma once
// The titles at the head of a printed sheet page: the title on the left, the page number
// on the right and a rule below them. Printing's own page layout takes this over once it
// exists.
#include <QRect>
#include <string>

#include "print/PrintTitles.h"

class QPainter;

namespace bw {

class TPageTitlePainter {
public:
    TPageTitlePainter(std::string windowTitle, TPrintTitles titles)
        : windowTitle_(std::move(windowTitle)), titles_(std::move(titles)) {}

    // The title item's text when it counts, else the window's title.
    std::string TitleText() const;
    // The page number item's text and the page number; empty when the item does not count.
    std::string PageText(int pageNumber) const;
    // Draws both when they fit side by side (else only the title) and answers the rest of
    // the page.
    QRect Draw(QPainter& painter, const QRect& page, int pageNumber) const;

private:
    std::string windowTitle_;
    TPrintTitles titles_;
};

}  // namespace bw
