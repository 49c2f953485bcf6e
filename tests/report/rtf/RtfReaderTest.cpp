// The RTF reader: reports written by the program's writer and generator read back to the
// document they describe, documents as word processors write them, and damaged input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/PrinterSettings.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"
#include "tests/report/rtf/RichTextPrinting.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/report/rtf/TestPng.h"

namespace bw {

namespace {

// The effects are a bit set of the rtf:: flags, each tested on its own, so kBold | kItalic sets
// two fields. Should both script flags be given, the later test wins and the result is subscript.
// The colour is left unset, which the tests compare as the automatic colour.
TRichCharFormat Format(const std::string& face, double points, int effects = 0) {
    TRichCharFormat f;
    f.face = face;
    f.pointSize = points;
    f.bold = effects & rtf::kBold;
    f.italic = effects & rtf::kItalic;
    f.underline = effects & rtf::kUnderline;
    if (effects & rtf::kSuperscript) f.script = TRichScript::Superscript;
    if (effects & rtf::kSubscript) f.script = TRichScript::Subscript;
    return f;
}

// The format comes in by value, so the caller's copy keeps its own colour. Any value passed here
// fills the optional, even 0: black given this way is unequal to a format with no colour.
TRichCharFormat Coloured(TRichCharFormat f, TColorRef colour) {
    f.colour = colour;
    return f;
}

TRichRun TextRun(const std::string& text, const TRichCharFormat& format) { return {text, format, std::nullopt}; }

// The one spacing value, in twips, goes both before and after the paragraph. Tests that need the
// two to differ set the field themselves afterwards, as the \sa200 paragraph does.
TRichParagraph Paragraph(std::vector<TRichRun> runs, int spacing = 0) {
    TRichParagraph p;
    p.spaceBefore = p.spaceAfter = spacing;
    p.runs = std::move(runs);
    return p;
}

// EXPECT_ is used because gtest's ASSERT_ macros need a function returning void. On failure the
// caller still gets whatever text holds, so a test should check the number of paragraphs before it
// indexes them.
TRichText Read(const std::string& rtf) {
    TRichText text;
    EXPECT_EQ(ReadRtf(rtf, text), rtfread::kOk) << rtf;
    return text;
}

// The document's text, its paragraphs separated by '|'.
std::string Plain(const TRichText& text) {
    std::string plain;
    for (const TRichParagraph& p : text.paragraphs) {
        // The address tells the first paragraph from the others, so the bar stands between
        // paragraphs and not at either end. An empty paragraph still shows, as two bars in a row.
        if (&p != &text.paragraphs.front()) plain += '|';
        // A picture run is shown by the marker alone; any text in such a run would not appear.
        for (const TRichRun& r : p.runs) plain += r.picture ? "[picture]" : r.text;
    }
    return plain;
}

// The returned string is one byte longer than the RTF text because of that zero, so reading it
// back also checks that bytes after the closing brace do no harm.
std::string Saved(TRtfWriter& writer) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(writer.SaveToArray(bytes), 1);
    // The block keeps the generator's final zero byte, as a caller may hand it over.
    return std::string(bytes.begin(), bytes.end());
}

// Whole paragraphs are compared, so a run split in two, a lost format or a wrong spacing fails the
// test even when the text is right.
TEST(RtfReader, AReportFromTheWriterComesBackParagraphByParagraphAndRunByRun) {
    // The converter ignores the picture it is given and returns a fixed PNG image, so the bytes
    // expected after reading are known beforehand.
    TRtfWriter writer([](const TgmPicture&) { return RedPng(); });
    TPrinterSettings settings;
    settings.orientation = TPrinterSettings::kLandscape;
    writer.SetPageLayout(settings);
    const TRtfCharFormat base{"Arial", 12, 0};
    writer.Open(base);
    // In the title and text calls a last argument of 1 ends the paragraph and 0 leaves it open:
    // the calls from "Plain " to " end" make one paragraph of five runs. The title is expected in
    // 18 points, bold and underlined, with its wider spacing of 36.
    writer.WriteTitle("Steel Report", 1);
    writer.WriteText("Plain ", 0);
    writer.WriteBold("bold", 0);
    writer.WriteItalic(" italic", 0);
    // The raised "2" is expected at 9 points, three quarters of the 12-point text around it, and "
    // end" must return to the full size without another font call.
    writer.WriteScript(1, "2", 0, "");
    writer.WriteText(" end", 1);
    writer.SelectFont("Courier New", 12, rtf::kUnderline, 1);
    writer.WriteText("mono", 1);
    writer.SelectFontSpec(base);
    writer.SetTextColour(RgbColour(0, 128, 0), 1);
    writer.WriteText("green", 0);
    writer.SetTextColour(0, 1);
    writer.WriteText(" black", 1);
    // Read back, 1 is centred and -1 is right-aligned. The 0 further down matters: without it the
    // indented paragraph would stay right-aligned and fail its comparison.
    writer.SetAlignment(1);
    writer.WriteText("centred", 1);
    writer.SetAlignment(-1);
    writer.WriteText("right", 1);
    writer.SetAlignment(0);
    // These are points while the document holds twips, 20 to the point: 36 becomes a left indent
    // of 720, and -18 a first line indent of -360, which is a hanging first line.
    writer.SetIndentPoints(36, -18);
    writer.WriteText("a\tb", 1);
    writer.SetIndent(0, 0);
    // The bytes are codes of the Symbol font, not letters. They must come back as the Unicode
    // characters alpha, beta, gamma and greater-or-equal, with the run still in the Symbol font.
    writer.WriteSymbol("abg\xB3", 0);
    // Braces and the backslash are RTF syntax, so they survive only if the writer escapes them and
    // the reader undoes it. The accented letter, the dash and the euro sign go in and come out as
    // UTF-8.
    writer.WriteText(" Caf\xC3\xA9 \xE2\x80\x93 5 \xE2\x82\xAC {x}\\", 1);
    writer.InsertPicture(TgmPicture());
    // The empty text is written to end the picture's paragraph. It must leave no empty run behind,
    // since the expected paragraph holds the picture alone.
    writer.WriteText("", 1);
    // A page break makes no paragraph of its own; it is expected as a flag on the paragraph that
    // follows.
    writer.PageBreak();
    writer.WriteText("next page", 1);
    const TRichText text = Read(Saved(writer));

    const TRichCharFormat arial = Format("Arial", 12);
    // Black once chosen stays the colour of the text, no longer the automatic one.
    const TRichCharFormat black = Coloured(arial, 0);
    TRichParagraph centred = Paragraph({TextRun("centred", black)}, 24);
    centred.alignment = TRichAlignment::Centre;
    TRichParagraph right = Paragraph({TextRun("right", black)}, 24);
    right.alignment = TRichAlignment::Right;
    TRichParagraph indented = Paragraph({TextRun("a\tb", black)}, 24);
    indented.leftIndent = 720;
    indented.firstLineIndent = -360;
    // The image is 8 by 4 pixels. At 96 pixels an inch a pixel is 1440 / 96 = 15 twips, giving 120
    // by 60.
    TRichRun picture{"", black, TRichPicture{RedPng(), 8 * 15, 4 * 15}};
    TRichParagraph broken = Paragraph({TextRun("next page", black)}, 24);
    broken.pageBreakBefore = true;
    const std::vector<TRichParagraph> expected = {
        Paragraph({TextRun("Steel Report", Format("Arial", 18, rtf::kBold | rtf::kUnderline))}, 36),
        Paragraph({TextRun("Plain ", arial), TextRun("bold", Format("Arial", 12, rtf::kBold)),
                   TextRun(" italic", Format("Arial", 12, rtf::kItalic)), TextRun("2", Format("Arial", 9, rtf::kSuperscript)),
                   TextRun(" end", arial)},
                  24),
        Paragraph({TextRun("mono", Format("Courier New", 12, rtf::kUnderline))}, 24),
        Paragraph({TextRun("green", Coloured(arial, RgbColour(0, 128, 0))), TextRun(" black", Coloured(arial, 0))}, 24),
        centred,
        right,
        indented,
        Paragraph({TextRun("\xCE\xB1\xCE\xB2\xCE\xB3\xE2\x89\xA5", Coloured(Format("Symbol", 12), 0)),
                   TextRun(" Caf\xC3\xA9 \xE2\x80\x93 5 \xE2\x82\xAC {x}\\", black)},
                  24),
        Paragraph({picture}, 24),
        broken,
    };
    // This has to be an ASSERT_: the loop below indexes text.paragraphs by the expected count and
    // would run past its end if fewer were read.
    ASSERT_EQ(text.paragraphs.size(), expected.size()) << Plain(text);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text.paragraphs[i], expected[i]) << "paragraph " << i;
    EXPECT_EQ(text.page.paperWidth, settings.PaperWidth());
    EXPECT_EQ(text.page.paperHeight, settings.PaperHeight());
    EXPECT_EQ(text.page.marginLeft, settings.margins.left);
    EXPECT_EQ(text.page.marginBottom, settings.margins.bottom);
    EXPECT_TRUE(text.page.landscape);
}

