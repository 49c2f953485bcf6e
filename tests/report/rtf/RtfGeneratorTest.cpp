// The RTF generator: the bytes it writes, its line breaking and its sequence rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "report/rtf/RtfGenerator.h"

namespace bw {
namespace {

// The block from RcgSaveToMemory ends in a zero byte, which is checked and then cut off so that
// callers compare plain RTF. The document is taken as const and can be written to afterwards, so a
// test may save before and after a call and compare the two.
std::string Saved(const TRcgDocument* doc) {
    std::string block;
    EXPECT_EQ(RcgSaveToMemory(doc, block), 1);
    EXPECT_FALSE(block.empty());
    EXPECT_EQ(block.back(), '\0');
    if (!block.empty()) block.pop_back();
    return block;
}

// A document with its section text begun: what the report writer makes.
struct SectionDoc {
    // The checks here are EXPECT, not ASSERT, because a GoogleTest ASSERT returns from the
    // function and cannot be used in a constructor. The document already exists at this point,
    // since the initializer of doc runs before this body.
    SectionDoc() {
        EXPECT_EQ(RcgInitSect(doc.get()), 1);
        EXPECT_EQ(RcgBeginSectText(doc.get()), 1);
    }
    std::string Text() const { return Saved(doc.get()); }
    // The words written since the section began, without the closing braces of the save.
    std::string Body() const {
        // The text must contain \sectd, which the constructor has had written. Font and colour
        // tables stand before that word, so they never show up in the body.
        const std::string text = Text();
        const std::string start = "\\sectd";
        const std::size_t at = text.find(start) + start.size();
        // A save closes the open groups and then the document itself, which makes depth + 1
        // closing braces. With no group open one brace is dropped; inside an open table row, depth
        // is 1 and two are dropped.
        return text.substr(at, text.size() - at - static_cast<std::size_t>(doc->out.depth + 1));
    }
    std::unique_ptr<TRcgDocument> doc = RcgOpen();
};

// Splits at CR LF and leaves the break out of the pieces. The piece after the last break is added
// even when it is empty, so the result has at least one element: "a\r\nb" gives "a" and "b", and
// "a\r\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Null is accepted for the message and the detail when just the code is wanted.
int ErrorCode(const TRcgDocument* doc) { return RcgGetError(doc, nullptr, nullptr); }

TEST(RtfDocument, ANewDocumentSavedAtOnce) {
    auto doc = RcgOpen();
    std::string block;
    ASSERT_EQ(RcgSaveToMemory(doc.get(), block), 1);
    // The length has to be given because a string built from a plain literal stops at the first
    // zero. There are 19 visible characters, and the zero byte is the twentieth.
    EXPECT_EQ(block, std::string("{\\rtf1 \\ansi\\ftnbj}\0", 20));

    // Saving again, to a file, gives the same bytes less the zero byte.
    const auto path = std::filesystem::temp_directory_path() / "bw-rtf-empty.rtf";
    ASSERT_EQ(RcgSaveToFile(doc.get(), path.string()), 1);
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(file, "{\\rtf1 \\ansi\\ftnbj}");
    std::filesystem::remove(path);

    // The folder does not exist, so opening the file fails. The detail names RcgSave, not the
    // RcgSaveToFile that was called.
    EXPECT_EQ(RcgSaveToFile(doc.get(), "/nonexistent-folder/x.rtf"), 0);
    std::string text, detail;
    EXPECT_EQ(RcgGetError(doc.get(), &text, &detail), 5);
    EXPECT_EQ(text, "Could Not Open the File.");
    EXPECT_EQ(detail, "RcgSave");

    // The first close succeeds and the second on the same variable returns 0, as does inserting
    // text into a null document. Neither may crash.
    EXPECT_EQ(RcgClose(doc), 1);
    EXPECT_EQ(RcgClose(doc), 0);
    EXPECT_EQ(RcgInsertText(nullptr, "x"), 0);
}

TEST(RtfText, BytesAreEscapedAndControlCharactersBecomeWords) {
    SectionDoc d;
    // One string covers the special bytes. 0xE9 becomes a hexadecimal pair, 0x0E and 0x17 become
    // the symbols \~ and \_, and 0x0C and 0x16 become \page and \column. CR LF ends the paragraph,
    // whereas the lone line feed between x and y disappears. Words such as \tab need a blank
    // before the following letter; the symbols do not.
    ASSERT_EQ(RcgInsertText(d.doc.get(), "a{b}c\\d\xE9\tt\x0Ep\x17q\x0Cr\x16s\r\nx\ny"), 1);
    EXPECT_EQ(d.Text(),
              "{\\rtf1 \\ansi\\ftnbj\\sectd a\\{b\\}c\\\\d\\'e9\\tab t\\~p\\_q\\page r\\column s\\par\r\n"
              "xy}");
    // The flag follows the last thing written: false after "xy", true once CR LF has ended the
    // paragraph. Tables, frames and drawings depend on this state, because text still open gets a
    // \par before them.
    EXPECT_FALSE(d.doc->atParagraphStart);
    RcgInsertText(d.doc.get(), "end\r\n");
    EXPECT_TRUE(d.doc->atParagraphStart);
}

TEST(RtfText, AFontAndItsSizeAndEffectsComeBeforeTheText) {
    SectionDoc d;
    // The size is given in points and written in half-points, so 10 becomes \fs20. Bit 2 of the
    // effects is bold, and the last argument switches the effects on.
    ASSERT_EQ(RcgTextFont(d.doc.get(), "Symbol", 10, 2, 1), 1);
    RcgInsertText(d.doc.get(), "x");
    // The font table stands before \ansi although the font was first named after the section had
    // begun, so the table has to be put in when the document is saved.
    EXPECT_EQ(d.Text(), "{\\rtf1 {\\fonttbl{\\f0 Symbol;}}\\ansi\\ftnbj\\sectd\\f0\\fs20\\b x}");

    // Faces are found again whatever their case; all ten effects switch off in order.
    SectionDoc off;
    // A size of 0 writes no \fs word and an effect mask of 0 writes no effect. The mask -1 in the
    // next call has every bit set, and its last argument 0 turns each word into its off form.
    RcgTextFont(off.doc.get(), "Arial", 0, 0, 1);
    RcgTextFont(off.doc.get(), "ARIAL", 0, -1, 0);
    EXPECT_EQ(off.Body(), "\\f0\\f0\\ul0\\b0\\i0\\v0\\sshlink0\\strike0\\protect0\\uldb0\\dn0\\up0");
    EXPECT_EQ(off.doc->fonts.size(), 1u);
}

TEST(RtfText, TheFontTableNamesFamiliesAndBreaksBeforeEveryThirdEntry) {
    // The callback gives a family number for a face: 0x12 leads to \froman and 0x22 to \fswiss,
    // while 0 leaves the family word out.
    auto doc = RcgOpen([](const std::string& face) { return face == "Times New Roman" ? 0x12 : face == "Arial" ? 0x22 : 0; });
    RcgInitSect(doc.get());
    RcgBeginSectText(doc.get());
    // Four faces take the numbers 0 to 3 in the order of their first use. The last one holds
    // braces, which must be escaped in the table or they would open and close groups there.
    for (const char* face : {"Times New Roman", "Arial", "Courier", "Odd{Face}"}) RcgTextFont(doc.get(), face, 0, 0, 1);
    const std::string text = Saved(doc.get());
    EXPECT_EQ(text.substr(0, text.find("\\ansi")),
              "{\\rtf1 {\\fonttbl{\\f0 \\froman Times New Roman;}{\\f1 \\fswiss Arial;}\r\n"
              "{\\f2 Courier;}{\\f3 Odd\\{Face\\};}}");
}

TEST(RtfText, ALongFaceNameIsKeptCutAndFoundAgain) {
    SectionDoc d;
    // The stored name is cut to 31 characters. The second call passes all 40 again, so the search
    // must compare the cut form; comparing the full name would miss the entry and add a duplicate.
    const std::string face(40, 'F');
    RcgTextFont(d.doc.get(), face, 0, 0, 1);
    RcgTextFont(d.doc.get(), face, 0, 0, 1);
    ASSERT_EQ(d.doc->fonts.size(), 1u);
    EXPECT_EQ(d.doc->fonts[0].face, std::string(31, 'F'));
}

TEST(RtfText, TheColourTableHoldsEachColourOnce) {
    SectionDoc d;
    const TColorRef colours[] = {RgbColour(255, 0, 255), RgbColour(0, 0, 0), RgbColour(255, 0, 255),
                                 RgbColour(1, 2, 3), RgbColour(10, 20, 30)};
    // Five calls with four different colours fill entries 0 to 3, and the repeated 255, 0, 255
    // goes back to entry 0. The table starts directly with the first colour, so numbers count from
    // zero.
    for (TColorRef c : colours) RcgTextColor(d.doc.get(), c, 1);
    // A last argument of 0 colours the background instead of the text. Both share one table, so 1,
    // 2, 3 is found again as entry 2 and gives \cb2.
    RcgTextColor(d.doc.get(), RgbColour(1, 2, 3), 0);
    const std::string text = d.Text();
    EXPECT_EQ(text.substr(0, text.find("\\ansi")),
              "{\\rtf1 {\\colortbl\\red255\\green0\\blue255;\\red0\\green0\\blue0;\r\n"
              "\\red1\\green2\\blue3;\\red10\\green20\\blue30;}");
    EXPECT_EQ(d.Body(), "\\cf0\\cf1\\cf0\\cf2\\cf3\\cb2");
}

TEST(RtfLines, ARunWithoutBlanksBreaksAfter101Characters) {
    SectionDoc d;
    RcgInsertText(d.doc.get(), std::string(1000, 'a'));
    const std::vector<std::string> lines = Lines(d.Text());
    ASSERT_GE(lines.size(), 10u);
    // The first line also holds the header words and the last one just what is left over, so the
    // lines between them are compared.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], std::string(101, 'a')) << i;
}

TEST(RtfLines, TextBreaksAfterABlankFrom76Characters) {
    SectionDoc d;
    std::string words;
    // Each word takes five characters with its blank, so blanks fall on columns 75 and 80. The one
    // at 75 comes too early, and the line therefore ends after 80, keeping its blank.
    for (int i = 0; i < 60; ++i) words += "word ";
    RcgInsertText(d.doc.get(), words);
    const std::vector<std::string> lines = Lines(d.Text());
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 80u) << lines[i];  // sixteen words: the first blank from 76 on
        EXPECT_EQ(lines[i].back(), ' ');
    }
}

