#pragma once
// What a sheet view asks of the tabbed window that holds it.
#include <QRect>
#include <string>

#include "core/settings/FontSpec.h"
#include "tables/grid/GridCommands.h"

class QMenu;
class QPainter;
class QWidget;

namespace bw {

struct TPrinterSettings;

class ISheetHost {
public:
    virtual ~ISheetHost() = default;
    // Every sheet of the window takes the font.
    virtual void SetAllSheetsFont(const TFontSpec& font) = 0;
    // Draws the titles of a printed page inside `page` and answers the part of it left for
    // the grid.
    virtual QRect DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int pageCount) = 0;
    // The window's title, printed at the head of each page.
    virtual std::string PrintTitle() const = 0;
    // The window's kind (the model windows' kind numbers).
    virtual int WindowKind() const = 0;
    // The grid's pop-up menu from the menu resources, its items wired to the command route;
    // none when the window has no menus.
    virtual QMenu* MakeGridMenu(const TGridContextMenu& choice, QWidget* parent) = 0;
    // The paper and margins the sheets print on; none: the printer's own.
    virtual const TPrinterSettings* PrinterSettings() const { return nullptr; }
};

}  // namespace bw
