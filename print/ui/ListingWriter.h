#pragma once
// The listing writer: lays a listing out line by line and in columns on the printer's
// pages, in the printer font, counting the pages. The recorded writer keeps each page as
// a picture so that any page previews or prints on its own.
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/FontSpec.h"
#include "print/ListingColumns.h"


namespace bw {

class TListingWriter;

// A listing: it writes itself through its writer and prints a page of what it wrote.
class TListingContent {
public:
    virtual ~TListingContent() = default;
    // The writer the listing holds.
    virtual TListingWriter& Writer() = 0;
    // Prints page `page` (1-based) onto the painter.
    virtual void PrintPage(QPainter& painter, int page) = 0;
    // Writes the whole listing.
    virtual void Compose(TListingWriter& writer) = 0;
    // A page was opened: its text area and number.
    virtual void StartPage(const QRect& /*text*/, int /*page*/) {}
};

class TListingWriter {
public:
    enum Alignment : int16_t { kLeft = 0, kCentre = 1, kRight = -1 };

    TListingWriter(TListingContent& content, const TFontSpec& font) : content_(content), font_(font) {}
    virtual ~TListingWriter() = default;
    TListingWriter(const TListingWriter&) = delete;
    TListingWriter& operator=(const TListingWriter&) = delete;

    // Lays the whole listing out on the printer's painter: `paper` is the sheet,
    // `margins` the area inside the margins. Answers the page count (at least 1).
    int Layout(QPainter& printer, const QRect& paper, const QRect& margins);
    // While laying out.
    bool IsLayingOut() const { return printer_ != nullptr; }
    // Outside the layout, the writer draws on `painter` until it is given null: a listing
    // that draws each page as it prints, instead of keeping what it wrote, draws through it.
    void DrawOn(QPainter* painter);

    virtual void Reset() { EndPage(); }
    virtual void PrintPage(QPainter& /*painter*/, int /*page*/) {}
    int GetLineGap() const { return lineHeight_ / 20; }

    virtual void NewLine();
    void NewPage();
    virtual void WriteLine(const std::string& text);
    // A rule one line down, from the current x to the right edge of the text.
    virtual void DrawRule();
    void MoveRight(int dx) { x_ += dx; }
    void MoveDown(int dy) { y_ += dy; }
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    void SetEqualColumns(int n);
    void SetWeightedColumns(int n, const std::vector<double>& weights);
    const TListingColumns& Columns() const { return columns_; }
    // The text in column `column` (1-based) on the current line; the line stays.
    virtual void DrawCell(const std::string& text, int column, int16_t alignment);
    // The text aligned across the box and centred down it; the current line stays.
    void DrawTextIn(const std::string& text, const TIntRect& box, int16_t alignment);
    // The width of the text in the current font, while laying out or drawing a page.
    int TextWidth(const std::string& text) const;
    // The listing font with style flags added (kBold, kItalic, kUnderline) and its size
    // changed by `points`; RestoreFont goes back to the plain listing font.
    enum FontStyle : int { kPlain = 0, kBold = 1, kItalic = 2, kUnderline = 4 };
    void SetFontStyle(int style, int points = 0);
    void RestoreFont() { SetFontStyle(kPlain); }
    int FontStyleFlags() const { return style_; }

    int PageCount() const { return pageCount_; }
    int LineHeight() const { return lineHeight_; }
    int CharWidth() const { return charWidth_; }
    const QRect& PageRect() const { return paper_; }
    const QRect& TextRect() const { return text_; }
    const QFont& Font() const { return printerFont_; }
    // The font texts are drawn in now: the listing font with the current style.
    const QFont& CurrentFont() const { return currentFont_; }

protected:
    virtual void BeginPrinting();
    virtual void StartPage() {}
    virtual void EndPage() {}
    // Where the lines go: the printer, the page being recorded or the page being drawn;
    // none draws nothing.
    virtual QPainter* Target() const { return printer_ ? printer_ : page_; }
    QPainter* Printer() const { return printer_; }
    TListingContent& Content() const { return content_; }

private:
    // Draws the text on the current line from x; answers its width.
    int DrawTextAt(int x, const std::string& text);
    // The device texts are measured on: the printer's, or the page's being drawn.
    QPaintDevice* MeasuringDevice() const;

    TListingContent& content_;
    TFontSpec font_;
    QPainter* printer_ = nullptr;
    QPainter* page_ = nullptr;
    QFont printerFont_;
    QFont currentFont_;
    int style_ = kPlain;
    int pageCount_ = 0;
    int lineHeight_ = 0;
    int charWidth_ = 0;
    QRect paper_;
    QRect text_;
    int x_ = 0;
    int y_ = 0;
    int newPageDepth_ = 0;
    TListingColumns columns_;
};

// Records every page it opens as a picture of its own.
class TRecordedListingWriter : public TListingWriter {
public:
    using TListingWriter::TListingWriter;
    ~TRecordedListingWriter() override;

    // Empties the page list.
    void Reset() override;
    // Plays the recorded page into the sheet; a page outside the recorded ones is left
    // blank.
    void PrintPage(QPainter& painter, int page) override;
    int RecordedPages() const { return static_cast<int>(pages_.size()); }
    // A page could not be kept (out of memory): the listing lacks its later pages.
    bool Incomplete() const { return incomplete_; }

protected:
    void StartPage() override;
    void EndPage() override;
    QPainter* Target() const override { return recording_.get(); }
    // Makes room for one more page; false when there is none.
    virtual bool AddPage();

private:
    std::vector<std::unique_ptr<QPicture>> pages_;
    std::unique_ptr<QPainter> recording_;
    bool incomplete_ = false;
};

}  // namespace bw
