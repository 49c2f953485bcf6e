#pragma once
// The output sink of a report view: what code that is not a view uses to write formatted
// text into the view's document. Every operation answers 1 when it was carried out and 0
// when not. The text operations take an end-line flag: non-zero puts a line end after
// the text. The formatting writes (WriteTitle onwards) change the format for their one
// text only. Texts are UTF-8, except those of the three Symbol operations, whose bytes are
// character codes of the "Symbol" font.
#include <cstdint>
#include <string>

#include "core/files/Colour.h"
#include "core/settings/FontSpec.h"
#include "print/PrinterSettings.h"
#include "resources/StringIds.h"

namespace bw {

// A picture recorded by the drawing layer (graphics/Picture.h); only an RTF document
// takes it.
class TgmPicture;

class TReportSink {
public:
    virtual ~TReportSink() = default;

    virtual int BeginOutput() = 0;
    virtual int EndOutput() = 0;
    virtual int ResetDocument() = 0;
    virtual int PageBreak() = 0;
    // The margins and paper of the application's page settings.
    virtual int SetPageLayout(const TPrinterSettings& settings) = 0;
    // Moves the left indent of the following paragraphs by that many points (20 twips
    // each); negative values move back.
    virtual int Indent(int points) = 0;
    // 1 centre, -1 right, any other value left.
    virtual int SetAlignment(int alignment) = 0;
    virtual int InsertPicture(const TgmPicture& picture) = 0;
    virtual int ReservedOperation(int value) = 0;
    virtual int SetFont(const TFontSpec& font) = 0;
    // The colour of the following text, from the high byte of each channel.
    virtual int SetTextColour(const TColour& colour) = 0;
    virtual int WriteText(const std::string& text, int endLine) = 0;
    virtual int WriteTitle(const std::string& text, int endLine) = 0;
    virtual int WriteHeading(const std::string& text, int endLine) = 0;
    virtual int WriteSubheading(const std::string& text, int endLine) = 0;
    virtual int WriteStrongLine(const std::string& text, int endLine) = 0;
    virtual int WriteBold(const std::string& text, int endLine) = 0;
    virtual int WriteItalic(const std::string& text, int endLine) = 0;
    // A marker text and the text, in bold.
    virtual int WriteError(const std::string& text, int endLine) = 0;
    virtual int WriteCaution(const std::string& text, int endLine) = 0;
    virtual int WriteSuperscript(const std::string& text, int endLine) = 0;
    virtual int WriteSubscript(const std::string& text, int endLine) = 0;
    virtual int WriteSymbol(const std::string& codes, int endLine) = 0;
    virtual int WriteSymbolSuperscript(const std::string& codes, int endLine) = 0;
    virtual int WriteSymbolSubscript(const std::string& codes, int endLine) = 0;
};

// Text colours the log uses.
constexpr TColour kReportRed{65535, 0, 0, 0};
constexpr TColour kReportBlack{0, 0, 0, 0};

}  // namespace bw
