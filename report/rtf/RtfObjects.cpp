// Tables, frames, text boxes, drawing objects and pictures of the RTF generator.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/SystemInfo.h"
#include "report/rtf/ByteOrder.h"
#include "report/rtf/RtfGenerator.h"
#include "report/rtf/RtfOutput.h"

namespace bw {

using namespace rcg;

namespace {

using namespace byteorder;

// Writes the RTF of table rows, frames, text boxes, lines, rectangles and pictures into the
// document's output. The public calls test the document state through Admits before writing, then
// open groups and emit control words with the helpers at the top. Rows, cells, frames and text
// boxes are begun and ended by separate calls: a bit in the state records what is open, and the
// row counters and the stored text box carry values from one call to the next. Rectangles, lines
// and pictures are complete in a single call. Input checks come before the first byte written, so
// a refused picture or cell leaves no half-open group.
constexpr TSequenceRule kObjectRule{0, kSectionText | kHeaderFooter, kTableRow | kFrame | kTextBox};
// The instruction of a linked picture must fit the generator's scratch text.
constexpr std::size_t kLinkInstructionLength = 607;
// Picture files larger than this are not embedded.
constexpr std::streamoff kMaxPictureFile = 64 << 20;

// Objects begin a paragraph of their own.
void BeginAtParagraph(TRcgDocument& doc) {
    // The flag is set by hand because an object's own words do not count as paragraph text; two
    // objects in a row therefore get a single \par before the first one and none between them.
    if (!doc.atParagraphStart) WriteWord(doc.out, "par");
    doc.atParagraphStart = true;
}

// The group of a table row, a frame or a drawing object, on a line and in a paragraph of
// its own.
void OpenObjectGroup(TRcgDocument& doc) {
    // The \par has to come before the group opens, so that it ends the preceding paragraph with
    // that paragraph's own properties and not with those set inside the group.
    BeginAtParagraph(doc);
    FlushLine(doc.out);
    OpenGroup(doc.out);
}

// A drawing object's group with its anchor and stacking order.
void OpenDrawingObject(TRcgDocument& doc, int pageRelative, int zOrder) {
    // The group stays open on return; the caller adds the shape's words and closes it. A stacking
    // order of zero or less is left out.
    OpenObjectGroup(doc);
    WriteWord(doc.out, "do");
    WriteWord(doc.out, pageRelative ? "dobypage" : "dobypara");
    WriteWord(doc.out, pageRelative ? "dobxpage" : "dobxmargin");
    if (zOrder > 0) WriteWord(doc.out, "dodhgt", zOrder);
}

// The colour is split into its three bytes, red lowest: 0x0080FF gives red 255, green 128, blue 0.
// Drawing objects carry their colours directly like this, while cell backgrounds go through the
// colour table with ColourIndex.
void WriteColourBytes(TRtfOutput& out, const char* red, const char* green, const char* blue, TColorRef colour) {
    WriteWord(out, red, colour & 0xFF);
    WriteWord(out, green, (colour >> 8) & 0xFF);
    WriteWord(out, blue, (colour >> 16) & 0xFF);
}

// Colours and width are written even when they have no visible effect: a line width of 0 makes the
// outline hollow, and fill pattern 0 turns the fill off whatever the fill colour says.
void WriteLineAndFill(TRtfOutput& out, TColorRef line, int lineWidth, TColorRef fill, bool noFill) {
    WriteWord(out, lineWidth > 0 ? "dplinesolid" : "dplinehollow");
    WriteColourBytes(out, "dplinecor", "dplinecog", "dplinecob", line);
    WriteWord(out, "dplinew", lineWidth);
    WriteColourBytes(out, "dpfillbgcr", "dpfillbgcg", "dpfillbgcb", fill);
    WriteWord(out, "dpfillpat", noFill ? 0 : 1);
}

void WriteBox(TRtfOutput& out, int x, int y, int width, int height) {
    WriteWord(out, "dpx", x);
    WriteWord(out, "dpy", y);
    WriteWord(out, "dpxsize", width);
    WriteWord(out, "dpysize", height);
}

// Reads four bytes, highest first, as PNG stores its numbers. The caller must ensure that at + 3
// lies inside the string. The casts to unsigned char keep bytes of 0x80 and above from being
// sign-extended into the higher bits.
uint32_t Be32(const std::string& b, std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<unsigned char>(b[at + 1]) << 16 | static_cast<unsigned char>(b[at + 2]) << 8 |
           static_cast<unsigned char>(b[at + 3]);
}
// Bits above the low 16 are dropped, which PutLe32 relies on when it writes a value as two halves,
// low half first: 40 becomes the bytes 28 00 00 00.
void PutLe16(std::string& b, uint32_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutLe32(std::string& b, uint32_t v) {
    PutLe16(b, v & 0xFFFF);
    PutLe16(b, v >> 16);
}

// The display size words of an embedded picture of natural size w x h twips, in the
// order of the blip forms: goals, then scales against the natural size.
void WriteGoalsAndScales(TRtfOutput& out, int w, int h, int width, int height) {
    // Each side falls back to its natural size separately, and its scale then comes out as 100.
    if (width == 0) width = w;
    if (height == 0) height = h;
    WriteWord(out, "picwgoal", w);
    WriteWord(out, "pichgoal", h);
    // The product is taken in 64 bits because a large width times 100 would overflow an int. For a
    // natural width of 1440 twips and a display width of 720 the scale is 50; fractions of a
    // percent are cut off. A natural size of 0 cannot be divided by and gets 100.
    WriteWord(out, "picscalex", w != 0 ? static_cast<double>(int64_t{width} * 100 / w) : 100);
    WriteWord(out, "picscaley", h != 0 ? static_cast<double>(int64_t{height} * 100 / h) : 100);
}

// A size word must fit the signed 32-bit parameter an RTF reader holds.
bool FitsWord(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// The Windows metafile form of a metafile's bytes, natural size w x h pixels. Worked in
// 64 bits: a picture whose words would not fit a control word is refused (false), and
// nothing is written.
bool WriteMetafile(TRcgDocument& doc, int w, int h, int width, int height, const std::string& bytes) {
    // Natural size in twips, from pixels at the document's resolution: 96 pixels at 96 per inch
    // are 1440.
    const int64_t W = plat::MulDiv(w, 1440, doc.dpiX), H = plat::MulDiv(h, 1440, doc.dpiY);
    int64_t goalW = width, goalH = height;
    // Unlike WriteGoalsAndScales, one missing side puts both sides back to the natural size, so a
    // lone width or height is ignored.
    if (width == 0 || height == 0) goalW = W, goalH = H;
    // In output order: \picw and \pich in hundredths of a millimetre (an inch is 1440 twips or
    // 2540 such units), then goal and scale for each axis. With W = 1440 and a display width of
    // 720 this gives 2540, goal 1440 and scale 50. If W is 0 the display size itself becomes the
    // goal at 100 percent, which also avoids dividing by zero.
    const int64_t words[] = {W * 2540 / 1440, H * 2540 / 1440, W != 0 ? W : goalW, W != 0 ? goalW * 100 / W : 100,
                             H != 0 ? H : goalH, H != 0 ? goalH * 100 / H : 100};
    // This must stay ahead of OpenGroup: the caller turns false into an error and expects the
    // output to be untouched.
    if (W < 0 || H < 0 || !std::all_of(std::begin(words), std::end(words), FitsWord)) return false;
    TRtfOutput& out = doc.out;
    FlushLine(out);
    OpenGroup(out);
    WriteWord(out, "pict");
    WriteWord(out, "wmetafile", 8);
    WriteWord(out, "picw", static_cast<double>(words[0]));
    WriteWord(out, "pich", static_cast<double>(words[1]));
    WriteWord(out, "picwgoal", static_cast<double>(words[2]));
    WriteWord(out, "picscalex", static_cast<double>(words[3]));
    WriteWord(out, "pichgoal", static_cast<double>(words[4]));
    WriteWord(out, "picscaley", static_cast<double>(words[5]));
    WriteHexData(out, bytes);
    CloseGroup(out);
    FlushLine(out);
    return true;
}

// A bitmap file embedded as a device-independent bitmap: its header (the 40-byte form),
// colour table and bits. Every size the file states is checked against the file.
int EmbedBitmapFile(TRcgDocument& doc, const std::string& file, int width, int height) {
    constexpr const char* kName = "TerPictureFromDIB";
    constexpr std::size_t kFileHeader = 14;
    // 26 bytes cover the file header and the smallest information header, so the offset, the
    // header size and all the fields of the 12-byte form can be read.
    if (file.size() < kFileHeader + 12) return Fail(doc, kErrReadPicture, kName);
    const std::size_t bitsOffset = Le32(file, 10);
    const std::size_t headerSize = Le32(file, kFileHeader);
    // A longer header must lie wholly inside the file. As it has at least 40 bytes, the fields
    // read below, up to offset 49, are then present.
    if (headerSize != 12 && (headerSize < 40 || headerSize > file.size() - kFileHeader))
        return Fail(doc, kErrInvalidBitmap, kName);
    int32_t w, h;
    uint32_t bitCount, compression = 0, colours = 0;
    std::size_t entrySize = 4;
    // The 12-byte form holds 16-bit sizes, no compression or colour count, and colour entries of
    // three bytes instead of four.
    if (headerSize == 12) {
        w = static_cast<int32_t>(Le16(file, 18));
        h = static_cast<int32_t>(Le16(file, 20));
        bitCount = Le16(file, 24);
        entrySize = 3;
    } else {
        w = static_cast<int32_t>(Le32(file, 18));
        h = static_cast<int32_t>(Le32(file, 22));
        bitCount = Le16(file, 28);
        compression = Le32(file, 30);
        colours = Le32(file, 46);
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return Fail(doc, kErrInvalidBitmap, kName);
    // The largest colour table for the depth: 2, 16 or 256 entries for 1, 4 or 8 bits, and 0 for
    // deeper images, whose pixels hold colours directly.
    const uint32_t paletteLimit = bitCount <= 8 ? 1u << bitCount : 0;
    // A stated count of 0 means the full table, so an 8-bit image with 0 here has 256 entries.
    if (colours == 0 || bitCount >= 24) colours = paletteLimit;
    if (colours > 256 || (bitCount <= 8 && colours > paletteLimit)) return Fail(doc, kErrInvalidBitmap, kName);
    // A negative height is valid and means that the rows are stored top down; sizes are therefore
    // taken from its absolute value, while the header keeps the sign.
    if (w <= 0 || h == 0 || w > 32767 || std::abs(h) > 32767) return Fail(doc, kErrInvalidBitmap, kName);
    // With compression 3 a 40-byte header is followed by three 4-byte colour masks. Longer headers
    // contain the masks themselves, so nothing is added for them.
    const std::size_t masks = headerSize == 40 && compression == 3 ? 12 : 0;
    const std::size_t tableEnd = kFileHeader + headerSize + masks + colours * entrySize;
    const std::size_t bitsStart = headerSize == 12 ? tableEnd : bitsOffset;
    // The bits may not begin inside the headers or the colour table, and there must be at least
    // one byte of them.
    if (bitsStart < tableEnd || bitsStart >= file.size()) return Fail(doc, kErrInvalidBitmap, kName);
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(w) * bitCount + 31) / 32 * 4;
    const bool uncompressed = compression == 0 || compression == 3;
    // Only uncompressed rows have a length that follows from the image size, so the test is
    // limited to them.
    if (uncompressed && file.size() - bitsStart < rowBytes * static_cast<std::size_t>(std::abs(h)))
        return Fail(doc, kErrReadPicture, kName);

    std::string dib;
    if (headerSize == 12) {
        // The core form becomes the 40-byte form with four-byte colour entries.
        PutLe32(dib, 40);
        PutLe32(dib, static_cast<uint32_t>(w));
        PutLe32(dib, static_cast<uint32_t>(h));
        PutLe16(dib, 1);
        PutLe16(dib, bitCount);
        // Six zero fields complete the header: 4 + 4 + 4 + 2 + 2 + 24 = 40 bytes. The zero among
        // them for the colour count again means a full table, which matches the entries that
        // follow.
        for (int i = 0; i < 6; ++i) PutLe32(dib, 0);
        for (uint32_t i = 0; i < colours; ++i) {
            // Entries are found by counting back from the table's end. With 2 colours the table
            // ends at 32, so they are read at 26 and 29; each gets a zero fourth byte.
            dib.append(file, tableEnd - (colours - i) * 3, 3);
            dib.push_back('\0');
        }
    } else {
        // Header, masks and colour table are copied in one piece without the 14-byte file header.
        dib.assign(file, kFileHeader, tableEnd - kFileHeader);
    }
    // Any gap in the file between table and bits is dropped here. The embedded form has no offset
    // field, so a reader expects the bits directly after the table.
    dib.append(file, bitsStart, std::string::npos);

    TRtfOutput& out = doc.out;
    FlushLine(out);
    OpenGroup(out);
    WriteWord(out, "pict");
    WriteWord(out, "dibitmap", 0);
    WriteWord(out, "picw", w);
    WriteWord(out, "pich", std::abs(h));
    WriteGoalsAndScales(out, plat::MulDiv(w, 1440, doc.dpiX), plat::MulDiv(std::abs(h), 1440, doc.dpiY), width, height);
    WriteHexData(out, dib);
    CloseGroup(out);
    FlushLine(out);
    return 1;
}

// Takes the size from the 22-byte placeable header and embeds only the metafile records after it.
int EmbedPlaceableMetafile(TRcgDocument& doc, const std::string& file, int width, int height) {
    constexpr const char* kName = "RcgInsertPictFile";
    constexpr std::size_t kHeader = 22;
    if (file.size() < kHeader) return Fail(doc, kErrReadMetafile, kName);
    if (Le32(file, 0) != 0x9AC6CDD7u) return Fail(doc, kErrInvalidMetafile, kName);
    const int left = LeShort(file, 6), top = LeShort(file, 8), right = LeShort(file, 10), bottom = LeShort(file, 12);
    const int unitsPerInch = static_cast<int>(Le16(file, 14));
    // The units per inch are a divisor below, and an empty or reversed rectangle would give no
    // usable size.
    if (unitsPerInch == 0 || right <= left || bottom <= top) return Fail(doc, kErrInvalidMetafile, kName);
    if (file.size() == kHeader) return Fail(doc, kErrReadMetafile, kName);
    // The rectangle is converted to pixels, the unit WriteMetafile expects: 2880 units at 1440 per
    // inch are 2 inches, or 192 pixels at 96 per inch.
    if (!WriteMetafile(doc, plat::MulDiv(right - left, doc.dpiX, unitsPerInch),
                       plat::MulDiv(bottom - top, doc.dpiY, unitsPerInch), width, height, file.substr(kHeader)))
        return Fail(doc, kErrInvalidMetafile, kName);
    return 1;
}

int InsertLinkedPicture(TRcgDocument& doc, const std::string& fileName, int width, int height) {
    // Backslashes are doubled twice: once for the field instruction, once for RTF.
    std::string name;
    // The path a\b.bmp becomes a\\\\b.bmp, to be written with literalBackslashes on so that the
    // writer does not escape it once more.
    for (char c : fileName) name.append(c == '\\' ? 4 : 1, c);
    // A blank would otherwise end the field's argument. The quotes are added before the length
    // test and count towards it, as do all four characters of every backslash.
    if (fileName.find(' ') != std::string::npos) name = '"' + name + '"';
    if (name.size() > kLinkInstructionLength) return Fail(doc, kErrLineTooLong, "RcgInsertPictFile");
    TRtfOutput& out = doc.out;
    // The size group is written only when both sides are given; the same flag decides on its
    // closing at the end, so the groups stay balanced.
    const bool sized = width > 0 && height > 0;
    if (sized) {
        OpenGroup(out);
        WriteWord(out, "sslinkpictw", width);
        WriteWord(out, "sslinkpicth", height);
    }
    OpenGroup(out);
    WriteWord(out, "field");
    OpenGroup(out);
    WriteWord(out, "fldinst");
    WriteText(out, "INCLUDEPICTURE ");
    out.literalBackslashes = true;
    WriteText(out, name);
    out.literalBackslashes = false;
    CloseGroup(out);
    // The result group is left empty: the document holds no copy of the picture, and a reader must
    // fetch it from the file.
    OpenGroup(out);
    WriteWord(out, "fldrslt");
    CloseGroup(out);
    CloseGroup(out);
    if (sized) CloseGroup(out);
    return 1;
}

}  // namespace

// Opens the row's group, which stays open until RcgEndTableRow. In between, all cells are declared
// with RcgNextCellInfo and then each is filled between RcgBeginCellText and RcgEndCellText. A row
// cannot be begun while another is open.
int RcgBeginTableRow(TRcgDocument* doc, int left, int rowHeight, int alignment, int header, int gap) {
    if (!doc || !Admits(*doc, {kTableRow, kSectionText | kFrame | kHeaderFooter, 0}, "RcgBeginTableRow")) return 0;
    TRtfOutput& out = doc->out;
    OpenObjectGroup(*doc);
    WriteWord(out, "trowd");
    if (alignment & 0x1)
        WriteWord(out, "trqc");
    else if (alignment & 0x2)
        WriteWord(out, "trqr");
    // A gap of zero or less is replaced by 60 twips.
    WriteWord(out, "trgaph", gap > 0 ? gap : 60);
    WriteWord(out, "trleft", left);
    if (rowHeight != 0) WriteWord(out, "trrh", rowHeight);
    if (header) WriteWord(out, "trhdr");
    doc->cellsBegun = 0;
    doc->cellsDeclared = 0;
    // \cellx gives right edges, not widths, so the running edge starts at the row's left edge.
    doc->cellRight = left;
    doc->state |= kTableRow;
    return 1;
}

// Writes one cell's definition. In a row starting at 100, widths of 2000 and 3000 give \cellx 2100
// and 5100.
int RcgNextCellInfo(TRcgDocument* doc, int width, int verticalAlignment, int shadePercent, TColorRef background,
                    int leftBorder, int rightBorder, int topBorder, int bottomBorder, int mergeFlags) {
    if (!doc) return 0;
    // Cells are declared before any cell text of the row.
    const int state = doc->cellsBegun > 0 ? doc->state | kCellText : doc->state;
    // RcgEndCellText clears the cell bit, so the document state alone would admit a new
    // declaration between two cells. The local state sets the bit again once any cell has been
    // begun.
    if (!Admits(*doc, {0, kTableRow, kCellText}, "RcgNextCellInfo", state)) return 0;
    TRtfOutput& out = doc->out;
    WriteWord(out, verticalAlignment == 1 ? "clvertalc" : verticalAlignment == 2 ? "clvertalb" : "clvertalt");
    // The first-cell flag wins if both flags of a direction are given; vertical and horizontal
    // merging are independent and may be combined.
    if (mergeFlags & 0x4)
        WriteWord(out, "clvmgf");
    else if (mergeFlags & 0x8)
        WriteWord(out, "clvmrg");
    if (mergeFlags & 0x1)
        WriteWord(out, "clmgf");
    else if (mergeFlags & 0x2)
        WriteWord(out, "clmrg");
    const struct {
        int width;
        const char* word;
    } borders[] = {{topBorder, "clbrdrt"}, {bottomBorder, "clbrdrb"}, {leftBorder, "clbrdrl"}, {rightBorder, "clbrdrr"}};
    for (const auto& b : borders) {
        if (b.width <= 0) continue;
        WriteWord(out, b.word);
        WriteWord(out, "brdrs");
        WriteWord(out, "brdrw", b.width);
    }
    // The word counts hundredths of a percent: 25 percent is written as 2500.
    if (shadePercent > 0) WriteWord(out, "clshdng", shadePercent * 100);
    if (background != kRtfWhite) WriteWord(out, "clcbpat", ColourIndex(*doc, background));
    doc->cellRight += width;
    // \cellx closes the definition of the cell, so every property of the cell must have been
    // written before it.
    WriteWord(out, "cellx", doc->cellRight);
    ++doc->cellsDeclared;
    return 1;
}

// Cells are filled in the order they were declared; cellsBegun is the number started so far and
// can never pass cellsDeclared.
int RcgBeginCellText(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {kCellText, kTableRow, 0}, "RcgBeginCellText")) return 0;
    if (doc->cellsDeclared == 0) return Fail(*doc, kErrCellsNotDeclared, "RcgBeginCellText");
    if (doc->cellsBegun == doc->cellsDeclared) return Fail(*doc, kErrCellNotDeclared, "RcgBeginCellText");
    FlushLine(doc->out);
    WriteWord(doc->out, "intbl");
    ++doc->cellsBegun;
    doc->state |= kCellText;
    return 1;
}

// \cell ends the cell's last paragraph as well as the cell, so no \par is needed before it.
int RcgEndCellText(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kCellText, 0}, "RcgEndCellText")) return 0;
    WriteWord(doc->out, "cell");
    FlushLine(doc->out);
    doc->state &= ~kCellText;
    return 1;
}