// The generator's words that the report writer does not use: tab stops, right indents,
// justification, tables, fields, bullets, headers, footers and the style sheet.
TEST(RtfReader, TheGeneratorsTabsTablesFieldsAndSkippedGroupsAreRead) {
    auto doc = RcgOpen();
    // The style name, the header text and the footer's page number are written so that their
    // absence can be seen: none of them may turn up in the plain text checked below.
    RcgBeginStyleSheet(doc.get());
    RcgBeginStyleItem(doc.get(), 1, 1, "Heading");
    RcgEndStyleItem(doc.get());
    RcgEndStyleSheet(doc.get());
    RcgInitSect(doc.get());
    RcgBeginHdrFtr(doc.get(), 1);
    RcgInsertText(doc.get(), "Header\r\n");
    RcgEndHdrFtr(doc.get());
    RcgBeginHdrFtr(doc.get(), 5);
    RcgInsertPageNumber(doc.get(), 1);
    RcgEndHdrFtr(doc.get());
    RcgBeginSectText(doc.get());
    // The first number is the kind of stop and the last its leader, as the expected list shows: 1,
    // 2880, 1 reads back as a right stop with dots, and 2, 4320, 2 as a centred one with hyphens.
    // The stops are expected in the order they were set.
    RcgParaTabStop(doc.get(), 1, 2880, 1);
    RcgParaTabStop(doc.get(), 2, 4320, 2);
    RcgParaTabStop(doc.get(), 3, 5000, 4);
    RcgParaTabStop(doc.get(), 0, 6000, 0);
    RcgParaIndent(doc.get(), 100, 200, 50);
    // This flag is read back as justified alignment.
    RcgParaFlags(doc.get(), 0x800);
    RcgInsertText(doc.get(), "Page ");
    RcgInsertPageNumber(doc.get(), 1);
    RcgInsertText(doc.get(), "\r\n");
    // Without the reset the tab stops would carry over to the bulleted item, whose tab list is
    // checked to be empty.
    RcgResetParaProp(doc.get());
    RcgParaBullet(doc.get(), 1, 0, 0, 0, "", "", 0);
    RcgInsertText(doc.get(), "item\r\n");
    RcgResetParaProp(doc.get());
    RcgBeginTableRow(doc.get(), 0, 0, 0, 0, 0);
    // Cells are given by width but read back by a running position: the first ends at 1000, the
    // second at 1000 + 1500 = 2500. The descriptions of both cells come before the text of either.
    RcgNextCellInfo(doc.get(), 1000, 0, 0, kRtfWhite, 1, 1, 1, 1, 0);
    RcgNextCellInfo(doc.get(), 1500, 0, 0, kRtfWhite, 1, 1, 1, 1, 0);
    for (const char* cell : {"A", "B"}) {
        RcgBeginCellText(doc.get());
        RcgInsertText(doc.get(), cell);
        RcgEndCellText(doc.get());
    }
    RcgEndTableRow(doc.get());
    // Text after the row's end belongs to no cell, so its cell place is expected to equal a
    // default one.
    RcgInsertText(doc.get(), "after\r\n");
    std::string rtf;
    ASSERT_EQ(RcgSaveToMemory(doc.get(), rtf), 1);
    const TRichText text = Read(rtf);

    // Fields show their result; a bulleted item is a bullet, without its stand-in text.
    EXPECT_EQ(Plain(text), "Page 1|item|A|B|after");
    EXPECT_EQ(text.paragraphs[1].list.numbering, TRichNumbering::Bullet);
    ASSERT_EQ(text.paragraphs.size(), 5u);
    const TRichParagraph& first = text.paragraphs[0];
    using K = TRichTabStop::TKind;
    using L = TRichTabStop::TLeader;
    EXPECT_EQ(first.tabs, (std::vector<TRichTabStop>{
                              {2880, K::Right, L::Dots}, {4320, K::Centre, L::Hyphens}, {5000, K::Decimal, L::Underline},
                              {6000, K::Left, L::None}}));
    EXPECT_EQ(first.leftIndent, 100);
    EXPECT_EQ(first.rightIndent, 200);
    EXPECT_EQ(first.firstLineIndent, 50);
    EXPECT_EQ(first.alignment, TRichAlignment::Justified);
    EXPECT_EQ(text.paragraphs[1].tabs, std::vector<TRichTabStop>{});
    EXPECT_EQ(text.paragraphs[2].cell, (TRichCellPlace{1, 1, 1000}));
    EXPECT_EQ(text.paragraphs[3].cell, (TRichCellPlace{1, 2, 2500}));
    EXPECT_EQ(text.paragraphs[4].cell, TRichCellPlace{});
}

