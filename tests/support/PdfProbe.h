#pragma once
// Reads back a PDF file with poppler's tools (pdfinfo, pdftotext), run without a shell.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace bw::test {

// The number of pages of the file; nothing when pdfinfo is missing or cannot read it.
std::optional<int> PdfPageCount(const QString& path);
// The text of the file (pages first..last, 1-based; 0 for all), in reading order with
// the layout kept; nothing when pdftotext is missing or cannot read it.
std::optional<QString> PdfText(const QString& path, int firstPage = 0, int lastPage = 0);

// Each page's size in points, in page order (pdfinfo).
std::optional<std::vector<QSizeF>> PdfPageSizes(const QString& path);

// Every word of the file with its page (1-based) and its box in points from the page's
// top-left corner (pdftotext -bbox).
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};
std::optional<std::vector<PdfWord>> PdfWords(const QString& path);

// One page drawn at `dpi` (pdftoppm); a null image when it cannot be drawn.
QImage PdfPageImage(const QString& path, int page, int dpi = 50);

}  // namespace bw::test
