/*
 * Turns a grid core's columns, headings and row count into pixel positions, and draws single cells
 * and the caption strip. MeasureGrid fills the metrics; the caller builds each cell's rectangle
 * from them and passes it to PaintCell with the cell's look. The painting and the test for cut-off
 * text share the same helpers for font, flags and margins, so that they agree on what fits.
 * Nothing is kept between calls, but PaintCell leaves the pen, brush or font it used set on the
 * painter.
 */
#include "tables/ui/GridPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/numbers/NumberFormat.h"
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

constexpr int kRowPadding = 4;
constexpr int kCheckBoxSize = 11;

// The lines a heading takes as the header paints it: word-wrapped in its column.
int HeadingLineCount(const std::string& text, const QFontMetrics& metrics, int width) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (width <= 2 * kCellPadding) return lines;
    const QRect room(0, 0, width - 2 * kCellPadding, lines * 4 * metrics.height());
    const QRect used = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(text));
    // Rounded up to whole lines: 40 pixels used at a line height of 16 give 3.
    return std::max(lines, (used.height() + metrics.height() - 1) / metrics.height());
}

QColor ToColor(const TRgb8& colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

Qt::Alignment HorizontalAlignment(TColumnAlign align) {
    switch (align) {
    case TColumnAlign::Centre: return Qt::AlignHCenter;
    case TColumnAlign::Right: return Qt::AlignRight;
    case TColumnAlign::Left: break;
    }
    return Qt::AlignLeft;
}

void PaintCheckBox(QPainter& painter, const QRect& rect, bool ticked, const QColor& ink) {
    QRect box(0, 0, kCheckBoxSize, kCheckBoxSize);
    box.moveCenter(rect.center());
    painter.setPen(ink);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (!ticked) return;
    const QPointF tick[] = {{box.left() + 2.5, box.center().y() + 0.5},
                            {box.left() + 4.5, box.bottom() - 2.5},
                            {box.right() - 2.0, box.top() + 2.5}};
    painter.setPen(QPen(ink, 2));
    painter.drawPolyline(tick, 3);
}

}  // namespace

int TGridMetrics::ColumnAt(int x) const {
    if (ColumnLeft.size() < 3 || x < ColumnX(1) || x >= DataWidth()) return 0;
    // The search finds the first edge right of x, and the column before it holds x. Widths of 50,
    // 0 and 30 give left edges 0, 50, 50 and a right end of 80: x = 50 falls in column 3, as the
    // empty column 2 is passed over.
    const auto it = std::upper_bound(ColumnLeft.begin() + 1, ColumnLeft.end(), x);
    return static_cast<int>(it - ColumnLeft.begin()) - 1;
}

TGridMetrics MeasureGrid(const TGridCore& core, const QFontMetrics& metrics) {
    TGridMetrics grid;
    grid.LineHeight = metrics.height();
    grid.RowHeight = grid.LineHeight + kRowPadding;
    const int columns = core.GetColCount();
    grid.ColumnLeft.assign(static_cast<size_t>(columns) + 2, 0);
    int lines = 1;
    for (int c = 1; c <= columns; ++c) {
        // Widths are kept under the table's column number, while the looks are asked for by grid
        // column.
        const int definition = core.GridColumnToTable(c);
        // No width goes below zero, so that the edges never run backwards; the search in ColumnAt
        // needs them sorted.
        const int width = std::max(0, core.Columns().GetColumnWidth(definition, false));
        grid.ColumnLeft[static_cast<size_t>(c) + 1] = grid.ColumnX(c) + width;
        // The tallest heading sets the header: with rows of 20 and lines of 16 pixels, two lines
        // need 36 and get 40, three get 52.
        lines = std::max(lines, HeadingLineCount(core.Cells().CellLook(0, c).Text, metrics, width));
    }
    // The header row is at least twice an ordinary row.
    grid.HeaderHeight = std::max(2 * grid.RowHeight, lines * grid.LineHeight + kRowPadding);
    const QString largest = QString::fromStdString(FormatInteger(std::max(1, core.GetRowCount())));
    grid.RowHeaderWidth = metrics.horizontalAdvance(largest) + 4 * kCellPadding;
    return grid;
}