// As a word processor writes plain formatted text.
TEST(RtfReader, AWordProcessorsDocumentIsReadWithItsTablesAndSkipsWhatItCannotShow) {
    // Much of this input must leave no trace: the alternative font name inside Arial's entry, the
    // style sheet, the information group, the unknown starred group, the header and the footnote.
    // Line ends between words are no text either. Of the three pictures at the end only the PNG
    // image is expected; the \nonshppict copy and the \macpict one are passed over.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fswiss\\fcharset0 Arial{\\*\\falt Helvetica};}\r\n{\\f2\\froman\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\stylesheet{\\s0\\snext0 Normal;}{\\s1\\sbasedon0 heading 1;}}\r\n"
        "{\\info{\\title A report}{\\author Someone}{\\creatim\\yr2026\\mo5\\dy1}}\r\n"
        "{\\*\\generator Some writer 10.0;}{\\*\\unknowndestination text}\\viewkind4\\uc1\r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Price: \\u8364?5 and \\'80 6\\par\r\n"
        "{\\pard\\qc\\b\\cf1 Red bold {\\i italic} still {\\cf0 auto}\\par}\r\n"
        "\\pard\\li720\\fi-360\\f1 \\emdash\\tab x\\line y\\~z\\endash\\lquote\\rdblquote\\par\r\n"
        "\\pard \\f2 a\\'b3\\u61617?\\f0 \\'e9\\par\r\n"
        "{\\header \\pard Header text\\par}{\\footnote note}\r\n"
        "\\pard\\plain {\\*\\shppict{\\pict\\pngblip\\picw8\\pich4\\picwgoal240\\pichgoal120 " +
        [] {
            std::string hex;
            // Each byte becomes two lower-case digits, the high half first. Other tests build
            // upper-case digits, so both forms are covered.
            for (unsigned char c : RedPng()) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
            // The line end after 40 digits, which is 20 bytes, checks that picture data may be
            // broken over lines.
            return hex.substr(0, 40) + "\r\n" + hex.substr(40);
        }() +
        "}}{\\nonshppict{\\pict\\wmetafile8\\picw8\\pich4 0102}}{\\pict\\macpict 0102}\\par\r\n}";
    const TRichText text = Read(rtf);

    // \fs counts half points, so \fs22 is 11 points.
    const TRichCharFormat calibri = Format("Calibri", 11);
    const TRichCharFormat red = Coloured(Format("Calibri", 11, rtf::kBold), RgbColour(255, 0, 0));
    // Colour 1 is red because the empty entry before the first semicolon is number 0, the
    // automatic colour. That is why "auto", under \cf0, has no colour but is still bold from the
    // group around it.
    TRichParagraph centred = Paragraph({TextRun("Red bold ", red), TextRun("italic", Coloured(Format("Calibri", 11, rtf::kBold | rtf::kItalic), RgbColour(255, 0, 0))),
                                        TextRun(" still ", red), TextRun("auto", Format("Calibri", 11, rtf::kBold))});
    centred.alignment = TRichAlignment::Centre;
    // The space after \tab and \line only ends the word and is not text. \line becomes a newline
    // inside the run, not a new paragraph.
    TRichParagraph indented = Paragraph(
        {TextRun("\xE2\x80\x94\tx\ny\xC2\xA0z\xE2\x80\x93\xE2\x80\x98\xE2\x80\x9D", Format("Arial", 11))});
    indented.leftIndent = 720;
    indented.firstLineIndent = -360;
    // The literal is split before the 5 because a hexadecimal escape takes in all hexadecimal
    // digits that follow; joined up, \xAC5 would be one escape.
    TRichParagraph first = Paragraph({TextRun("Price: \xE2\x82\xAC" "5 and \xE2\x82\xAC 6", calibri)});
    first.spaceAfter = 200;
    const std::vector<TRichParagraph> expected = {
        first,
        centred,
        indented,
        Paragraph({TextRun("\xCE\xB1\xE2\x89\xA5\xC2\xB1", Format("Symbol", 11)), TextRun("\xC3\xA9", calibri)}),
        Paragraph({TRichRun{"", Format("Calibri", 12), TRichPicture{RedPng(), 240, 120}}}),
    };
    ASSERT_EQ(text.paragraphs.size(), expected.size()) << Plain(text);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text.paragraphs[i], expected[i]) << "paragraph " << i;
}

