#pragma once
// The geometry and the drawing of a grid's cells, shared by the screen and the printer so
// that both show the same looks.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QFontMetrics;

namespace bw {

class TGridCore;
struct TCellLook;

// The space a cell keeps between its text and its sides, the grid line included: a column
// fitted to a text is the text's width and this.
constexpr int kCellPadding = 3;
constexpr int kCellTextMargins = 2 * kCellPadding + 1;

// Pixel layout of a grid in one font; row heights are uniform.
struct TGridMetrics {
    int RowHeight = 0;
    int HeaderHeight = 0;     // the column-header row, fitted to its lines
    int RowHeaderWidth = 0;   // wide enough for the largest row number
    int LineHeight = 0;
    // Left edge of grid column c (1..C+1) measured from the data area's left.
    std::vector<int> ColumnLeft;

    int ColumnCount() const { return ColumnLeft.empty() ? 0 : static_cast<int>(ColumnLeft.size()) - 2; }
    int ColumnX(int c) const { return ColumnLeft[static_cast<size_t>(c)]; }
    int ColumnWidth(int c) const { return ColumnX(c + 1) - ColumnX(c); }
    int DataWidth() const { return ColumnLeft.empty() ? 0 : ColumnLeft.back(); }
    // The grid column whose span holds x (data-area coordinates); 0 when none.
    int ColumnAt(int x) const;
};

TGridMetrics MeasureGrid(const TGridCore& core, const QFontMetrics& metrics);

// The text a one-line cell of that width shows: a cut-off number would read as another
// number, so a text too long for its cell ends in an ellipsis instead.
QString FittedCellText(const QString& text, const QFontMetrics& metrics, int width);

// Whether the cell's text fits its rectangle whole (a check box has none to fit); a text
// that does not is shown whole in the cell's tip.
bool CellTextShownWhole(const QRect& rect, const TCellLook& look, const QFont& font);

// Grid colours of the screen and the printed page.
struct TGridColours {
    QColor Background{255, 255, 255};
    QColor HeaderFace{236, 236, 236};
    QColor Lines{192, 192, 192};
    QColor Text{0, 0, 0};
    QColor DisabledText{192, 192, 192};
    QColor Selection{51, 153, 255, 70};
    QColor CurrentFrame{0, 0, 0};
};

// Draws one cell in its rectangle: background, text or check box, and the grid lines on
// its right and bottom. `font` is the grid's font at the zoom.
void PaintCell(QPainter& painter, const QRect& rect, const TCellLook& look, const QFont& font,
               const TGridColours& colours);

// The caption strip: a button-face band, the text at x = 10 in bold 10-point Arial, and a
// black line two pixels above its foot.
void PaintCaptionStrip(QPainter& painter, const QRect& strip, const QString& text, const QColor& face);
QFont CaptionFont();

}  // namespace bw
