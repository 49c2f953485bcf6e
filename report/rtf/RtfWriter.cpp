/*
 * Builds one RTF document in memory through the Rcg generator functions and hands the result to a
 * window or a byte array. Open creates the document and selects the base format; StreamInto and
 * SaveToArray end it, and without a document the writing methods answer 0. The Write methods meet
 * in WriteStyled, which switches the font around one text through SelectFont and then puts the old
 * one back. Character format, colour and paragraph settings are remembered in members, and the
 * colour and paragraph setters use them to skip generator calls that would change nothing.
 */
#include "report/rtf/RtfWriter.h"

#include "core/files/Windows1252.h"
#include "core/strings/StringLists.h"
#include "graphics/Colours.h"
#include "platform/SystemInfo.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr const char* kSymbolFace = "Symbol";

// The ten effect bits RcgTextFont knows, all switched off at once.
constexpr int kAllEffects = -1;

}  // namespace

TColorRef ColourRefOf(const TColour& colour) { return DeviceColour(colour) & 0xFFFFFFu; }

// The page starts from default printer settings, but layoutPending_ stays false, so Open writes
// margins and paper only after SetPageLayout has asked for them.
TRtfWriter::TRtfWriter(TPicturePng png, TFontFamilyLookup fontFamily)
    : png_(std::move(png)), fontFamily_(std::move(fontFamily)),
      page_(DefaultPrinterSettings(plat::GetSystemInfo().metric)) {}

void TRtfWriter::ForgetFormats() {
    current_ = {};
    paragraph_ = {};
    colour_ = 0;
}

int TRtfWriter::Open(const TRtfCharFormat& baseFormat) {
    if (!doc_) {
        doc_ = RcgOpen(fontFamily_);
        if (!doc_) return 0;
        // The caches describe what is in force in the document: nothing yet.
        ForgetFormats();
        // A layout given while no document was open is written now, ahead of the section and its
        // text; the call also clears layoutPending_.
        if (layoutPending_) SetPageLayout(page_, 1);
        RcgInitSect(doc_.get());
        RcgBeginSectText(doc_.get());
        base_ = baseFormat;
        // Fills current_. A base size other than 0 also writes the paragraph spacing, because
        // ForgetFormats has just set the remembered size to 0.
        SelectFontSpec(base_);
    }
    return doc_ ? 1 : 0;
}

int TRtfWriter::Close() {
    doc_.reset();
    return 1;
}

int TRtfWriter::StreamInto(TRtfStreamTarget* target) {
    if (!doc_ || !target) return 0;
    std::string block;
    const int saved = RcgSaveToMemory(doc_.get(), block);
    // The document is discarded before the result is looked at, so a failed save or a refused
    // append also leaves the writer closed.
    doc_.reset();
    if (!saved || block.empty()) return 0;
    block.pop_back();  // the final zero byte
    return target->AppendRtf(block) ? 1 : 0;
}

int TRtfWriter::SaveToArray(std::vector<uint8_t>& bytes) {
    if (!doc_) return 0;
    std::string block;
    const int saved = RcgSaveToMemory(doc_.get(), block);
    doc_.reset();
    if (!saved) return 0;
    bytes.assign(block.begin(), block.end());
    return 1;
}

int TRtfWriter::Reset() {
    if (!doc_) return 0;
    // A copy, because Open clears current_ before it reads the format it was given. The copy also
    // becomes the new document's base format.
    const TRtfCharFormat remembered = current_;
    doc_.reset();
    return Open(remembered);
}

int TRtfWriter::PageBreak() { return doc_ ? RcgInsertBreak(doc_.get(), 2) : 0; }

int TRtfWriter::SetPageLayout(const TPrinterSettings& settings, int applyNow) {
    page_ = settings;
    if (!doc_ || !applyNow) {
        layoutPending_ = true;
        return 0;
    }
    layoutPending_ = false;
    const TIntRect& m = page_.margins;
    if (!RcgMargin(doc_.get(), m.left, m.right, m.top, m.bottom, -1, -1)) return 0;
    return RcgPaper(doc_.get(), page_.PaperWidth(), page_.PaperHeight(),
                    page_.orientation == TPrinterSettings::kLandscape);
}