TEST(RtfReader, EscapedBytesFollowTheCodePageAndUnicodeFallbacksAreDropped) {
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        // A document with no code page word is in Windows-1252.
        {"{\\rtf1 \\'80\\'e9\\'93}", "\xE2\x82\xAC\xC3\xA9\xE2\x80\x9C"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e0}", "\xD0\x90\xD0\xB0"},
        // A font's character set wins over the document's code page.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0 \\'9a}", "\xC5\xA1"},
        // Fallbacks: one by default, as many as \uc says, within the group only; an
        // escaped byte and a control word count as one.
        {"{\\rtf1 \\u8364?x}", "\xE2\x82\xAC" "x"},
        {"{\\rtf1 \\uc2\\u8364??x}", "\xE2\x82\xAC" "x"},
        {"{\\rtf1 \\uc0\\u8364 x}", "\xE2\x82\xAC" "x"},
        {"{\\rtf1 \\u8364\\'80x}", "\xE2\x82\xAC" "x"},
        {"{\\rtf1 {\\uc3\\u8364?}???}", "\xE2\x82\xAC???"},
        {"{\\rtf1 \\u8364{x}}", "\xE2\x82\xAC" "x"},
        // Negative values count from 65536; a surrogate pair makes one character, a lone
        // surrogate the replacement character.
        {"{\\rtf1 \\u-3\\'3f}", "\xEF\xBF\xBD"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
        {"{\\rtf1 \\u-8704?}", "\xEF\xBF\xBD"},
        {"{\\rtf1 \\u-10179?x\\u-10179?\\u-10179?\\u-8704?\\u-10179?}",
         "\xEF\xBF\xBDx\xEF\xBF\xBD\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        {"{\\rtf1 a\\u99999999999?b}", "a\xEF\xBF\xBD" "b"},
        // Control symbols.
        {"{\\rtf1 \\\\\\{\\}\\~\\-\\_}", "\\{}\xC2\xA0\xC2\xAD\xE2\x80\x91"},
    };
    for (const auto& c : cases) EXPECT_EQ(Plain(Read(c.rtf)), c.text) << c.rtf;
}

// The "e" after the groups and the "f" after \b\i\plain have equal formats and are expected as one
// run, so runs are divided by a change of format and not by the control words between them.
TEST(RtfReader, GroupsRestoreTheFormatAndPlainAndPardResetIt) {
    const TRichText text = Read(
        "{\\rtf1{\\fonttbl{\\f0 Times;}{\\f1 Arial;}}\\deff0 a{\\b\\f1\\fs40 b{\\i\\ul\\strike c}d}e\\b\\i\\plain f"
        "\\par\\qr\\li300\\tx500 g\\par h\\pard i\\par}");
    ASSERT_EQ(text.paragraphs.size(), 3u);
    // Format has no flag for strikeout, so the field is set by hand.
    TRichCharFormat struck = Format("Arial", 20, rtf::kBold | rtf::kItalic | rtf::kUnderline);
    struck.strike = true;
    EXPECT_EQ(text.paragraphs[0].runs, (std::vector<TRichRun>{TextRun("a", Format("Times", 12)),
                                                               TextRun("b", Format("Arial", 20, rtf::kBold)), TextRun("c", struck),
                                                               TextRun("d", Format("Arial", 20, rtf::kBold)),
                                                               TextRun("ef", Format("Times", 12))}));
    // Paragraph words hold until \pard.
    EXPECT_EQ(text.paragraphs[1].alignment, TRichAlignment::Right);
    // The \pard stands between "h" and "i", in the middle of the paragraph. The whole paragraph is
    // still expected without the right alignment and indent, so the formats in force at its \par
    // are the ones that count.
    EXPECT_EQ(text.paragraphs[2].alignment, TRichAlignment::Left);
    EXPECT_EQ(text.paragraphs[2].leftIndent, 0);
    EXPECT_EQ(Plain(text), "abcdef|g|hi");
}

// Bullets as word processors write them: paragraph numbering, or a list of the list
// table whose stand-in text is a bullet. The stand-in text of a bullet is no text of the
// item; a numbered item keeps its number as text.
TEST(RtfReader, BulletedItemsAreBulletsAndNumberedItemsAreNumbered) {
    // The document's brace is left open here; the loop adds the body, a second paragraph and the
    // closing brace. Font 1 has the symbol character set, in which the byte b7 is a bullet.
    const std::string fonts = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}";
    using enum TRichNumbering;
    const struct {
        const char* body;
        TRichNumbering numbering;
        const char* text;
    } cases[] = {
        {"\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li720 item", Bullet,
         "item"},
        {"\\pard{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\ilvl0\\ls1\\fi-360\\li720 item", Bullet, "item"},
        {"\\pard{\\listtext\\pard\\plain \\u8226\\'95\\tab}\\ls2\\li720 item", Bullet, "item"},
        // Without the list table, a list whose stand-in is no bullet keeps its number as text.
        {"\\pard{\\listtext\\pard\\plain 1.\\tab}\\ilvl0\\ls3\\li720 item", None, "1.\titem"},
        {"\\pard{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart2{\\pntxta .}}\\li720 item", Decimal, "item"},
        // A stand-in text without a list is text.
        {"\\pard{\\listtext\\f1\\'b7\\tab}item", None, "\xC2\xB7\titem"},
        // \\pard ends the numbering.
        {"\\pard{\\*\\pn\\pnlvlblt}\\pard item", None, "item"},
    };
    for (const auto& c : cases) {
        // The second paragraph follows without \pard, so it takes on the numbering of the first.
        const TRichText text = Read(fonts + c.body + "\\par after\\par}");
        ASSERT_EQ(text.paragraphs.size(), 2u) << c.body;
        EXPECT_EQ(text.paragraphs[0].list.numbering, c.numbering) << c.body;
        EXPECT_EQ(Plain(text), std::string(c.text) + "|after") << c.body;
        // Paragraph numbering holds for its paragraph as any paragraph word does.
        EXPECT_EQ(text.paragraphs[1].list.numbering, c.numbering) << c.body;
    }
}