// Refuses while a cell is open, when no cell was begun, or when a declared cell was left out,
// because readers match each \cellx with one \cell. An empty cell must still be begun and ended.
int RcgEndTableRow(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kTableRow, kCellText}, "RcgEndTableRow")) return 0;
    if (doc->cellsBegun == 0) return Fail(*doc, kErrNoCell, "RcgEndTableRow");
    if (doc->cellsBegun < doc->cellsDeclared) return Fail(*doc, kErrCellsNotBegun, "RcgEndTableRow");
    WriteWord(doc->out, "row");
    CloseGroup(doc->out);
    FlushLine(doc->out);
    doc->state &= ~kTableRow;
    doc->atParagraphStart = true;
    return 1;
}

// The position words are paragraph properties, so they hold for all paragraphs written until
// RcgEndFrame closes the group.
int RcgBeginFrame(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height) {
    if (!doc || !Admits(*doc, {kFrame, kSectionText | kHeaderFooter, kTableRow | kTextBox}, "RcgBeginFrame"))
        return 0;
    TRtfOutput& out = doc->out;
    OpenObjectGroup(*doc);
    WriteWord(out, pageRelative ? "pvpg" : "pvpara");
    WriteWord(out, pageRelative ? "phpg" : "phpara");
    WriteWord(out, "posx", x);
    WriteWord(out, "posy", y);
    WriteWord(out, "absh", height);
    WriteWord(out, "absw", width);
    WriteWord(out, "dxfrtext", 180);
    WriteWord(out, "dfrmtxtx", 180);
    WriteWord(out, "dfrmtxty", 0);
    doc->state |= kFrame;
    return 1;
}

