#pragma once
// The plain-text form of a report, shared by the sinks that keep the report as UTF-8
// text: line ends are line feeds, the error and caution markers come before their texts,
// indents become leading blanks (one per two points), superscripts are marked with "^",
// and Symbol-font characters become their Unicode characters. Alignment, fonts, colours
// and pictures have no text form and are left out. A derived sink says where the text goes.
#include <string>
#include <string_view>

#include "report/ReportSink.h"

namespace bw {

class TPlainTextSink : public TReportSink {
public:
    int ResetDocument() override { return 1; }
    int PageBreak() override { return 1; }
    int SetPageLayout(const TPrinterSettings&) override { return 1; }
    int Indent(int points) override;
    int SetAlignment(int) override { return 1; }
    int InsertPicture(const TgmPicture&) override { return 0; }
    int ReservedOperation(int) override { return 0; }
    int SetFont(const TFontSpec&) override { return 1; }
    int SetTextColour(const TColour&) override { return 1; }
    int WriteText(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteTitle(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteHeading(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteSubheading(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteStrongLine(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteBold(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteItalic(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteError(const std::string& text, int endLine) override;
    int WriteCaution(const std::string& text, int endLine) override;
    int WriteSuperscript(const std::string& text, int endLine) override { return Put("^" + text, endLine); }
    int WriteSubscript(const std::string& text, int endLine) override { return Put(text, endLine); }
    int WriteSymbol(const std::string& codes, int endLine) override;
    int WriteSymbolSuperscript(const std::string& codes, int endLine) override;
    int WriteSymbolSubscript(const std::string& codes, int endLine) override { return WriteSymbol(codes, endLine); }

protected:
    // Whether text can be written now.
    virtual bool Accepting() const = 0;
    // Appends the text; false when it could not be written.
    virtual bool Emit(std::string_view text) = 0;
    // The next text starts a line (and so takes the indent).
    void StartLine() { atLineStart_ = true; }

private:
    int Put(const std::string& text, int endLine);

    int indentPoints_ = 0;
    std::string indent_;  // the blanks a line starts with
    bool atLineStart_ = true;
};

// A sink that keeps the plain text in memory, for a window to show.
class TTextBufferSink final : public TPlainTextSink {
public:
    int BeginOutput() override { return 1; }
    int EndOutput() override { return 1; }

    const std::string& Text() const { return text_; }
    // Forgets the text: what follows starts a new report.
    void Clear();

protected:
    bool Accepting() const override { return true; }
    bool Emit(std::string_view text) override;

private:
    std::string text_;
};

}  // namespace bw