namespace {
// How a cell's text is set in its rectangle: the cell's own weight and slant, its
// alignment, a header's or a wrapped cell's lines.
bool Wraps(const TCellLook& look) { return look.WordWrap || look.Header; }
QFont CellFont(const TCellLook& look, const QFont& font) {
    QFont cellFont = font;
    // The look decides weight and slant even against the grid's font: a bold font turns plain in a
    // cell not marked bold.
    cellFont.setBold(look.Bold);
    cellFont.setItalic(look.Italic);
    return cellFont;
}
int CellTextFlags(const TCellLook& look) {
    const Qt::Alignment align = look.Header ? Qt::AlignCenter : HorizontalAlignment(look.Align) | Qt::AlignVCenter;
    return static_cast<int>(align) | (Wraps(look) ? Qt::TextWordWrap : 0);
}
QRect CellTextRect(const QRect& rect) { return rect.adjusted(kCellPadding, 0, -kCellPadding, 0); }
bool HasText(const TCellLook& look) { return !look.Text.empty() && (look.Type != TCellType::CheckBox || look.Header); }
}  // namespace

bool CellTextShownWhole(const QRect& rect, const TCellLook& look, const QFont& font) {
    if (!HasText(look)) return true;
    const QFontMetrics metrics(CellFont(look, font));
    const QRect textRect = CellTextRect(rect);
    const QString text = QString::fromStdString(look.Text);
    if (!Wraps(look)) return metrics.horizontalAdvance(text) <= textRect.width();
    // The width counts too, because a single long word is not broken and may stick out at the
    // sides.
    const QRect needed = metrics.boundingRect(textRect, CellTextFlags(look), text);
    return needed.height() <= textRect.height() && needed.width() <= textRect.width();
}

void PaintCell(QPainter& painter, const QRect& rect, const TCellLook& look, const QFont& font,
               const TGridColours& colours) {
    // A cell's own background wins over the header face, but its own text colour gives way to the
    // disabled colour below.
    QColor back = look.Header ? colours.HeaderFace : colours.Background;
    if (look.HasBackColour) back = ToColor(look.BackColour);
    painter.fillRect(rect, back);

    QColor ink = colours.Text;
    if (look.HasTextColour) ink = ToColor(look.TextColour);
    // Header cells are disabled only so that they never become current.
    if (look.Disabled && !look.Header) ink = colours.DisabledText;

    if (look.Type == TCellType::CheckBox && !look.Header) {
        PaintCheckBox(painter, rect, look.CheckState != 0, ink);
    } else if (HasText(look)) {
        // The font goes in first, since the shortening below measures with the painter's current
        // font.
        painter.setFont(CellFont(look, font));
        painter.setPen(ink);
        const QRect textRect = CellTextRect(rect);
        QString text = QString::fromStdString(look.Text);
        if (!Wraps(look)) text = FittedCellText(text, painter.fontMetrics(), textRect.width());
        painter.drawText(textRect, CellTextFlags(look), text);
    }

    // Drawn last, over the fill, and inside the rectangle: a cell 50 wide at x = 0 has its right
    // line at x = 49.
    painter.setPen(colours.Lines);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

QString FittedCellText(const QString& text, const QFontMetrics& metrics, int width) {
    // Measured as columns are fitted, so a fitted text stays whole.
    if (metrics.horizontalAdvance(text) <= width) return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QFont CaptionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    return font;
}

void PaintCaptionStrip(QPainter& painter, const QRect& strip, const QString& text, const QColor& face) {
    painter.save();
    painter.setClipRect(strip);
    painter.fillRect(strip, face);
    // For a strip from 0 to 23 the line is at 21, and the text area ends above it at 20.
    const int lineY = strip.bottom() - 2;
    painter.setPen(Qt::black);
    painter.drawLine(strip.left(), lineY, strip.right(), lineY);
    painter.setFont(CaptionFont());
    const QRect textArea(strip.left() + 10, strip.top(), strip.width() - 10, lineY - strip.top());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

}  // namespace bw