int RcgEndFrame(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kFrame, kTableRow | kTextBox}, "RcgEndFrame")) return 0;
    // The last paragraph must be ended inside the group. A \par after the closing brace would end
    // it with the outer properties, and it would fall out of the frame.
    BeginAtParagraph(*doc);
    CloseGroup(doc->out);
    FlushLine(doc->out);
    doc->state &= ~kFrame;
    return 1;
}

// Opens two groups, the object and its text. Position, size, line and fill belong after the text
// group, so they are kept in textBox until RcgEndTextBox. There is only one such store, and a
// second box is refused while one is open.
int RcgBeginTextBox(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height, int zOrder,
                    TColorRef fillColour, TColorRef lineColour, int lineWidth, int noFill) {
    if (!doc || !Admits(*doc, {kTextBox, kSectionText | kHeaderFooter, kTableRow | kTextBox}, "RcgBeginTextBox"))
        return 0;
    TRtfOutput& out = doc->out;
    OpenDrawingObject(*doc, pageRelative, zOrder);
    WriteWord(out, "dptxbx");
    WriteWord(out, "dptxbxmar", 40);
    OpenGroup(out);
    WriteWord(out, "dptxbxtext");
    doc->textBox = {x, y, width, height, fillColour, lineColour, lineWidth, noFill != 0};
    doc->state |= kTextBox;
    return 1;
}