int TRtfWriter::Indent(int points) {
    if (!doc_) return 0;
    // Twenty twips make a point, and the sum starts from the remembered indent: two calls with 36
    // give 720 and then 1440.
    const int left = paragraph_.left + points * 20;
    if (paragraph_.indentWritten && left == paragraph_.left) return 1;
    paragraph_.left = left;
    paragraph_.indentWritten = true;
    return RcgParaIndent(doc_.get(), left, -1, -1);
}

int TRtfWriter::SetAlignment(int alignment) {
    return SetParagraphFlags(alignment == 1 ? 0x1 : alignment == -1 ? 0x2 : 0);
}

int TRtfWriter::InsertPicture(const TgmPicture& picture) {
    if (!doc_ || !png_) return 0;
    const std::string png = png_(picture);
    if (png.empty()) return 0;
    return RcgPastePng(doc_.get(), png, picture.PixelsPerInchX(), picture.PixelsPerInchY(), 0, 0);
}

int TRtfWriter::SetFont(const TFontSpec& font) {
    if (!doc_) return 0;
    ResetTextFormat();
    int effects = 0;
    // Weights from 700 up count as bold; a font of weight 600 is written plain.
    if (font.logFont.weight >= 700) effects |= rtf::kBold;
    if (font.logFont.italic) effects |= rtf::kItalic;
    if (font.logFont.underline) effects |= rtf::kUnderline;
    return SelectFont(font.logFont.FaceName(), font.pointSize, effects, 1);
}

int TRtfWriter::SetTextColour(TColorRef colour, int foreground) {
    if (!doc_) return 0;
    // The remembered colour is 0 in a new document, so asking for 0 there writes nothing and still
    // answers 1.
    if (colour == colour_) return 1;
    colour_ = colour;
    return RcgTextColor(doc_.get(), colour, foreground);
}

int TRtfWriter::WriteText(const std::string& text, int endLine) { return WriteStyled(text, {}, endLine); }
int TRtfWriter::WriteTitle(const std::string& text, int endLine) {
    return WriteStyled(text, {"", 18, rtf::kBold | rtf::kUnderline}, endLine);
}
int TRtfWriter::WriteHeading(const std::string& text, int endLine) {
    return WriteStyled(text, {"", 12, rtf::kBold | rtf::kUnderline}, endLine);
}
int TRtfWriter::WriteSubheading(const std::string& text, int endLine) {
    return WriteStyled(text, {"", 11, rtf::kBold}, endLine);
}
int TRtfWriter::WriteStrongLine(const std::string& text, int endLine) {
    return WriteStyled(text, {"", 9, rtf::kBold}, endLine);
}
int TRtfWriter::WriteBold(const std::string& text, int endLine) { return WriteStyled(text, {"", 0, rtf::kBold}, endLine); }
int TRtfWriter::WriteItalic(const std::string& text, int endLine) {
    return WriteStyled(text, {"", 0, rtf::kItalic}, endLine);
}
int TRtfWriter::WriteSymbol(const std::string& codes, int endLine) {
    return WriteStyled(codes, {kSymbolFace, 0, 0}, endLine);
}

int TRtfWriter::WriteWarning(int isCaution, const std::string& text, int endLine) {
    if (!doc_) return 0;
    // Kept because SetTextColour overwrites colour_. The method answers for the text alone, not
    // for the colour changes around it.
    const TColorRef remembered = colour_;
    const std::string line =
        GetStrMenuText(isCaution ? texts::RtfMessageMarkers::Caution : texts::RtfMessageMarkers::Error) + text;
    SetTextColour(rtf::kWarningColour, 1);
    const int result = WriteStyled(line, {"", 0, rtf::kBold}, endLine);
    SetTextColour(remembered, 1);
    return result;
}