// A word processor's lists: the list table gives each level's style, first number and the
// texts around the number; the items' stand-in texts are no part of their text.
constexpr const char* kWordProcessorLists =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset2 Symbol;}}"
    "{\\*\\listtable{\\list\\listtemplateid-1\\listhybrid"
    "{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\levelfollow0\\levelstartat5\\levelspace0\\levelindent0"
    "{\\leveltext\\leveltemplateid67698703\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720\\lin720 }"
    "{\\listlevel\\levelnfc4\\levelnfcn4\\levelstartat1{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}\\fi-360\\li1440}"
    "{\\listname ;}\\listid100}"
    "{\\list\\listtemplateid7{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}}"
    "{\\listlevel\\levelnfc3\\levelstartat2{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}}\\listid200}"
    "{\\list\\listtemplateid8{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1}\\listid300}}"
    "{\\*\\listoverridetable{\\listoverride\\listid200\\listoverridecount0\\ls2}"
    "{\\listoverride\\listid100\\listoverridecount0\\ls1}{\\listoverride\\listid300\\listoverridecount0\\ls3}}"
    "\\pard\\fi-360\\li720\\ls1 {\\listtext\\pard\\plain 5.\\tab}first\\par"
    "{\\listtext\\pard\\plain (a)\\tab}\\pard\\fi-360\\li1440\\ls1\\ilvl1 sub one\\par"
    "{\\listtext (b)\\tab}sub two\\par"
    "\\pard\\fi-360\\li720\\ls1 {\\listtext 6.\\tab}second\\par"
    "\\pard\\ls2 {\\listtext i)\\tab}roman\\par"
    "\\pard\\ls2\\ilvl1 {\\listtext i.B.\\tab}letter\\par"
    "\\pard\\ls3 {\\listtext\\f1\\'b7\\tab}bullet\\par"
    "\\pard\\ls9 {\\listtext 1.\\tab}unknown list\\par"
    "\\pard plain}";

