#pragma once
// A grid's clipboard: copy as tab-separated text, every row ending "\r\n", paste into the
// selection, and clear a cell.
#include <string>

#include "tables/grid/GridRange.h"
#include "tables/grid/TextBlock.h"
#include "tables/grid/TextBuffer.h"

namespace bw {

class TGridCore;

class TGridClipboard {
public:
    explicit TGridClipboard(TGridCore& grid) : grid_(grid) {}

    bool CanCopy() const;
    // With Shift held the header lines come first. False when nothing was copied.
    bool Copy();
    // Whether the copy running takes the header lines.
    bool CopyWithHeaders() const { return copyWithHeaders_; }
    void SetCopyWithHeaders(bool on) { copyWithHeaders_ = on; }
    // The selection's text (headers first when asked); empty when nothing is selected.
    std::string SelectionText(bool withHeaders) const;
    // The header lines of the range's columns.
    void CopyHeaderLines(TTextBuffer& buffer, const TGridRange& range) const;
    bool CanCut() const { return false; }
    bool CanPaste() const;
    // Pastes the clipboard's text into the selection; false when nothing was pasted.
    bool Paste();
    // The same with the text given. CR LF and LF line ends are read alike; a last line end
    // adds no empty row. A refused paste changes nothing.
    bool PasteText(const std::string& text);
    bool CanClear() const;
    // Empties the single selected cell.
    bool ClearSelectedCell();

private:
    bool PasteBlock(const TTextBlock& block, const TGridRange& tile);

    TGridCore& grid_;
    bool copyWithHeaders_ = false;
};

}  // namespace bw
