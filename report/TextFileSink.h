#pragma once
// A sink that writes the report as plain UTF-8 text into a file the user named: line ends
// are line feeds, the error and caution markers come before their texts, indents become
// leading blanks (one per two points), superscripts are marked with "^", and Symbol-font
// characters become their Unicode characters. Alignment, fonts, colours and pictures have
// no text form and are left out.
#include <fstream>
#include <string>

#include "report/ReportSink.h"

namespace bw {

class TTextFileSink final : public TReportSink {
public:
    explicit TTextFileSink(std::string path) : path_(std::move(path)) {}

    // The first batch creates (or empties) the file, later ones append to it; 0 when the
    // file cannot be opened.
    int BeginOutput() override;
    // Closes the file; 0 when anything of the batch could not be written.
    int EndOutput() override;
    int ResetDocument() override { return 1; }
    int PageBreak() override { return 1; }
    int SetPageLayout(const TReportPageLayout&) override { return 1; }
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

    const std::string& Path() const { return path_; }

private:
    int Put(const std::string& text, int endLine);

    std::string path_;
    std::ofstream file_;
    bool started_ = false;  // a batch has created the file
    bool failed_ = false;
    int indentPoints_ = 0;
    bool atLineStart_ = true;
};

}  // namespace bw