TEST(RtfReader, AWordProcessorsListTableNumbersItsItems) {
    using enum TRichNumbering;
    // The \listtext groups hold \pard and \plain of their own. These must end with the group:
    // "first" is still expected in the list that \ls1 chose before it.
    const TRichText text = Read(kWordProcessorLists);
    // Each item gives its style, list, level from 0, first number, and the texts before and after
    // the number. The first number belongs to the level, not the item, so "second" holds 5 though
    // it shows as 6. For the level text \'03(\'01) the leading byte is a length of 3 and \'01
    // marks the place of the number, which leaves "(" and ")".
    const TRichListItem expected[] = {
        {Decimal, 1, 0, 5, "", "."},     {LowerLetter, 1, 1, 1, "(", ")"}, {LowerLetter, 1, 1, 1, "(", ")"},
        {Decimal, 1, 0, 5, "", "."},     {LowerRoman, 2, 0, 1, "", ")"},
        // Of a level text that shows the numbers of two levels, what is around them.
        {UpperLetter, 2, 1, 2, "", "."}, {Bullet},
        // A list the table does not hold keeps its stand-in as text.
        {}, {}};
    ASSERT_EQ(text.paragraphs.size(), std::size(expected)) << Plain(text);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(text.paragraphs[i].list, expected[i]) << "paragraph " << i;
    EXPECT_EQ(Plain(text), "first|sub one|sub two|second|roman|letter|bullet|1.\tunknown list|plain");
    EXPECT_EQ(text.paragraphs[1].leftIndent, 1440);
    EXPECT_EQ(text.paragraphs[1].firstLineIndent, -360);
}

TEST(RtfReader, ParagraphNumberingGroupsNumberTheirParagraphs) {
    using enum TRichNumbering;
    // List numbers traced: "deeper" changes level and "decimal" changes it back, so both stay in
    // list 1. The unnumbered "between" ends that list, and "anew" starts list 2. "roman" and
    // "last" change style at the same level, so they open lists 3 and 4. \pnlvl2 counts levels
    // from one and is read as level 1.
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
        "\\pard{\\pntext 3)\\tab}{\\*\\pn\\pnlvlbody\\pnucltr\\pnstart3{\\pntxta )}}\\li720\\fi-360 first\\par"
        "{\\pntext 4)\\tab}second\\par"
        "\\pard{\\*\\pn\\pnlvl2\\pnlcrm\\pnstart1{\\pntxtb (}{\\pntxta )}}\\li1440 deeper\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pndec}\\li720 decimal\\par"
        "\\pard between\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1}\\li720 anew\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pnucrm}\\li720 roman\\par"
        "\\pard\\qc{\\*\\pn\\pnlvlbody\\pnlcltr}last}";
    const TRichText text = Read(rtf);
    // An item goes on with the list before it at another level or in its style.
    const TRichListItem expected[] = {{UpperLetter, 1, 0, 3, "", ")"}, {UpperLetter, 1, 0, 3, "", ")"},
                                      {LowerRoman, 1, 1, 1, "(", ")"}, {Decimal, 1, 0, 1, "", ""},
                                      {},                              {Decimal, 2, 0, 1, "", ""},
                                      {UpperRoman, 3, 0, 1, "", ""},   {LowerLetter, 4, 0, 1, "", ""}};
    ASSERT_EQ(text.paragraphs.size(), std::size(expected)) << Plain(text);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(text.paragraphs[i].list, expected[i]) << "paragraph " << i;
    EXPECT_EQ(Plain(text), "first|second|deeper|decimal|between|anew|roman|last");
    // The last paragraph, though it has no mark, keeps its formats.
    EXPECT_EQ(text.paragraphs.back().alignment, TRichAlignment::Centre);
}