int RcgEndTextBox(TRcgDocument* doc) {
    if (!doc || !Admits(*doc, {0, kTextBox, kTableRow}, "RcgEndTextBox")) return 0;
    TRtfOutput& out = doc->out;
    const TRcgDocument::TTextBox& box = doc->textBox;
    // This closes the text group; the object's group is closed only after the stored words are
    // written.
    CloseGroup(out);
    WriteBox(out, box.x, box.y, box.width, box.height);
    WriteLineAndFill(out, box.line, box.lineWidth, box.fill, box.noFill);
    CloseGroup(out);
    FlushLine(out);
    doc->state &= ~kTextBox;
    // Text in the box may have cleared the flag, but outside the box nothing has followed the \par
    // written before the object.
    doc->atParagraphStart = true;
    return 1;
}

// Opens and closes its group in one call, so no state bit is needed.
int RcgDrawRect(TRcgDocument* doc, int pageRelative, int x, int y, int width, int height, int zOrder,
                TColorRef fillColour, TColorRef lineColour, int lineWidth, int noFill) {
    if (!doc || !Admits(*doc, kObjectRule, "RcgDrawRect")) return 0;
    TRtfOutput& out = doc->out;
    OpenDrawingObject(*doc, pageRelative, zOrder);
    WriteWord(out, "dprect");
    WriteBox(out, x, y, width, height);
    WriteLineAndFill(out, lineColour, lineWidth, fillColour, noFill != 0);
    CloseGroup(out);
    FlushLine(out);
    return 1;
}

