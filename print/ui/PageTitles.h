#pragma once
// The titles of one printable window's pages: the texts offered for each item, made
// again from the program-wide choices before every page, and their drawing.
#include <QRect>
#include <ctime>
#include <functional>
#include <string>

#include "print/PrintTitles.h"

class QPainter;

namespace bw {

// What the window being printed tells its titles.
struct TPageTitleSource {
    int pageCount = 1;
    // The title of the window's document, when it has one.
    bool hasDocument = false;
    std::string documentTitle;
    // The file path of the window's frame, when it has one.
    bool hasFilePath = false;
    std::string filePath;
    std::string frameText;
};

class TPageTitles {
public:
    // Asked before every page, so that counts and names are always current.
    std::function<TPageTitleSource()> source;

    // The six items from the program-wide choices, the page item for page 1.
    void Prepare() { Prepare(std::time(nullptr)); }
    void Prepare(std::time_t now);
    void PreparePageItem(int page);
    // Lays out, and with `draw` draws, the titles inside `area`; answers the body left
    // for the page's content. A gap of one row stays above and below the body even when
    // no item prints.
    QRect DrawTitles(QPainter& painter, const QRect& area, bool draw) const;
    // Prepares for `page` and draws; the answer is the body.
    QRect PrintTitles(QPainter& painter, const QRect& area, int page);
    // Takes the dialog's items and keeps them as the program-wide choices.
    void Store(const TPrintTitles& items);

    const TPrintTitles& Items() const { return items_; }
    // Whether the items were ever made from the choices.
    bool Prepared() const { return prepared_; }

private:
    TPageTitleSource Source() const;
    TPrintTitles items_;
    bool prepared_ = false;
};

// The program's model document, for the titles of a window that names none of its own;
// the application installs it (none: no document is named).
void SetPageTitleDocument(std::function<TPageTitleSource()> document);

// The titles of one page from the program-wide choices, drawn inside `area`; the body.
QRect PrintPageTitles(QPainter& painter, const QRect& area, int page, const TPageTitleSource& source);

// Runs the Printing Titles dialog on the titles (the texts of the page last drawn, else of
// page 1); true when closed with OK.
bool EditPrintTitles(TPageTitles& titles);

}  // namespace bw