TEST(RtfReader, DamagedOrForeignTextIsRefusedAndLeavesTheDocumentAsItWas) {
    // The document's own group counts towards the depth. With kMaxDepth groups inside it the input
    // is one level too deep, while kMaxDepth - 1 inside reach the limit exactly and must still be
    // read.
    const std::string deep = "{\\rtf1 " + std::string(rtfread::kMaxDepth, '{') + "x" + std::string(rtfread::kMaxDepth, '}') + "}";
    const std::string nestedEnough =
        "{\\rtf1 " + std::string(rtfread::kMaxDepth - 1, '{') + "x" + std::string(rtfread::kMaxDepth - 1, '}') + "}";
    // The header must stand at the very start, so one leading space is refused, and the word must
    // be \rtf itself, not a longer one. The truncated cases each end inside an inner group; a
    // missing final brace alone is accepted, as the next test shows.
    const struct {
        std::string rtf;
        int code;
    } cases[] = {
        {"", rtfread::kNotRtf},
        {"Plain text", rtfread::kNotRtf},
        {" {\\rtf1 x}", rtfread::kNotRtf},
        {"{\\rtfx y}", rtfread::kNotRtf},
        {"MZ\x90\0", rtfread::kNotRtf},
        {"{\\rtf1 {\\b bold", rtfread::kTruncated},
        {"{\\rtf1 {\\*\\shppict{\\pict\\pngblip 89504e", rtfread::kTruncated},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}", rtfread::kTruncated},
        {deep, rtfread::kTooDeep},
        {nestedEnough, rtfread::kOk},
    };
    for (const auto& c : cases) {
        TRichText text;
        // The document starts with content so that a failed read which cleared or partly filled it
        // would show up in the comparison.
        text.paragraphs.push_back(Paragraph({TextRun("kept", Format("", 12))}));
        const TRichText before = text;
        EXPECT_EQ(ReadRtf(c.rtf, text), c.code) << c.rtf.substr(0, 40);
        // A successful read replaces the earlier content, so the comparison holds for the error
        // codes alone.
        if (c.code != rtfread::kOk) {
            EXPECT_EQ(text, before);
        }
        // The error text must be empty for kOk and must say something for the other codes tried
        // here.
        EXPECT_EQ(RtfReadErrorText(c.code).empty(), c.code == rtfread::kOk);
    }
}

