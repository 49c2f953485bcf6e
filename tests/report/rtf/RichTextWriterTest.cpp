// A rich-text document written as RTF and read back by the program's reader: the same
// document, run by run and paragraph by paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/rtf/RichTextWriter.h"
#include "report/rtf/RtfReader.h"
#include "tests/report/rtf/RichTextPrinting.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/report/rtf/TestPng.h"

namespace bw {
namespace {

TRichCharFormat Face(const std::string& face, double points) {
    TRichCharFormat f;
    f.face = face;
    f.pointSize = points;
    return f;
}

template <typename Change>
TRichCharFormat With(TRichCharFormat f, Change change) {
    change(f);
    return f;
}

TRichRun TextRun(const std::string& text, const TRichCharFormat& format) { return {text, format, std::nullopt}; }

TRichRun PictureRun(const std::string& png, int width, int height, const TRichCharFormat& format) {
    return {std::string(), format, TRichPicture{png, width, height}};
}

TRichParagraph Para(std::vector<TRichRun> runs) {
    TRichParagraph p;
    p.runs = std::move(runs);
    return p;
}

TRichText ReadBack(const TRichText& text) {
    const std::string rtf = RichTextToRtf(text);
    EXPECT_TRUE(rtf.starts_with("{\\rtf")) << rtf;
    TRichText back;
    EXPECT_EQ(ReadRtf(rtf, back), rtfread::kOk) << rtf;
    return back;
}

void ExpectSameDocument(const TRichText& text) {
    const TRichText back = ReadBack(text);
    EXPECT_EQ(back.page, text.page);
    ASSERT_EQ(back.paragraphs.size(), text.paragraphs.size()) << RichTextToRtf(text);
    for (std::size_t i = 0; i < text.paragraphs.size(); ++i)
        EXPECT_EQ(back.paragraphs[i], text.paragraphs[i]) << "paragraph " << i << "\n" << RichTextToRtf(text);
}

TEST(RichTextWriter, CharacterFormatsAndTextsComeBackRunByRun) {
    const TRichCharFormat arial = Face("Arial", 10);
    TRichText text;
    text.paragraphs.push_back(Para({
        TextRun("plain ", arial),
        TextRun("bold", With(arial, [](auto& f) { f.bold = true; })),
        TextRun(" italic", With(arial, [](auto& f) { f.italic = true; })),
        TextRun(" under", With(arial, [](auto& f) { f.underline = true; })),
        TextRun(" struck", With(arial, [](auto& f) { f.strike = true; })),
        TextRun("2", With(arial, [](auto& f) { f.script = TRichScript::Superscript; })),
        TextRun("x", With(arial, [](auto& f) { f.script = TRichScript::Subscript; })),
        // A half-point size, a colour and then the automatic colour again.
        TextRun(" half", Face("Courier New", 10.5)),
        TextRun(" red", With(arial, [](auto& f) { f.colour = RgbColour(255, 0, 0); })),
        TextRun(" auto", arial),
        TextRun(" black", With(arial, [](auto& f) { f.colour = RgbColour(0, 0, 0); })),
    }));
    // Characters of the code page, beyond it (one beyond the 16-bit range), the RTF's own
    // signs, a literal question mark after a Unicode character, a tab and a line break.
    text.paragraphs.push_back(
        Para({TextRun("Caf\xC3\xA9 5 \xE2\x82\xAC \xE2\x89\xA4? \xF0\x9F\x94\xA9 {a}\\b\tc\nd", arial)}));
    // The Symbol face keeps its characters, and its plain letters stay letters.
    text.paragraphs.push_back(Para(
        {TextRun("\xCF\x86\xCF\x83 \xE2\x89\xA5 ab (", Face("Symbol", 10)), TextRun(" face of none", Face("", 12))}));
    ExpectSameDocument(text);
}

TEST(RichTextWriter, ParagraphFormatsTabsBreaksAndEmptyParagraphsComeBack) {
    const TRichCharFormat f = Face("Times New Roman", 12);
    TRichText text;
    text.page = {11906, 16838, 1134, 1134, 1440, 1440, true};
    struct Case {
        TRichAlignment alignment;
        int left, right, first, before, after;
    } cases[] = {{TRichAlignment::Left, 0, 0, 0, 0, 0},
                 {TRichAlignment::Centre, 720, 0, 0, 120, 0},
                 {TRichAlignment::Right, 0, 1440, 0, 0, 240},
                 {TRichAlignment::Justified, 1440, 360, -720, 60, 60}};
    for (const Case& c : cases) {
        TRichParagraph p = Para({TextRun("paragraph " + std::to_string(text.paragraphs.size()), f)});
        p.alignment = c.alignment;
        p.leftIndent = c.left;
        p.rightIndent = c.right;
        p.firstLineIndent = c.first;
        p.spaceBefore = c.before;
        p.spaceAfter = c.after;
        text.paragraphs.push_back(p);
    }
    using Tab = TRichTabStop;
    TRichParagraph tabbed = Para({TextRun("a\tb\tc\td\te", f)});
    tabbed.tabs = {{720, Tab::TKind::Left, Tab::TLeader::None},
                   {2880, Tab::TKind::Right, Tab::TLeader::Dots},
                   {4320, Tab::TKind::Centre, Tab::TLeader::Hyphens},
                   {5760, Tab::TKind::Decimal, Tab::TLeader::Underline}};
    text.paragraphs.push_back(tabbed);
    text.paragraphs.push_back(Para({}));
    TRichParagraph broken = Para({TextRun("after the break", f)});
    broken.pageBreakBefore = true;
    text.paragraphs.push_back(broken);
    // An empty last paragraph is kept as well.
    TRichParagraph last;
    last.alignment = TRichAlignment::Centre;
    text.paragraphs.push_back(last);
    ExpectSameDocument(text);
}

// Bulleted items are paragraph numbering; a reader that knows none shows the stand-in
// text before each: the Symbol font's bullet and a tab.
TEST(RichTextWriter, BulletedParagraphsComeBackAsBullets) {
    const TRichCharFormat f = Face("Arial", 10);
    const auto bulleted = [](TRichParagraph p, int left, int first) {
        p.list.numbering = TRichNumbering::Bullet;
        p.leftIndent = left;
        p.firstLineIndent = first;
        return p;
    };
    TRichText text;
    text.paragraphs = {bulleted(Para({TextRun("first", With(f, [](auto& g) { g.bold = true; }))}), 600, -360),
                       bulleted(Para({TextRun("second", f)}), 1200, 0), Para({TextRun("plain", f)}),
                       bulleted(Para({TextRun("in a cell", f)}), 600, -360), bulleted(Para({}), 600, -360)};
    text.paragraphs[3].cell = {1, 1, 2000};
    ExpectSameDocument(text);
    const std::string rtf = RichTextToRtf(text);
    EXPECT_NE(rtf.find("{\\pntext\\f0 \\'b7\\tab}\r\n{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360\\pnhang\r\n{\\pntxtb \\'b7}\r\n}"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("{\\f0 Symbol;}"), std::string::npos) << rtf;
}

// Numbered items go into the list table, each with the text a reader without lists shows
// for its number; a deeper level counts from its start again after an item above it.
TEST(RichTextWriter, NumberedItemsComeBackNumberedWithTheirStylesStartsAndLevels) {
    const TRichCharFormat f = Face("Arial", 10);
    const auto item = [&](const char* text, int list, TRichNumbering numbering, int level, int start,
                          const char* before, const char* after) {
        TRichParagraph p = Para({TextRun(text, f)});
        p.list = {numbering, list, level, start, before, after};
        p.leftIndent = 720 * (level + 1);
        p.firstLineIndent = -360;
        return p;
    };
    using enum TRichNumbering;
    TRichText text;
    text.paragraphs = {item("loads", 1, Decimal, 0, 3, "", "."),     item("dead", 1, LowerLetter, 1, 1, "(", ")"),
                       item("live", 1, LowerLetter, 1, 1, "(", ")"), item("wind", 1, Decimal, 0, 3, "", "."),
                       item("gust", 1, LowerLetter, 1, 1, "(", ")"), Para({TextRun("between", f)}),
                       item("steel", 2, UpperRoman, 0, 1, "", "."),  item("grade", 2, UpperRoman, 0, 1, "", "."),
                       item("bolts", 3, LowerRoman, 0, 4, "", ")"),  item("welds", 3, LowerRoman, 0, 4, "", ")")};
    ExpectSameDocument(text);
    const std::string rtf = RichTextToRtf(text);
    // The numbers as a reader without lists shows them.
    std::string shown;
    for (std::size_t at = rtf.find("{\\listtext"); at != std::string::npos; at = rtf.find("{\\listtext", at + 1))
        shown += rtf.substr(at + 22, rtf.find("\\tab}", at) - at - 22) + " ";
    EXPECT_EQ(shown, "3. (a) (b) 4. (a) I. II. iv) v) ") << rtf;
    EXPECT_NE(rtf.find("{\\*\\listtable"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\listoverride\\listid3\\listoverridecount0\\ls3"), std::string::npos) << rtf;
    // The first list's second level: lower-case letters from 1 between "(" and ")".
    EXPECT_NE(rtf.find("{\\listlevel\\levelnfc4\\levelnfcn4\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1"
                       "{\\leveltext\\'03(\\'01);}{\\levelnumbers\\'02;}"),
              std::string::npos)
        << rtf;
}

TEST(RichTextWriter, ListNumbersAsText) {
    using enum TRichNumbering;
    const struct {
        TRichNumbering numbering;
        int number;
        const char* text;
    } cases[] = {
        {Decimal, 12, "12"},        {UpperLetter, 1, "A"},   {LowerLetter, 26, "z"},  {UpperLetter, 27, "AA"},
        {LowerLetter, 28, "ab"},    {LowerLetter, 703, "aaa"}, {UpperRoman, 4, "IV"}, {LowerRoman, 9, "ix"},
        {UpperRoman, 1994, "MCMXCIV"}, {UpperRoman, 3999, "MMMCMXCIX"},
        // Outside the numerals' range, and no letter for 0: decimal.
        {UpperRoman, 4000, "4000"}, {LowerRoman, 0, "0"},  {UpperLetter, 0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ListNumberText(c.numbering, c.number), c.text) << c.number;
}

TEST(RichTextWriter, TableRowsKeepTheirCellsEdgesAndFormats) {
    const TRichCharFormat f = Face("Arial", 9);
    const TRichCharFormat bold = With(f, [](auto& x) { x.bold = true; });
    const auto cell = [](TRichParagraph p, int row, int cell, int edge) {
        p.cell = {row, cell, edge};
        return p;
    };
    TRichText text;
    text.paragraphs.push_back(Para({TextRun("before", f)}));
    text.paragraphs.push_back(cell(Para({TextRun("Member", bold)}), 1, 1, 1440));
    TRichParagraph centred = Para({TextRun("Ratio", bold)});
    centred.alignment = TRichAlignment::Centre;
    text.paragraphs.push_back(cell(centred, 1, 2, 3600));
    // A cell of two paragraphs and an empty cell.
    text.paragraphs.push_back(cell(Para({TextRun("12", f)}), 2, 1, 1440));
    text.paragraphs.push_back(cell(Para({TextRun("first line", f)}), 2, 2, 3600));
    text.paragraphs.push_back(cell(Para({TextRun("second ", f), TextRun("line", bold)}), 2, 2, 3600));
    text.paragraphs.push_back(cell(Para({}), 2, 3, 5000));
    // The row ended in bold, but its group ends that format: the bold after the table is
    // named again.
    text.paragraphs.push_back(Para({TextRun("after", bold)}));
    ExpectSameDocument(text);
}

TEST(RichTextWriter, PicturesKeepTheirImageAndShownSize) {
    const TRichCharFormat f = Face("Arial", 10);
    TRichText text;
    text.paragraphs.push_back(Para({TextRun("natural ", f), PictureRun(RedPng(), 8 * 15, 4 * 15, f)}));
    // Shown sizes that some resolution gives without scaling.
    text.paragraphs.push_back(Para({PictureRun(RedPng(), 1440, 720, f), TextRun(" after", f)}));
    const TRichText back = ReadBack(text);
    ASSERT_EQ(back.paragraphs.size(), text.paragraphs.size());
    EXPECT_EQ(back.paragraphs, text.paragraphs);

    // A size no resolution gives exactly is scaled, to within the percent the scale words hold.
    TRichText scaled;
    scaled.paragraphs.push_back(Para({PictureRun(RedPng(), 1001, 333, f)}));
    const TRichText scaledBack = ReadBack(scaled);
    ASSERT_EQ(scaledBack.paragraphs.size(), 1u);
    ASSERT_EQ(scaledBack.paragraphs[0].runs.size(), 1u);
    const auto& picture = scaledBack.paragraphs[0].runs[0].picture;
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->bytes, RedPng());
    EXPECT_NEAR(picture->widthTwips, 1001, 10.01);
    EXPECT_NEAR(picture->heightTwips, 333, 3.33);

    // Bytes that are no PNG image are left out; the text around them stays.
    TRichText broken;
    broken.paragraphs.push_back(Para({TextRun("a", f), PictureRun("not a picture", 100, 100, f), TextRun("b", f)}));
    const TRichText brokenBack = ReadBack(broken);
    ASSERT_EQ(brokenBack.paragraphs.size(), 1u);
    EXPECT_EQ(brokenBack.paragraphs[0].runs, (std::vector<TRichRun>{TextRun("ab", f)}));
}

TEST(RichTextWriter, JpegImagesAndMetafilesAreWrittenAsTheyWereRead) {
    const TRichCharFormat f = Face("Arial", 10);
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);
    const auto run = [&f](TRichPicture picture) { return TRichRun{std::string(), f, std::move(picture)}; };
    TRichText text;
    text.paragraphs.push_back(Para({TextRun("metafiles ", f),
                                    run({EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}),
                                    run({WindowsMetafile(), 2000, 500, TRichPictureKind::Wmf, 2540, 1270, 8})}));
    text.paragraphs.push_back(Para({run({jpeg, 120, 60, TRichPictureKind::Jpeg, 8, 4, 0}), TextRun(" after", f)}));
    ExpectSameDocument(text);

    // Readers without the newer picture kinds find the Windows metafile.
    const std::string rtf = RichTextToRtf(text);
    EXPECT_NE(rtf.find("{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal2000\\pichgoal500"), std::string::npos) << rtf;

    // A picture that did not give its own size gives the one it is shown at.
    TRichText unsized;
    unsized.paragraphs.push_back(Para({run({jpeg, 150, 75, TRichPictureKind::Jpeg}),
                                       run({EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf})}));
    const TRichText back = ReadBack(unsized);
    ASSERT_EQ(back.paragraphs.size(), 1u);
    ASSERT_EQ(back.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(back.paragraphs[0].runs[0].picture, (TRichPicture{jpeg, 150, 75, TRichPictureKind::Jpeg, 10, 5, 0}));
    EXPECT_EQ(back.paragraphs[0].runs[1].picture,
              (TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0}));
}

TEST(RichTextWriter, AnEmptyDocumentIsAnRtfDocumentWithNoParagraphs) {
    const std::string rtf = RichTextToRtf(TRichText{});
    TRichText back;
    ASSERT_EQ(ReadRtf(rtf, back), rtfread::kOk) << rtf;
    EXPECT_TRUE(back.paragraphs.empty());
}

}  // namespace
}  // namespace bw