TEST(RtfLines, EscapesAndHexadecimalPairsAreNeverSplit) {
    SectionDoc hex;
    // Each byte is written as four characters, \'e9, so a line can end whole at multiples of four.
    // 148 is still below the limit of 150 and 152 is the first multiple above it, which makes 38
    // escapes a line.
    RcgInsertText(hex.doc.get(), std::string(300, '\xE9'));
    const std::vector<std::string> lines = Lines(hex.Text());
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // Escapes suppress the soft breaks: a line ends at a backslash beyond 150.
        EXPECT_EQ(lines[i].size(), 152u);
        EXPECT_EQ(lines[i].substr(0, 2), "\\'");
        EXPECT_EQ(lines[i].size() % 4, 0u);
    }

    SectionDoc braces;
    // Each brace becomes two characters, \{, giving 800 in all, enough for several breaks that
    // could fall between the two.
    RcgInsertText(braces.doc.get(), std::string(400, '{'));
    // A split escape would leave its backslash at a line's end.
    for (const std::string& line : Lines(braces.Text()))
        if (!line.empty()) {
            EXPECT_NE(line.back(), '\\') << line;
        }
}

TEST(RtfLines, ALineNeverHoldsMoreThan300Characters) {
    SectionDoc d;
    // A control word suppresses every soft break; only the hard limit is left.
    RcgWriteControl(d.doc.get(), std::string(1000, 'w'), 0, 0);
    // Finished lines are in body and the one still being filled is in line. Joining them shows the
    // written text without saving. A thousand characters at 299 a line need at least four lines.
    const std::vector<std::string> lines = Lines(d.doc->out.body + d.doc->out.line);
    ASSERT_GE(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 299u);
    EXPECT_EQ(lines[1].size(), 299u);
}