int RcgDrawLine(TRcgDocument* doc, int pageRelative, int x1, int y1, int x2, int y2, int zOrder,
                TColorRef lineColour, int lineWidth) {
    if (!doc || !Admits(*doc, kObjectRule, "RcgDrawLine")) return 0;
    TRtfOutput& out = doc->out;
    OpenDrawingObject(*doc, pageRelative, zOrder);
    WriteWord(out, "dpline");
    WriteWord(out, "dpptx", x1);
    WriteWord(out, "dppty", y1);
    WriteWord(out, "dpptx", x2);
    WriteWord(out, "dppty", y2);
    // The ends may be given in either direction, so the sizes are absolute differences.
    WriteBox(out, x1, y1, std::abs(x2 - x1), std::abs(y2 - y1));
    // A line has no inside, but the shared helper writes fill words in any case; white is passed
    // for them.
    WriteLineAndFill(out, lineColour, lineWidth, kRtfWhite, false);
    CloseGroup(out);
    FlushLine(out);
    return 1;
}

int RcgPastePng(TRcgDocument* doc, const std::string& png, int dpiX, int dpiY, int width, int height) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgPastePng")) return 0;
    // The signature, then the header chunk with the image's size.
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8-byte signature and the complete header chunk: length, type, 13 data bytes
    // and checksum. The length test comes first so that the later reads stay within the string.
    const bool valid = png.size() >= 33 && std::equal(std::begin(kSignature), std::end(kSignature), png.begin(),
                                                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }) &&
                       Be32(png, 8) == 13 && png.compare(12, 4, "IHDR") == 0;
    const uint32_t w = valid ? Be32(png, 16) : 0, h = valid ? Be32(png, 20) : 0;
    // The resolutions must be positive as they are divisors in the size conversion.
    if (!valid || w == 0 || h == 0 || w > 32767 || h > 32767 || dpiX <= 0 || dpiY <= 0)
        return Fail(*doc, kErrPictureFormat, "RcgPastePng");
    TRtfOutput& out = doc->out;
    FlushLine(out);
    OpenGroup(out);
    // \* lets a reader that does not know \shppict skip the whole group.
    WriteWord(out, "*");
    WriteWord(out, "shppict");
    OpenGroup(out);
    WriteWord(out, "pict");
    WriteWord(out, "pngblip");
    WriteWord(out, "picw", w);
    WriteWord(out, "pich", h);
    // The natural size uses the resolution passed in, not the document's: 300 x 150 pixels at 300
    // per inch are 1440 x 720 twips.
    WriteGoalsAndScales(out, plat::MulDiv(static_cast<int>(w), 1440, dpiX), plat::MulDiv(static_cast<int>(h), 1440, dpiY), width,
                        height);
    WriteHexData(out, png);
    CloseGroup(out);
    CloseGroup(out);
    FlushLine(out);
    // The picture stands in the paragraph like a character, so an object that follows must first
    // end this paragraph.
    doc->atParagraphStart = false;
    return 1;
}