int TRtfWriter::WriteScript(int superscript, const std::string& text, int endLine, const std::string& faceName) {
    TRtfCharFormat format = current_;
    format.effects |= superscript ? rtf::kSuperscript : rtf::kSubscript;
    if (!faceName.empty()) format.face = faceName;
    // Size 12 becomes 9. Size 0 stays 0, since it stands for no size change.
    if (format.size > 0) format.size = plat::MulDiv(format.size, 3, 4);
    return WriteStyled(text, format, endLine);
}

int TRtfWriter::WriteStyled(const std::string& text, const TRtfCharFormat& format, int endLine) {
    if (!doc_) return 0;
    const TRtfCharFormat remembered = current_;
    // An empty format names nothing, so WriteText runs in the current format without a font
    // switch.
    const bool names = !format.face.empty() || format.size > 0 || format.effects != 0;
    const bool switching = names && format != current_;
    // Texts in the Symbol face are that font's codes; all others go in the ANSI code page.
    const std::string& face = switching ? format.face : current_.face;
    std::string bytes = face == kSymbolFace ? text : ToWindows1252(text);
    if (endLine) bytes += "\r\n";
    if (switching) SelectFontSpec(format);
    const int result = RcgInsertText(doc_.get(), bytes);
    // Selecting the remembered format also switches off the effects this text added, because
    // SelectFontSpec resets them first.
    if (switching) SelectFontSpec(remembered);
    return result;
}

int TRtfWriter::SelectFont(const std::string& face, int size, int effects, int resetFirst) {
    if (!doc_) return 0;
    const int previousSize = current_.size;
    current_ = {face, size, effects};
    // Spacing depends on the font size alone, so a change of face or effects leaves it as it is.
    if (size != previousSize) SetSpacingForSize(size);
    // The call after this one only switches effects on; without the reset, those of the previous
    // format would stay in force.
    if (resetFirst) RcgTextFont(doc_.get(), "", 0, kAllEffects, 0);
    return RcgTextFont(doc_.get(), ToWindows1252(face), size, effects, 1);
}

int TRtfWriter::ResetTextFormat() {
    if (!doc_) return 0;
    const int result = RcgResetTextProp(doc_.get());
    SelectFontSpec(base_);
    return result;
}

int TRtfWriter::ResetParagraphFormat() {
    if (!doc_) return 0;
    // The cache must go together with the generator's paragraph properties. Otherwise a later
    // setter with the old value would take it as still in force and skip the write.
    paragraph_ = {};
    return RcgResetParaProp(doc_.get());
}

int TRtfWriter::SetParagraphFlags(int flags) {
    if (!doc_) return 0;
    // The written flag tells a remembered 0 from one that was never written, so the first call
    // with flags 0 still reaches the generator.
    if (paragraph_.flagsWritten && flags == paragraph_.flags) return 1;
    paragraph_.flags = flags;
    paragraph_.flagsWritten = true;
    return RcgParaFlags(doc_.get(), flags);
}

int TRtfWriter::SetSpacing(int before, int after) {
    if (!doc_) return 0;
    if (paragraph_.spacingWritten && before == paragraph_.before && after == paragraph_.after) return 1;
    paragraph_.before = before;
    paragraph_.after = after;
    paragraph_.spacingWritten = true;
    return RcgParaSpace(doc_.get(), before, after, -1);
}

int TRtfWriter::SetSpacingForSize(int size) {
    // A tenth of the font height before and after.
    const int space = plat::MulDiv(size * 20, 1, 10);
    // Size 18 is 360 twips high, which gives 36 before and 36 after.
    return SetSpacing(space, space);
}

int TRtfWriter::SetIndent(int left, int firstLine) {
    if (!doc_) return 0;
    if (paragraph_.indentWritten && left == paragraph_.left && firstLine == paragraph_.firstLine) return 1;
    paragraph_.left = left;
    paragraph_.firstLine = firstLine;
    paragraph_.indentWritten = true;
    return RcgParaIndent(doc_.get(), left, -1, firstLine);
}

}  // namespace bw
