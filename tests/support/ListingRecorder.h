#pragma once
// A listing writer that keeps every cell, heading and rule it is given with its line,
// so that tests read a listing back without reading pictures.
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "print/ui/ListingWriter.h"

namespace bw::test {

class TCellRecordingWriter : public TListingWriter {
public:
    struct Cell {
        int line = 0;    // running line number from the listing's first line
        int column = 0;  // 0 a whole line, -1 a rule
        std::string text;
        int16_t alignment = kLeft;
        int style = kPlain;
    };
    using TListingWriter::TListingWriter;

    void Reset() override {
        TListingWriter::Reset();
        cells.clear();
        line_ = 0;
    }
    void NewLine() override {
        ++line_;
        TListingWriter::NewLine();
    }
    void WriteLine(const std::string& text) override {
        cells.push_back({line_, 0, text, kLeft, FontStyleFlags()});
        TListingWriter::WriteLine(text);
    }
    void DrawRule() override {
        cells.push_back({line_, -1, {}, kLeft, FontStyleFlags()});
        TListingWriter::DrawRule();
    }
    void DrawCell(const std::string& text, int column, int16_t alignment) override {
        cells.push_back({line_, column, text, alignment, FontStyleFlags()});
        TListingWriter::DrawCell(text, column, alignment);
    }

    // The cells of line `line` in the order written.
    std::vector<Cell> Line(int line) const {
        std::vector<Cell> out;
        for (const Cell& c : cells)
            if (c.line == line) out.push_back(c);
        return out;
    }
    // The first cell or line with exactly this text; nullptr when none.
    const Cell* Find(const std::string& text) const {
        for (const Cell& c : cells)
            if (c.text == text) return &c;
        return nullptr;
    }
    // The text of column `column` on `line`; empty when none was written there.
    std::string At(int line, int column) const {
        for (const Cell& c : cells)
            if (c.line == line && c.column == column) return c.text;
        return {};
    }
    // The whole-line texts (headings and messages) in order.
    std::vector<std::string> Headings() const {
        std::vector<std::string> out;
        for (const Cell& c : cells)
            if (c.column == 0) out.push_back(c.text);
        return out;
    }

    std::vector<Cell> cells;

private:
    int line_ = 0;
};

// Lays a listing out on an A4 sheet of 300 dots per inch with 1-inch margins; answers
// the page count.
inline int LayOutOnA4(TListingWriter& writer) {
    QImage sheet(2480, 3508, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(11811);
    sheet.setDotsPerMeterY(11811);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    return writer.Layout(painter, QRect(0, 0, 2480, 3508), QRect(300, 300, 1880, 2908));
}

}  // namespace bw::test
