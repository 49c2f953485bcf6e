#pragma once
// The RTF report writer: one batch of report output written as an RTF document in memory
// through the RTF generator, then appended to a rich-text window. Every operation answers
// 1 when done and 0 when not (no document open, or the generator refused). Texts are
// UTF-8, except those in the "Symbol" face, whose bytes are that font's character codes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Colour.h"
#include "core/settings/FontSpec.h"
#include "graphics/Picture.h"
#include "print/PrinterSettings.h"
#include "report/rtf/RtfGenerator.h"

namespace bw {

// A character format: face ("" no font change), point size (0 no size change) and the
// effect bits of RcgTextFont.
struct TRtfCharFormat {
    std::string face;
    int size = 0;
    int effects = 0;
    friend bool operator==(const TRtfCharFormat&, const TRtfCharFormat&) = default;
};

namespace rtf {
constexpr int kUnderline = 0x1;
constexpr int kBold = 0x2;
constexpr int kItalic = 0x4;
constexpr int kSuperscript = 0x10;
constexpr int kSubscript = 0x20;
constexpr TColorRef kWarningColour = RgbColour(255, 0, 255);
}  // namespace rtf

// The rich-text window a batch is appended to.
class TRtfStreamTarget {
public:
    virtual ~TRtfStreamTarget() = default;
    // Reads the RTF document into the end of the window's text; false when it could not.
    virtual bool AppendRtf(const std::string& rtf) = 0;
};

// The colour of the program's colour value, from the high byte of each channel.
TColorRef ColourRefOf(const TColour& colour);

class TRtfWriter {
public:
    // Pictures are embedded as PNG images that `png` renders; without it they are left
    // out. The font families of the font table come from `fontFamily`.
    explicit TRtfWriter(TPicturePng png = {}, TFontFamilyLookup fontFamily = {});

    bool IsOpen() const { return doc_ != nullptr; }

    // Opens a document unless one is open; 1 when one is open afterwards.
    int Open(const TRtfCharFormat& baseFormat);
    // Discards the document.
    int Close();
    // Saves the document, discards it and appends it to the window (none: 0).
    int StreamInto(TRtfStreamTarget* target);
    // Saves the document, discards it and hands its bytes over, the final zero included.
    int SaveToArray(std::vector<uint8_t>& bytes);
    // Drops what was written: a new document in the current format.
    int Reset();

    int PageBreak();
    // Kept for the next Open (answers 0), or with applyNow written into the open
    // document as its margins and paper.
    int SetPageLayout(const TPrinterSettings& settings, int applyNow = 0);
    // Moves the left indent by that many points.
    int Indent(int points);
    // 1 centred, -1 right, any other value left.
    int SetAlignment(int alignment);
    // The picture at its natural size.
    int InsertPicture(const TgmPicture& picture);
    int ReservedOperation(int) { return 0; }
    int SetFont(const TFontSpec& font);
    int SetTextColour(TColorRef colour, int foreground);

    int WriteText(const std::string& text, int endLine);
    int WriteTitle(const std::string& text, int endLine);
    int WriteHeading(const std::string& text, int endLine);
    int WriteSubheading(const std::string& text, int endLine);
    int WriteStrongLine(const std::string& text, int endLine);
    int WriteBold(const std::string& text, int endLine);
    int WriteItalic(const std::string& text, int endLine);
    // "Caution: " or "Error: " and the text, bold, in the warning colour.
    int WriteWarning(int isCaution, const std::string& text, int endLine);
    // The text raised (superscript) or lowered at three quarters of the current size, in
    // faceName when it is not empty.
    int WriteScript(int superscript, const std::string& text, int endLine, const std::string& faceName);
    int WriteSymbol(const std::string& codes, int endLine);

    const TRtfCharFormat& GetCurrentFormat() const { return current_; }

    // Formatting primitives.
    int WriteStyled(const std::string& text, const TRtfCharFormat& format, int endLine);
    int SelectFont(const std::string& face, int size, int effects, int resetFirst);
    int SelectFontSpec(const TRtfCharFormat& format) { return SelectFont(format.face, format.size, format.effects, 1); }
    int ResetTextFormat();
    int ResetParagraphFormat();
    int SetParagraphFlags(int flags);
    int SetSpacing(int before, int after);
    int SetSpacingPoints(int before, int after) { return SetSpacing(before * 20, after * 20); }
    int SetSpacingForSize(int size);
    int SetIndent(int left, int firstLine);
    int SetIndentPoints(int left, int firstLine) { return SetIndent(left * 20, firstLine * 20); }

private:
    // What was last written of the paragraph format, so that only changes are written.
    struct TParagraphCache {
        int flags = 0;
        int before = -1, after = -1;
        int left = 0, firstLine = 0;
        bool flagsWritten = false, spacingWritten = false, indentWritten = false;
    };

    // A new document starts with nothing in force.
    void ForgetFormats();

    TPicturePng png_;
    TFontFamilyLookup fontFamily_;
    std::unique_ptr<TRcgDocument> doc_;
    TRtfCharFormat base_;
    TRtfCharFormat current_;
    TParagraphCache paragraph_;
    TColorRef colour_ = 0;
    bool layoutPending_ = false;
    TPrinterSettings page_;
};

}  // namespace bw