int RcgPasteKeptPicture(TRcgDocument* doc, TRichPictureKind kind, const std::string& bytes, int ownWidth,
                        int ownHeight, int mappingMode, int width, int height) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgPasteKeptPicture")) return 0;
    // The display size must be given here, as 0 does not mean natural size in this call. The bytes
    // are not examined; only an empty string is refused.
    if (bytes.empty() || ownWidth < 0 || ownHeight < 0 || width <= 0 || height <= 0 || mappingMode < 0)
        return Fail(*doc, kErrPictureFormat, "RcgPasteKeptPicture");
    TRtfOutput& out = doc->out;
    FlushLine(out);
    // A Windows metafile is the \pict every reader knows; the other kinds are in the
    // group that readers without them pass over.
    const bool blip = kind != TRichPictureKind::Wmf;
    if (blip) {
        OpenGroup(out);
        WriteWord(out, "*");
        WriteWord(out, "shppict");
    }
    OpenGroup(out);
    WriteWord(out, "pict");
    switch (kind) {
        case TRichPictureKind::Png: WriteWord(out, "pngblip"); break;
        case TRichPictureKind::Jpeg: WriteWord(out, "jpegblip"); break;
        case TRichPictureKind::Emf: WriteWord(out, "emfblip"); break;
        case TRichPictureKind::Wmf: WriteWord(out, "wmetafile", mappingMode); break;
    }
    WriteWord(out, "picw", ownWidth);
    WriteWord(out, "pich", ownHeight);
    // The goal is the display size itself, so no scale words are needed.
    WriteWord(out, "picwgoal", width);
    WriteWord(out, "pichgoal", height);
    WriteHexData(out, bytes);
    CloseGroup(out);
    if (blip) CloseGroup(out);
    FlushLine(out);
    doc->atParagraphStart = false;
    return 1;
}