TEST(RtfReader, OutOfRangeNumbersAndBadPicturesGiveASoundDocument) {
    const std::string png = RedPng();
    std::string hex;
    for (unsigned char c : png) hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
    // The inputs are std::string and not character pointers because some hold zero bytes or raw
    // image data, which would end a C string early.
    const struct {
        std::string rtf;
        std::string text;
    } cases[] = {
        // Only the document's final brace is missing: what is there is read.
        {"{\\rtf1 first\\par second", "first|second"},
        // What follows the document's end is not read.
        {"{\\rtf1 a}b}c", "a"},
        {std::string("{\\rtf1 a}\r\n\0", 12), "a"},
        // A picture whose data is cut to an odd length, holds other than hexadecimal
        // digits, or is not a PNG image is left out; the text around it stays.
        {"{\\rtf1 a{\\pict\\pngblip " + hex + "0}b}", "ab"},
        {"{\\rtf1 a{\\pict\\pngblip " + hex.substr(0, 20) + "xz" + hex.substr(20) + "}b}", "ab"},
        {"{\\rtf1 a{\\pict\\pngblip 0102030405060708}b}", "ab"},
        {"{\\rtf1 a{\\pict\\pngblip " + hex + "}b}", "a[picture]b"},
        // Binary picture data may hold braces; a length beyond the input takes what is left.
        {"{\\rtf1 a{\\pict\\pngblip\\bin" + std::to_string(png.size()) + " " + png + "}b}", "a[picture]b"},
        {"{\\rtf1 a\\bin99999999999 }}}}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(Plain(Read(c.rtf)), c.text) << c.rtf.substr(0, 60);

    // Numbers beyond their range are held at its ends.
    const TRichText clamped = Read(
        "{\\rtf1{\\colortbl;\\red99999\\green-5\\blue128;}\\fs99999999999999999999\\cf1 big\\fs-4\\cf99999999999 auto"
        "\\uc99999999\\u8364 0123456789012345x\\par}");
    ASSERT_EQ(clamped.paragraphs.size(), 1u);
    ASSERT_EQ(clamped.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(clamped.paragraphs[0].runs[0].format.pointSize, 1638);
    EXPECT_EQ(clamped.paragraphs[0].runs[0].format.colour, RgbColour(255, 0, 128));
    // A negative size does not give the smallest size but the default of 12 points.
    EXPECT_EQ(clamped.paragraphs[0].runs[1].format.pointSize, 12);
    // A colour number beyond the table gives the automatic colour, not the table's last entry.
    EXPECT_EQ(clamped.paragraphs[0].runs[1].format.colour, std::nullopt);
    EXPECT_EQ(clamped.paragraphs[0].runs[1].text, "auto\xE2\x82\xAC" "x");

    // Picture sizes come from the goal and scale, or from the pixels at 96 per inch.
    const TRichText sized = Read("{\\rtf1{\\pict\\pngblip\\picw8\\pich4\\picwgoal1000\\pichgoal500\\picscalex50"
                                 "\\picscaley200 " + hex + "}{\\pict\\pngblip\\picw8\\pich4 " + hex +
                                 "}{\\pict\\pngblip\\picwgoal99999999999\\picscalex99999999 " + hex + "}}");
    ASSERT_EQ(sized.paragraphs.size(), 1u);
    ASSERT_EQ(sized.paragraphs[0].runs.size(), 3u);
    // The goal of 1000 by 500 is scaled to 50 and 200 percent, giving 500 by 1000.
    EXPECT_EQ(sized.paragraphs[0].runs[0].picture, (TRichPicture{png, 500, 1000}));
    EXPECT_EQ(sized.paragraphs[0].runs[1].picture, (TRichPicture{png, 120, 60}));
    const TRichPicture& huge = *sized.paragraphs[0].runs[2].picture;
    EXPECT_GT(huge.widthTwips, 0);
    // The width has only to stay within bounds, whatever the huge goal and scale multiply to.
    EXPECT_LE(huge.widthTwips, 1 << 20);
    // This picture states neither a height in pixels nor a goal for it, so it gets the least
    // height of 1 twip.
    EXPECT_EQ(huge.heightTwips, 1);
}

TEST(RtfReader, JpegImagesAndMetafilesAreKeptWithTheirOwnSizes) {
    // The length is given because the fifth byte is zero and would otherwise cut the string to
    // four bytes.
    const std::string emf = EnhancedMetafile(), wmf = WindowsMetafile(), jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);
    // The metafile of 2540 by 1270 hundredths of a millimetre is 1 by 0.5 inch, hence 1440 by 720
    // twips. The second has a goal of 1440 by 720 and a scale of 50 percent across, hence 720 by
    // 720, yet it still keeps its own 5080 by 1270 and the 8 from \wmetafile8. The copy in
    // \nonshppict must not appear as a second picture.
    const TRichText text = Read(
        "{\\rtf1 a{\\*\\shppict{\\pict\\emfblip\\picw2540\\pich1270 " + HexOf(emf) +
        "}}{\\nonshppict{\\pict\\wmetafile8\\picw2540\\pich1270 " + HexOf(wmf) +
        "}} b{\\pict\\wmetafile8\\picw5080\\pich1270\\picwgoal1440\\pichgoal720\\picscalex50 " + HexOf(wmf) +
        "}{\\pict\\jpegblip\\picw8\\pich4 " + HexOf(jpeg) + "}}");
    // With no font table the face name is empty, and the size is the default.
    const TRichCharFormat plain = Format("", 12);
    // A metafile's own size is in hundredths of a millimetre, a JPEG image's in pixels
    // at 96 an inch; the goal and scale win over it.
    const std::vector<TRichRun> expected = {
        TextRun("a", plain),
        {"", plain, TRichPicture{emf, 1440, 1440 / 2, TRichPictureKind::Emf, 2540, 1270, 0}},
        TextRun(" b", plain),
        {"", plain, TRichPicture{wmf, 720, 720, TRichPictureKind::Wmf, 5080, 1270, 8}},
        {"", plain, TRichPicture{jpeg, 8 * 15, 4 * 15, TRichPictureKind::Jpeg, 8, 4, 0}},
    };
    ASSERT_EQ(text.paragraphs.size(), 1u) << Plain(text);
    EXPECT_EQ(text.paragraphs[0].runs, expected);

    // Bytes not of the kind their word names are left out.
    for (const std::string& pict : {"\\emfblip " + HexOf(wmf), "\\wmetafile8 " + HexOf(emf),
                                    "\\jpegblip " + HexOf(RedPng()), "\\pngblip " + HexOf(jpeg)})
        EXPECT_EQ(Plain(Read("{\\rtf1 a{\\pict" + pict + "}b}")), "ab") << pict;
}

TEST(RtfReader, APictureLargerThanTheLimitIsLeftOut) {
    // The digits are the 8-byte PNG signature. Two more digits are added for each byte of
    // kMaxPictureBytes, so the data ends up 8 bytes over the limit.
    std::string rtf = "{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a";
    rtf.append(2 * rtfread::kMaxPictureBytes, '0');
    rtf += "}b}";
    // Read also expects kOk, so a picture that is too large costs the picture and not the
    // document.
    EXPECT_EQ(Plain(Read(rtf)), "ab");
}

}  // namespace
}  // namespace bw