TEST(RtfSections, PageAndSectionWordsDependOnWhereTheyAreWritten) {
    auto doc = RcgOpen();
    // The margins go left, right, top, bottom, header, footer, and -1 leaves a value out, so
    // neither \margb nor \footery is written here. Before RcgInitSect these calls write the words
    // for the whole document.
    RcgMargin(doc.get(), 720, 720, 1440, -1, 360, -1);
    RcgPaper(doc.get(), 11904, 16836, 1);
    RcgInitSect(doc.get());
    // Once the section is begun the same calls write the section forms, \marglsxn and \pghsxn. The
    // paper width 0 is left out, as -1 is for margins.
    RcgMargin(doc.get(), 100, -1, -1, 200, -1, 300);
    RcgPaper(doc.get(), 0, 5000, 0);
    // Two columns 720 apart, a new page and a restart at page 3. The next call asks for one
    // column, no new page and no page number, and writes \sbknone and \pgncont without any column
    // words.
    RcgSectInfo(doc.get(), 2, 720, 1, 3);
    RcgSectInfo(doc.get(), 1, 0, 0, 0);
    RcgBeginSectText(doc.get());
    // Kind 1 is a column break, 2 a page break and 0 a section break; 3 is refused and adds
    // nothing to the saved text.
    RcgInsertBreak(doc.get(), 1);
    RcgInsertBreak(doc.get(), 2);
    EXPECT_EQ(RcgInsertBreak(doc.get(), 3), 0);
    RcgInsertBreak(doc.get(), 0);
    // The section break takes the state back to 0, so a new RcgInitSect has to come before further
    // section text.
    EXPECT_EQ(doc->state, 0);
    EXPECT_EQ(Saved(doc.get()),
              "{\\rtf1 \\ansi\\ftnbj\\margl720\\margr720\\margt1440\\headery360\\landscape\\paperw11904"
              "\\paperh16836\\sectd\\marglsxn100\\margbsxn200\\footery300\\pghsxn5000\\sbkpage\\pgnstarts3\r\n"
              "\\pgnrestart\\cols2\\colsx720\\sbknone\\pgncont\\col\\page\\sect}");
}

TEST(RtfSections, HeadersAndFootersOpenTheirGroups) {
    const char* words[] = {"header", "headerf", "headerl", "headerr", "footer", "footerf", "footerl", "footerr"};
    // The kinds run from 1 to 8 in the order of the words, hence the index kind - 1. Headers take
    // 1 to 4 and footers 5 to 8.
    for (int kind = 1; kind <= 8; ++kind) {
        auto doc = RcgOpen();
        RcgInitSect(doc.get());
        ASSERT_EQ(RcgBeginHdrFtr(doc.get(), kind), 1);
        RcgInsertText(doc.get(), "p");
        // Saved while the group is open: one closing brace more than the open groups.
        EXPECT_EQ(Saved(doc.get()), std::string("{\\rtf1 \\ansi\\ftnbj\\sectd\r\n{\\") + words[kind - 1] + " p}}");
        ASSERT_EQ(RcgEndHdrFtr(doc.get()), 1);
        // Ending the group returns to the state straight after RcgInitSect, in which another
        // header or the section text can be begun.
        EXPECT_EQ(doc->state, rcg::kSectionInit);
    }
    auto doc = RcgOpen();
    RcgInitSect(doc.get());
    // The numbers just outside 1 to 8 are refused and leave the state alone, so a valid header
    // could still follow.
    EXPECT_EQ(RcgBeginHdrFtr(doc.get(), 9), 0);
    EXPECT_EQ(RcgBeginHdrFtr(doc.get(), 0), 0);
    EXPECT_EQ(doc->state, rcg::kSectionInit);
}

TEST(RtfStyles, AStyleSheetItemWritesItsNameLast) {
    auto doc = RcgOpen();
    RcgBeginStyleSheet(doc.get());
    // The name is handed over at the start but must be held until RcgEndStyleItem, because in a
    // style definition it comes after the formatting and is ended by a semicolon. Its braces are
    // escaped like those of text.
    RcgBeginStyleItem(doc.get(), 1, 2, "Heading {1}");
    // An empty face writes no \f word and adds no font, so the saved text has no font table; the
    // size 12 and bold still give \fs24\b.
    RcgTextFont(doc.get(), "", 12, 2, 1);
    RcgEndStyleItem(doc.get());
    RcgBeginStyleItem(doc.get(), 0, 0, "Plain");
    RcgEndStyleItem(doc.get());
    RcgEndStyleSheet(doc.get());
    EXPECT_EQ(doc->state, 0);
    EXPECT_EQ(Saved(doc.get()),
              "{\\rtf1 \\ansi\\ftnbj\r\n{\\stylesheet\r\n{\\s2\\fs24\\b Heading \\{1\\};}\r\n{Plain;}\r\n}\r\n}");
}