int RcgInsertPictFile(TRcgDocument* doc, const std::string& fileName, int width, int height, int linked) {
    if (!doc || !Admits(*doc, kFormatRule, "RcgInsertPictFile")) return 0;
    // A linked file is not opened, so a missing one is not noticed here.
    if (linked) return InsertLinkedPicture(*doc, fileName, width, height);
    // Opening at the end makes tellg answer the file's length, which is checked before that much
    // memory is taken.
    std::ifstream in(fileName, std::ios::binary | std::ios::ate);
    if (!in) return Fail(*doc, kErrOpenPicture, fileName);
    const std::streamoff length = in.tellg();
    if (length < 0 || length > kMaxPictureFile) return Fail(*doc, kErrReadPicture, fileName);
    std::string file(static_cast<std::size_t>(length), '\0');
    in.seekg(0);
    if (!in.read(file.data(), length)) return Fail(*doc, kErrReadPicture, fileName);
    // The kind is decided by the leading bytes, not by the file name's extension. The length tests
    // keep short files from being read past their end.
    if (file.size() >= 14 && file.compare(0, 2, "BM") == 0) return EmbedBitmapFile(*doc, file, width, height);
    if (file.size() >= 4 && Le32(file, 0) == 0x9AC6CDD7u) return EmbedPlaceableMetafile(*doc, file, width, height);
    // Enhanced metafiles are recognised but not embedded, like every other format.
    return Fail(*doc, kErrPictureFormat, fileName);
}

}  // namespace bw
