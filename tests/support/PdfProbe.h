#pragma once
// Reads back a PDF file with poppler's tools (pdfinfo, pdftotext), run without a shell.
#include <QString>
#include <optional>

namespace bw::test {

// The number of pages of the file; nothing when pdfinfo is missing or cannot read it.
std::optional<int> PdfPageCount(const QString& path);
// The text of the file (pages first..last, 1-based; 0 for all), in reading order with
// the layout kept; nothing when pdftotext is missing or cannot read it.
std::optional<QString> PdfText(const QString& path, int firstPage = 0, int lastPage = 0);

}  // namespace bw::test