TEST(RtfParagraphs, FlagsIndentsSpacingShadingTabsAndFields) {
    // Where alignment bits compete, 0x2 wins over 0x1 and 0x1 over 0x800; with none of these the
    // result is \ql. Four borders, 0xF0, merge into \box, while single sides get their own words.
    // Shading is limited to 100 percent and written in hundredths, so 150 gives 10000. A list
    // start counts from zero: 1 is written as \pnstart2 and 0 as \pnstart1.
    struct Case {
        std::function<void(TRcgDocument*)> call;
        std::string words;
    } cases[] = {
        {[](TRcgDocument* d) { RcgParaFlags(d, 0x2 | 0x1); }, "\\qr"},
        {[](TRcgDocument* d) { RcgParaFlags(d, 0x1 | 0x800); }, "\\qc"},
        {[](TRcgDocument* d) { RcgParaFlags(d, 0x800 | 0x4); }, "\\qj\\sl480\\slmult1"},
        {[](TRcgDocument* d) { RcgParaFlags(d, 0x400 | 0x4000 | 0x8000 | 0x10000); }, "\\ql\\keep\\keepn\\widctlpar"},
        {[](TRcgDocument* d) { RcgParaFlags(d, 0xF0 | 0x200); }, "\\ql\\box\\brdrw30\\brdrs"},
        {[](TRcgDocument* d) { RcgParaFlags(d, 0x10 | 0x80 | 0x100); }, "\\ql\\brdrt\\brdrdb\\brdrr\\brdrdb"},
        {[](TRcgDocument* d) { RcgParaIndent(d, 100, -1, -50); }, "\\li100\\fi-50"},
        {[](TRcgDocument* d) { RcgParaSpace(d, -1, 20, 240); }, "\\sa20\\sl240"},
        {[](TRcgDocument* d) { RcgParaShadeColor(d, 150, 0); }, "\\shading10000"},
        {[](TRcgDocument* d) { RcgParaShadeColor(d, -1, RgbColour(0, 255, 0)); }, "\\cbpat0"},
        {[](TRcgDocument* d) { RcgParaTabStop(d, 3, 2880, 1); }, "\\tqdec\\tldot\\tx2880"},
        {[](TRcgDocument* d) { RcgParaTabStop(d, 0, 720, 4); }, "\\tlul\\tx720"},
        {[](TRcgDocument* d) { RcgCharStyleId(d, 3); RcgParaStyleId(d, 4); RcgResetTextProp(d); }, "\\cs3\\s4\\plain"},
        {[](TRcgDocument* d) { RcgInsertPageNumber(d, 1); }, "{\\field{\\fldinst PAGE}{\\fldrslt 1}}"},
        {[](TRcgDocument* d) { RcgInsertPageNumber(d, 0); }, "{\\field{\\fldinst NUMPAGES}{\\fldrslt 1}}"},
        {[](TRcgDocument* d) { RcgParaBullet(d, 1, 2, 0, 0, "", "", 0); },
         "{\\pntext\\pard\\plain\\f1\\fs20 \\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnhang\\pnf0{\\pntxtb \\'a7}}"},
        {[](TRcgDocument* d) { RcgParaBullet(d, 0, 1, 3, 2, "(", ")", 0); },
         "{\\*\\pn\\pnlvl3\\pnstart2\\pnucltr\\pnhang{\\pntxtb (}{\\pntxta )}}"},
        {[](TRcgDocument* d) { RcgParaBullet(d, 0, 0, 10, 1, "", ".", 1); },
         "{\\*\\pn\\pnlvlcont\\pnstart1\\pndec\\pnhang{\\pntxta .}}"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps the font and colour tables empty at the start; the
        // expected \pnf0 and \cbpat0 depend on that.
        SectionDoc d;
        c.call(d.doc.get());
        EXPECT_EQ(d.Body(), c.words);
    }
    // A bordered paragraph inside a frame keeps its border spacing.
    SectionDoc framed;
    RcgBeginFrame(framed.doc.get(), 0, 0, 0, 100, 100);
    RcgParaFlags(framed.doc.get(), 0x20);
    // The frame has written its own position words into the body first, so the border words are
    // searched for instead of comparing the whole body.
    EXPECT_NE(framed.Body().find("\\ql\\brdrb\\brdrs\\brsp0"), std::string::npos);
    // The bullet font is taken into the table.
    SectionDoc bullet;
    RcgParaBullet(bullet.doc.get(), 1, 1, 0, 0, "", "", 0);
    ASSERT_EQ(bullet.doc->fonts.size(), 1u);
    EXPECT_EQ(bullet.doc->fonts[0].face, "Symbol");
}

// Every refusal of the sequence rules, with its code; the refused call writes nothing
// and leaves the state as it was.
TEST(RtfSequence, CallsInTheWrongPlaceAreRefusedWithTheirCodes) {
    using Step = std::function<int(TRcgDocument*)>;
    // The steps return the result of their call, 1 for success, so the same lambda can prepare one
    // case and be the refused call of another. Their arguments are ones that succeed in the right
    // place, which leaves the order of calls as the reason for a refusal.
    const Step initSect = [](TRcgDocument* d) { return RcgInitSect(d); };
    const Step sectText = [](TRcgDocument* d) { return RcgBeginSectText(d); };
    const Step styleSheet = [](TRcgDocument* d) { return RcgBeginStyleSheet(d); };
    const Step styleItem = [](TRcgDocument* d) { return RcgBeginStyleItem(d, 1, 1, "s"); };
    const Step row = [](TRcgDocument* d) { return RcgBeginTableRow(d, 0, 0, 0, 0, 0); };
    const Step cell = [](TRcgDocument* d) { return RcgNextCellInfo(d, 100, 0, 0, kRtfWhite, 0, 0, 0, 0, 0); };
    const Step cellText = [](TRcgDocument* d) { return RcgBeginCellText(d); };
    const Step frame = [](TRcgDocument* d) { return RcgBeginFrame(d, 0, 0, 0, 10, 10); };
    const Step textBox = [](TRcgDocument* d) { return RcgBeginTextBox(d, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0); };
    const Step header = [](TRcgDocument* d) { return RcgBeginHdrFtr(d, 1); };
    // The cell cases show how a row counts. Cells are declared before the first cell text begins;
    // a later declaration is refused with 50 even when that text has ended. One cell and a second
    // text gives 52. Ending the row gives 53 when no text was begun, and 54 when two cells were
    // declared but one was filled.
    struct Case {
        const char* what;
        std::vector<Step> before;
        Step call;
        int code;
    } cases[] = {
        {"InitSect twice", {initSect}, initSect, 31},
        {"Paper after the section text", {initSect, sectText}, [](TRcgDocument* d) { return RcgPaper(d, 1, 1, 0); }, 34},
        {"section text twice", {initSect, sectText}, sectText, 48},
        {"style item twice", {styleSheet, styleItem}, styleItem, 35},
        {"style sheet closed in an item", {styleSheet, styleItem}, [](TRcgDocument* d) { return RcgEndStyleSheet(d); }, 36},
        {"style sheet twice", {styleSheet}, styleSheet, 37},
        {"InitSect in the style sheet", {styleSheet}, initSect, 38},
        {"section text in the style sheet", {initSect, styleSheet}, sectText, 47},
        {"table row twice", {initSect, sectText, row}, row, 39},
        {"break in a table row", {initSect, sectText, row}, [](TRcgDocument* d) { return RcgInsertBreak(d, 2); }, 40},
        {"frame twice", {initSect, sectText, frame}, frame, 41},
        {"rectangle in a frame", {initSect, sectText, frame}, [](TRcgDocument* d) { return RcgDrawRect(d, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0); }, 42},
        {"text box twice", {initSect, sectText, textBox}, textBox, 43},
        {"frame in a text box", {initSect, sectText, textBox}, frame, 44},
        {"header twice", {initSect, header}, header, 45},
        {"section settings in a header", {initSect, header}, [](TRcgDocument* d) { return RcgSectInfo(d, 1, 0, 0, 0); }, 46},
        {"cell text twice", {initSect, sectText, row, cell, cellText}, cellText, 49},
        {"cell declared in cell text", {initSect, sectText, row, cell, cellText}, cell, 50},
        {"row ended in cell text", {initSect, sectText, row, cell, cellText}, [](TRcgDocument* d) { return RcgEndTableRow(d); }, 50},
        {"cell declared after the first cell text",
         {initSect, sectText, row, cell, cell, cellText, [](TRcgDocument* d) { return RcgEndCellText(d); }}, cell, 50},
        {"cell text without a declared cell", {initSect, sectText, row}, cellText, 51},
        {"more cell texts than cells",
         {initSect, sectText, row, cell, cellText, [](TRcgDocument* d) { return RcgEndCellText(d); }}, cellText, 52},
        {"row without a cell", {initSect, sectText, row, cell}, [](TRcgDocument* d) { return RcgEndTableRow(d); }, 53},
        {"row with a cell left",
         {initSect, sectText, row, cell, cell, cellText, [](TRcgDocument* d) { return RcgEndCellText(d); }},
         [](TRcgDocument* d) { return RcgEndTableRow(d); }, 54},
        {"text before the section text", {initSect}, [](TRcgDocument* d) { return RcgInsertText(d, "x"); }, 48},
    };
    for (const Case& c : cases) {
        auto doc = RcgOpen();
        // The preparing steps have to succeed, or a refusal afterwards would prove nothing about
        // the rule under test. A failing ASSERT ends the whole test, not just this case.
        for (const Step& step : c.before) ASSERT_EQ(step(doc.get()), 1) << c.what;
        // The state alone is not enough to compare: a refused cell call that still raised one of
        // these counts would make a later RcgEndTableRow judge the row wrongly.
        const int state = doc->state, begun = doc->cellsBegun, declared = doc->cellsDeclared;
        const std::string before = Saved(doc.get());
        EXPECT_EQ(c.call(doc.get()), 0) << c.what;
        EXPECT_EQ(ErrorCode(doc.get()), c.code) << c.what;
        EXPECT_EQ(Saved(doc.get()), before) << c.what;
        EXPECT_EQ(doc->state, state) << c.what;
        EXPECT_EQ(doc->cellsBegun, begun) << c.what;
        EXPECT_EQ(doc->cellsDeclared, declared) << c.what;
    }
}

TEST(RtfSequence, TheComposedTextListsTheCallsThatWouldHaveOpenedTheWay) {
    auto doc = RcgOpen();
    RcgInitSect(doc.get());
    std::string text, detail;
    // The section is begun but its text is not, so text is refused with 48. The message is put
    // together from the calls that would have made it valid.
    ASSERT_EQ(RcgInsertText(doc.get(), "x"), 0);
    EXPECT_EQ(RcgGetError(doc.get(), &text, &detail), 48);
    EXPECT_EQ(detail, "RcgInsertText");
    EXPECT_EQ(text,
              "This function is valid only if one of the following function(s) has been already called:\n\n"
              "RcgBeginSectText()     Begin Section Text,\n"
              "RcgBeginHdrFtr()       Begin Header/Footer,\n"
              "RcgBeginCellText()    Begin Cell Text.");
    RcgInsertPageNumber(doc.get(), 1);
    // After the page number call the detail still reads RcgInsertText, not the name of the call
    // just made.
    RcgGetError(doc.get(), nullptr, &detail);
    EXPECT_EQ(detail, "RcgInsertText");

    // A new refusal replaces the stored error without a clear in between. Here one call would have
    // opened the way, so the list has a single entry ending in a full stop.
    ASSERT_EQ(RcgEndStyleItem(doc.get()), 0);
    RcgGetError(doc.get(), &text, nullptr);
    EXPECT_EQ(text,
              "This function is valid only if one of the following function(s) has been already called:\n\n"
              "RcgBeginStyleItem()    Begin Stylesheet Item.");

    // Clearing brings back code 0, which has a text of its own. RcgErrorText looks up a code
    // without needing a document.
    RcgClearError(doc.get());
    EXPECT_EQ(RcgGetError(doc.get(), &text, &detail), 0);
    EXPECT_EQ(text, "No User Error");
    EXPECT_EQ(RcgErrorText(23), "Ran Out of Memory");
    EXPECT_EQ(RcgErrorText(57), "Clipboard does not contain Specified Formatted Data");
}

TEST(RtfTables, ARowDeclaresItsCellsWithCumulativeBoundaries) {
    SectionDoc d;
    // This leaves a paragraph open, so beginning the row must first write \par. The rows further
    // down start at a paragraph's beginning and get none.
    RcgInsertText(d.doc.get(), "before");
    // The left edge is 100 and the gap 0, for which 60 is written. Boundaries add up from the left
    // edge: the first cell ends at 100 + 1000 = 1100 and the second at 1100 + 2000 = 3100.
    ASSERT_EQ(RcgBeginTableRow(d.doc.get(), 100, 0, 0, 0, 0), 1);
    ASSERT_EQ(RcgNextCellInfo(d.doc.get(), 1000, 1, 0, kRtfWhite, 0, 0, 0, 0, 0), 1);
    // Shading 20 is written in hundredths as 2000. The four border widths go left, right, top,
    // bottom, and a width of 0 writes no border, so just the left one of 10 and the top one of 15
    // appear.
    ASSERT_EQ(RcgNextCellInfo(d.doc.get(), 2000, 0, 20, RgbColour(0, 0, 255), 10, 0, 15, 0, 0x4 | 0x1), 1);
    // Both cells are declared before the first text, and one text is begun and ended for each of
    // them; RcgEndTableRow refuses the row otherwise.
    for (const char* text : {"one", "two"}) {
        ASSERT_EQ(RcgBeginCellText(d.doc.get()), 1);
        RcgInsertText(d.doc.get(), text);
        ASSERT_EQ(RcgEndCellText(d.doc.get()), 1);
    }
    ASSERT_EQ(RcgEndTableRow(d.doc.get()), 1);
    EXPECT_TRUE(d.doc->atParagraphStart);
    EXPECT_EQ(d.Body(),
              " before\\par\r\n"
              "{\\trowd\\trgaph60\\trleft100\\clvertalc\\cellx1100\\clvertalt\\clvmgf\\clmgf\\clbrdrt\\brdrs\\brdrw15"
              "\\clbrdrl\\brdrs\\brdrw10\\clshdng2000\\clcbpat0\\cellx3100\r\n"
              "\\intbl one\\cell\r\n"
              "\\intbl two\\cell\r\n"
              "\\row}\r\n");
    // The white background took no colour.
    EXPECT_EQ(d.doc->colours.size(), 1u);

    SectionDoc header;
    // A negative height is written as it stands, and the gap 90 replaces the 60 used for 0. Bit
    // 0x1 centres the row; bit 0x2 in the next row sets it to the right, where the height 0 writes
    // no \trrh.
    RcgBeginTableRow(header.doc.get(), 0, -300, 0x1, 1, 90);
    EXPECT_EQ(header.Body(), "\r\n{\\trowd\\trqc\\trgaph90\\trleft0\\trrh-300\\trhdr");
    SectionDoc right;
    RcgBeginTableRow(right.doc.get(), 0, 0, 0x2, 0, 0);
    EXPECT_EQ(right.Body(), "\r\n{\\trowd\\trqr\\trgaph60\\trleft0");
}

TEST(RtfObjects, FramesTextBoxesRectanglesAndLines) {
    SectionDoc frame;
    RcgBeginFrame(frame.doc.get(), 1, 10, 20, 300, 400);
    RcgInsertText(frame.doc.get(), "f");
    // Ending the frame first closes the paragraph still open in it, which is where the \par before
    // the brace comes from.
    RcgEndFrame(frame.doc.get());
    EXPECT_EQ(frame.Body(),
              "\r\n{\\pvpg\\phpg\\posx10\\posy20\\absh400\\absw300\\dxfrtext180\\dfrmtxtx180\\dfrmtxty0 \r\n"
              "f\\par}\r\n");
    SectionDoc paraFrame;
    RcgBeginFrame(paraFrame.doc.get(), 0, 1, 2, 3, 4);
    EXPECT_EQ(paraFrame.Body(), "\r\n{\\pvpara\\phpara\\posx1\\posy2\\absh4\\absw3\\dxfrtext180\\dfrmtxtx180\\dfrmtxty0");

    SectionDoc box;
    // The first colour fills the box and the second draws its line. A line width of 0 gives
    // \dplinehollow, and the last argument 1 gives fill pattern 0, where the rectangle below
    // passes 0 and gets pattern 1.
    RcgBeginTextBox(box.doc.get(), 0, 1, 2, 30, 40, 5, RgbColour(1, 2, 3), RgbColour(4, 5, 6), 0, 1);
    RcgInsertText(box.doc.get(), "t");
    // The position, size and colour words follow the group with the text, so the values passed at
    // the beginning have to be kept until this call writes them.
    RcgEndTextBox(box.doc.get());
    EXPECT_EQ(box.Body(),
              "\r\n{\\do\\dobypara\\dobxmargin\\dodhgt5\\dptxbx\\dptxbxmar40{\\dptxbxtext t}\\dpx1\\dpy2\\dpxsize30"
              "\\dpysize40\\dplinehollow\\dplinecor4\\dplinecog5\\dplinecob6\\dplinew0\r\n"
              "\\dpfillbgcr1\\dpfillbgcg2"
              "\\dpfillbgcb3\\dpfillpat0}\r\n");

    SectionDoc rect;
    RcgDrawRect(rect.doc.get(), 1, 1, 2, 3, 4, 0, RgbColour(7, 8, 9), 0, 15, 0);
    EXPECT_EQ(rect.Body(),
              "\r\n{\\do\\dobypage\\dobxpage\\dprect\\dpx1\\dpy2\\dpxsize3\\dpysize4\\dplinesolid\\dplinecor0"
              "\\dplinecog0\\dplinecob0\\dplinew15\\dpfillbgcr7\\dpfillbgcg8\\dpfillbgcb9\\dpfillpat1\r\n"
              "}\r\n");

    SectionDoc line;
    RcgInsertText(line.doc.get(), "x");
    // The two end points are written as given, but the size is the distance between them without
    // sign: 500 to 200 and 100 to 400 both make 300. The open paragraph with x is closed before
    // the drawing starts.
    RcgDrawLine(line.doc.get(), 0, 500, 100, 200, 400, 2, RgbColour(255, 0, 0), 20);
    EXPECT_EQ(line.Body(),
              " x\\par\r\n{\\do\\dobypara\\dobxmargin\\dodhgt2\\dpline\\dpptx500\\dppty100\\dpptx200\\dppty400\\dpx500"
              "\\dpy100\\dpxsize300\\dpysize300\\dplinesolid\\dplinecor255\\dplinecog0\\dplinecob0\r\n"
              "\\dplinew20\\dpfillbgcr255\\dpfillbgcg255\\dpfillbgcb255\\dpfillpat1}\r\n");
    EXPECT_TRUE(line.doc->atParagraphStart);
}

TEST(RtfPictures, ALinkedPictureIsAFieldWithItsNameQuotedWhenItHoldsABlank) {
    SectionDoc blank;
    // Each backslash of the path comes out as four, so a reader that undoes the RTF escapes still
    // finds the doubled backslash a field instruction needs. The quotes keep the blank from ending
    // the file name.
    ASSERT_EQ(RcgInsertPictFile(blank.doc.get(), "C:\\my pics\\a.bmp", 1440, 720, 1), 1);
    EXPECT_EQ(blank.Body(),
              "{\\sslinkpictw1440\\sslinkpicth720{\\field{\\fldinst INCLUDEPICTURE \r\n"
              "\"C:\\\\\\\\my pics\\\\\\\\a.bmp\"}{\\fldrslt}}}");
    SectionDoc plain;
    // With a width of 0 the \sslinkpict words and their group are left out altogether.
    ASSERT_EQ(RcgInsertPictFile(plain.doc.get(), "C:\\pics\\a.bmp", 0, 720, 1), 1);
    EXPECT_EQ(plain.Body(), "{\\field{\\fldinst INCLUDEPICTURE C:\\\\\\\\pics\\\\\\\\a.bmp}{\\fldrslt}}");
    // The flag must be off again after the picture, since it belongs to the shared output and
    // would otherwise still apply to what is written next.
    EXPECT_FALSE(plain.doc->out.literalBackslashes);

    SectionDoc tooLong;
    // At four characters for each backslash this path needs 800, more than the 300 a line may
    // hold.
    EXPECT_EQ(RcgInsertPictFile(tooLong.doc.get(), std::string(200, '\\'), 0, 0, 1), 0);
    EXPECT_EQ(ErrorCode(tooLong.doc.get()), rcg::kErrLineTooLong);
}

// A PNG image of w x h pixels: the signature and the header chunk are all the generator
// reads of it.
std::string Png(uint32_t w, uint32_t h) {
    // The length 16 is given because the literal holds zero bytes: eight for the signature, four
    // for the chunk length 13 and four for its name.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so 48 becomes 00 00 00 30.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xFF));
    // Five bytes complete the 13 of the header chunk and four zeros stand where its checksum goes.
    // The whole image is 33 bytes long.
    png += std::string("\x08\x02\0\0\0\0\0\0\0", 9);
    return png;
}

TEST(RtfPictures, APngIsEmbeddedAtItsNaturalOrAGivenSize) {
    SectionDoc d;
    const std::string png = Png(48, 24);
    // At 96 dots per inch 48 pixels are half an inch, 48 * 1440 / 96 = 720 twips, and 24 pixels
    // are 360. Width and height 0 keep this natural size at 100 percent.
    ASSERT_EQ(RcgPastePng(d.doc.get(), png, 96, 96, 0, 0), 1);
    const std::string body = d.Body();
    // The cut comes right after the 12 characters of picscaley100, which leaves out the image
    // data.
    EXPECT_EQ(body.substr(0, body.find("picscaley100") + 12),
              "\r\n{\\*\\shppict{\\pict\\pngblip\\picw48\\pich24\\picwgoal720\\pichgoal360\\picscalex100\\picscaley100");
    EXPECT_NE(body.find("89504e470d0a1a0a0000000d49484452000000300000001808"), std::string::npos);

    SectionDoc twice;
    // A wanted width of 1440 is twice the natural 720. The goal words keep the natural size and
    // the scale carries the change; the height 0 stays at 100 percent.
    RcgPastePng(twice.doc.get(), png, 96, 96, 1440, 0);
    EXPECT_NE(twice.Body().find("\\picwgoal720\\pichgoal360\\picscalex200\\picscaley100"), std::string::npos);

    // These lack the signature, have no width, or are cut three bytes short of the 33.
    for (const std::string& bad : {std::string("not a png"), Png(0, 10), png.substr(0, 30)}) {
        SectionDoc refused;
        EXPECT_EQ(RcgPastePng(refused.doc.get(), bad, 96, 96, 0, 0), 0);
        EXPECT_EQ(ErrorCode(refused.doc.get()), rcg::kErrPictureFormat);
        EXPECT_EQ(refused.Body(), "");
    }
}

TEST(RtfPictures, AKeptPictureIsWrittenInTheFormOfItsKind) {
    // A Windows metafile is a \pict of its own; the other kinds stand in \shppict.
    const struct {
        TRichPictureKind kind;
        int mappingMode;
        const char* opening;
    } cases[] = {
        {TRichPictureKind::Wmf, 8, "\r\n{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0102}"},
        {TRichPictureKind::Emf, 0, "\r\n{\\*\\shppict{\\pict\\emfblip\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0102}}"},
        {TRichPictureKind::Jpeg, 0, "\r\n{\\*\\shppict{\\pict\\jpegblip\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0102}}"},
    };
    for (const auto& c : cases) {
        SectionDoc d;
        ASSERT_EQ(RcgPasteKeptPicture(d.doc.get(), c.kind, "\x01\x02", 2540, 1270, c.mappingMode, 1440, 720), 1);
        // The first closing brace ends the picture group. A metafile has just that one, while the
        // other kinds need one more for the group around it. What the call writes after that is
        // not compared.
        EXPECT_EQ(d.Body().substr(0, d.Body().find('}') + (c.kind == TRichPictureKind::Wmf ? 1 : 2)), c.opening);
    }
    // No bytes, or no size to show them at, is refused and writes nothing.
    for (const auto& [bytes, width] : {std::pair{std::string(), 1440}, {std::string("\x01"), 0}}) {
        SectionDoc refused;
        EXPECT_EQ(RcgPasteKeptPicture(refused.doc.get(), TRichPictureKind::Emf, bytes, 2540, 1270, 0, width, 720), 0);
        EXPECT_EQ(ErrorCode(refused.doc.get()), rcg::kErrPictureFormat);
        EXPECT_EQ(refused.Body(), "");
    }
}

// Appends the lowest byte first, as bitmap and metafile files store their numbers: 62 in four
// bytes becomes 3E 00 00 00.
void PutLe(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A bitmap file of 2 x 1 pixels, with the bits where the header says.
std::string Bitmap(uint32_t bitsOffset = 54, uint32_t colours = 0, uint32_t bitCount = 24) {
    std::string b = "BM";
    // The file size: 54 bytes of headers and 8 of bits. A row of two 24-bit pixels is 6 bytes,
    // filled up with two zeros to a multiple of four.
    PutLe(b, 62, 4);
    PutLe(b, 0, 4);
    PutLe(b, bitsOffset, 4);
    for (uint32_t v : {40u, 2u, 1u}) PutLe(b, v, 4);
    PutLe(b, 1, 2);
    PutLe(b, bitCount, 2);
    for (uint32_t v : {0u, 8u, 0u, 0u, colours, 0u}) PutLe(b, v, 4);
    b += std::string("\x01\x02\x03\x04\x05\x06\0\0", 8);
    return b;
}

// A placeable metafile of 1 x 0.5 inch at the units per inch, or of the bounds given.
std::string PlaceableMetafile(uint32_t unitsPerInch, std::array<int16_t, 4> bounds = {}) {
    // Bounds of all zeros stand for "not given". They are then worked out from the units, so 1440
    // units per inch give 1440 by 720, one inch by half an inch.
    if (bounds == std::array<int16_t, 4>{})
        bounds = {0, 0, static_cast<int16_t>(unitsPerInch), static_cast<int16_t>(unitsPerInch / 2)};
    std::string b;
    // The fields up to the four bytes of the metafile itself add up to 22 bytes: 4 + 2 + 8 + 2 + 4
    // + 2.
    PutLe(b, 0x9AC6CDD7u, 4);
    PutLe(b, 0, 2);
    for (int16_t v : bounds) PutLe(b, static_cast<uint16_t>(v), 2);
    PutLe(b, unitsPerInch, 2);
    PutLe(b, 0, 4);
    PutLe(b, 0, 2);
    b += std::string("\x01\x00\x09\x00", 4);
    return b;
}

TEST(RtfPictures, PictureFilesAreEmbeddedAndDamagedOnesRefused) {
    const auto dir = std::filesystem::temp_directory_path();
    auto write = [&](const char* name, const std::string& bytes) {
        const auto path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its path is handed to the generator.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    };
    SectionDoc bmp;
    // Two pixels by one become 30 by 15 twips, which is 15 twips a pixel.
    ASSERT_EQ(RcgInsertPictFile(bmp.doc.get(), write("bw-rtf-ok.bmp", Bitmap()), 0, 0, 0), 1);
    EXPECT_EQ(bmp.Body().substr(0, 81),
              "\r\n{\\pict\\dibitmap0\\picw2\\pich1\\picwgoal30\\pichgoal15\\picscalex100\\picscaley100 \r\n");
    // The data starts at the info header, whose size 40 is 28 in hexadecimal; the 14 bytes of the
    // file header are not written. The group ends with the eight bytes of the bits.
    EXPECT_NE(bmp.Body().find("\r\n28000000020000000100000001001800"), std::string::npos);
    EXPECT_NE(bmp.Body().find("0102030405060000}"), std::string::npos);

    SectionDoc wmf;
    // One inch is 2540 hundredths of a millimetre or 1440 twips, and the half inch of height 1270
    // or 720. The 22 bytes in front are not embedded, so the data is just 01000900.
    ASSERT_EQ(RcgInsertPictFile(wmf.doc.get(), write("bw-rtf-ok.wmf", PlaceableMetafile(1440)), 2880, 0, 0), 1);
    EXPECT_EQ(wmf.Body(),
              "\r\n{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\picscalex100\\pichgoal720\\picscaley100 \r\n"
              "01000900}\r\n");

    // The widest bounds at one unit per inch: 65535 inches, in hundredths of a millimetre
    // beyond a 32-bit product of twips.
    SectionDoc widest;
    // From -32768 to 32767 is 65535 units, more than 16 signed bits hold. That times 2540 is
    // 166458900 and times 1440 is 94370400.
    ASSERT_EQ(RcgInsertPictFile(widest.doc.get(), write("bw-rtf-wide.wmf", PlaceableMetafile(1, {-32768, -32768, 32767, 32767})),
                                0, 0, 0),
              1);
    EXPECT_TRUE(widest.Body().starts_with(
        "\r\n{\\pict\\wmetafile8\\picw166458900\\pich166458900\\picwgoal94370400\\picscalex100\\pichgoal94370400"
              "\\picscaley100 "))
        << widest.Body();
    // A requested size whose scale a control word cannot hold is refused.
    SectionDoc overScaled;
    // One unit of 96 to the inch is 15 twips, so 2000000000 twips would need a scale of over 13
    // billion percent.
    EXPECT_EQ(RcgInsertPictFile(overScaled.doc.get(), write("bw-rtf-small.wmf", PlaceableMetafile(96, {0, 0, 1, 1})),
                                2000000000, 2000000000, 0),
              0);
    EXPECT_EQ(ErrorCode(overScaled.doc.get()), rcg::kErrInvalidMetafile);
    EXPECT_EQ(overScaled.Body(), "");

    // The offset 20 points into the headers and 5000 beyond the 62 bytes. 100000 colours are far
    // more than 8 bits can number. 57 bytes end inside the bits, 22 leave a header with no
    // metafile behind it, and 0 units per inch give no size to work out.
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    } cases[] = {
        {"bw-rtf-offset-low.bmp", Bitmap(20), rcg::kErrInvalidBitmap},
        {"bw-rtf-offset-past.bmp", Bitmap(5000), rcg::kErrInvalidBitmap},
        {"bw-rtf-colours.bmp", Bitmap(54, 100000, 8), rcg::kErrInvalidBitmap},
        {"bw-rtf-short.bmp", Bitmap().substr(0, 57), rcg::kErrReadPicture},
        {"bw-rtf-units.wmf", PlaceableMetafile(0), rcg::kErrInvalidMetafile},
        {"bw-rtf-header.wmf", PlaceableMetafile(1440).substr(0, 22), rcg::kErrReadMetafile},
        {"bw-rtf-unknown.pic", "GIF89a and so on", rcg::kErrPictureFormat},
    };
    for (const Case& c : cases) {
        SectionDoc d;
        EXPECT_EQ(RcgInsertPictFile(d.doc.get(), write(c.name, c.bytes), 0, 0, 0), 0) << c.name;
        EXPECT_EQ(ErrorCode(d.doc.get()), c.code) << c.name;
        // The body must stay empty even when the damage lies deep in the file, so the picture has
        // to be read and checked before its first word is written.
        EXPECT_EQ(d.Body(), "") << c.name;
        std::filesystem::remove(dir / c.name);
    }
    SectionDoc missing;
    // No step above writes this name, so opening the picture itself fails, with a code different
    // from those for damaged content.
    EXPECT_EQ(RcgInsertPictFile(missing.doc.get(), (dir / "bw-rtf-none.bmp").string(), 0, 0, 0), 0);
    EXPECT_EQ(ErrorCode(missing.doc.get()), rcg::kErrOpenPicture);
    std::filesystem::remove(dir / "bw-rtf-ok.bmp");
    std::filesystem::remove(dir / "bw-rtf-ok.wmf");
    std::filesystem::remove(dir / "bw-rtf-wide.wmf");
    std::filesystem::remove(dir / "bw-rtf-small.wmf");
}

}  // namespace
}  // namespace bw
