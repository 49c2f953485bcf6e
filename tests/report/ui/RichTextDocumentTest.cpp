// Rich text in a QTextDocument: a formatted document saved as RTF and read back into
// another has the same text, character formats, block formats, pictures and tables;
// batches of report output appended at the end and text inserted at a cursor land
// where a user expects them; plain-text reports read and written.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTextDocumentFragment>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"
#include "report/ui/DocumentRtf.h"
#include "report/ui/RichTextDocument.h"
#include "tests/report/rtf/RichTextPrinting.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/report/rtf/TestPng.h"
#include "tests/support/OfficeConverter.h"
#include "tests/support/QtTestApplication.h"

namespace bw {
namespace {

class RichTextDocument : public ::testing::Test, public test::AppFirst {
protected:
    RichTextDocument() {
        for (QTextDocument* d : {&source, &target}) d->setDefaultFont(QFont("DejaVu Sans", 10));
    }
    QTextDocument source, target;
};

// What a user sees of a character's format, from the document's own formats.
std::string Look(const QTextCharFormat& f, const QTextDocument& document) {
    const QFont font = f.font().resolve(document.defaultFont());
    std::string look = font.family().toStdString() + " " + std::to_string(font.pointSizeF());
    if (f.fontWeight() >= QFont::Bold) look += " bold";
    if (f.fontItalic()) look += " italic";
    if (f.fontUnderline()) look += " underline";
    if (f.fontStrikeOut()) look += " strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) look += " super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) look += " sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush)) look += " " + f.foreground().color().name().toStdString();
    if (f.isImageFormat()) {
        const QTextImageFormat image = f.toImageFormat();
        const QImage pixels = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        // The size shown: the image's own when the format gives none.
        const double width = image.width() > 0 ? image.width() : pixels.width();
        const double height = image.height() > 0 ? image.height() : pixels.height();
        look += " image " + std::to_string(width) + "x" + std::to_string(height) + " of " +
                std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) + " pixel0 " +
                pixels.pixelColor(0, 0).name().toStdString();
    }
    return look;
}

std::string Look(const QTextBlock& block) {
    const QTextBlockFormat f = block.blockFormat();
    std::string look = "align " + std::to_string(f.alignment() & Qt::AlignHorizontal_Mask) + " margins " +
                       std::to_string(f.leftMargin()) + "/" + std::to_string(f.rightMargin()) + "/" +
                       std::to_string(f.textIndent()) + "/" + std::to_string(f.topMargin()) + "/" +
                       std::to_string(f.bottomMargin());
    for (const QTextOption::Tab& tab : f.tabPositions())
        look += " tab " + std::to_string(tab.position) + ":" + std::to_string(tab.type);
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) look += " page";
    if (const QTextList* list = block.textList())
        look += " list " + std::to_string(list->format().style()) + " level " + std::to_string(list->format().indent()) +
                " item " + std::to_string(list->itemNumber(block)) + " of " + std::to_string(list->count());
    return look;
}

// Each block of the document: where it stands, its format, and its text in runs of one look.
std::vector<std::string> Describe(const QTextDocument& document) {
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextCursor at(block);
        std::string line;
        if (const QTextTable* table = at.currentTable()) {
            const QTextTableCell cell = table->cellAt(at);
            line = "cell " + std::to_string(cell.row()) + "," + std::to_string(cell.column()) + " ";
        }
        line += Look(block) + ":";
        std::string look;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::string next = Look(fragment.charFormat(), document);
            if (next != look) line += " [" + next + "] ";
            look = next;
            line += fragment.text().toStdString();
        }
        lines.push_back(line);
    }
    return lines;
}

QTextCharFormat Chars(const std::function<void(QTextCharFormat&)>& change) {
    QTextCharFormat f;
    change(f);
    return f;
}

QImage RedImage() {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// A report as a user edits one: every format the save keeps.
void FormattedReport(QTextDocument& document) {
    QTextCursor c(&document);
    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(title);
    c.insertText("Steel Design Report", Chars([](auto& f) {
                     f.setFontFamilies({"Liberation Serif"});
                     f.setFontPointSize(18);
                     f.setFontWeight(QFont::Bold);
                     f.setFontUnderline(true);
                 }));
    QTextBlockFormat indented;
    indented.setLeftMargin(48);
    indented.setTextIndent(-24);
    indented.setTopMargin(8);
    indented.setBottomMargin(4);
    c.insertBlock(indented, QTextCharFormat());
    c.insertText("Plain ");
    c.insertText("bold", Chars([](auto& f) { f.setFontWeight(QFont::Bold); }));
    c.insertText(" italic", Chars([](auto& f) { f.setFontItalic(true); }));
    c.insertText(" struck", Chars([](auto& f) { f.setFontStrikeOut(true); }));
    c.insertText("2", Chars([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
    c.insertText("x", Chars([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }));
    c.insertText(" red", Chars([](auto& f) { f.setForeground(QColor(255, 0, 0)); }));
    c.insertText(" half", Chars([](auto& f) { f.setFontPointSize(10.5); }));
    c.insertText(" mono", Chars([](auto& f) { f.setFontFamilies({"Liberation Mono"}); }));
    c.insertText(QString::fromUtf8(" a\tb") + QChar::LineSeparator +
                 QString::fromUtf8("\xE2\x89\xA4 5 \xE2\x82\xAC {\\}"));
    QTextBlockFormat tabbed;
    tabbed.setAlignment(Qt::AlignRight);
    tabbed.setTabPositions({{100, QTextOption::LeftTab},
                            {200, QTextOption::RightTab},
                            {300, QTextOption::CenterTab},
                            {400, QTextOption::DelimiterTab, u'.'}});
    c.insertBlock(tabbed, QTextCharFormat());
    c.insertText("a\tb\tc\td");
    QTextBlockFormat broken;
    broken.setAlignment(Qt::AlignJustify);
    broken.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(broken, QTextCharFormat());
    c.insertText("after the break");
    // Two lines bulleted as the format bar bullets them, then a line that is not.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText("first bullet");
    c.createList(QTextListFormat::ListDisc);
    c.insertBlock();
    c.insertText("second bullet");
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText("after the bullets");
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    document.addResource(QTextDocument::ImageResource, QUrl("picture"), RedImage());
    QTextImageFormat natural;
    natural.setName("picture");
    c.insertImage(natural);
    QTextImageFormat scaled;
    scaled.setName("picture");
    scaled.setWidth(40);
    scaled.setHeight(20);
    c.insertImage(scaled);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText("members:");
    QTextTableFormat tableFormat;
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 96),
                                           QTextLength(QTextLength::FixedLength, 144),
                                           QTextLength(QTextLength::FixedLength, 48)});
    QTextTable* table = c.insertTable(2, 3, tableFormat);
    const char* texts[2][3] = {{"Member", "Ratio", "OK"}, {"12", "0.87", ""}};
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 3; ++col) {
            QTextCursor cell = table->cellAt(r, col).firstCursorPosition();
            cell.insertText(texts[r][col],
                            Chars([r](auto& f) { f.setFontWeight(r == 0 ? QFont::Bold : QFont::Normal); }));
        }
    QTextCursor two = table->cellAt(1, 2).firstCursorPosition();
    two.insertText("first");
    two.insertBlock();
    two.insertText("second", Chars([](auto& f) { f.setFontItalic(true); }));
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText("end");
}

TEST_F(RichTextDocument, AFormattedReportSavedAsRtfReadsBackTheSame) {
    FormattedReport(source);
    const std::string rtf = RtfOfDocument(source);
    ASSERT_TRUE(rtf.starts_with("{\\rtf")) << rtf;
    ASSERT_EQ(SetRtf(target, rtf), rtfread::kOk);
    const std::vector<std::string> before = Describe(source), after = Describe(target);
    ASSERT_EQ(after.size(), before.size()) << rtf;
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << "block " << i;
    // The table is one, with its columns' widths.
    int tables = 0;
    for (auto it = target.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            ++tables;
            EXPECT_EQ(t->rows(), 2);
            EXPECT_EQ(t->columns(), 3);
            const auto widths = t->format().columnWidthConstraints();
            ASSERT_EQ(widths.size(), 3);
            EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 96));
            EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 144));
            EXPECT_EQ(widths[2], QTextLength(QTextLength::FixedLength, 48));
        }
    EXPECT_EQ(tables, 1);
    // And saving the read document gives the same RTF again.
    EXPECT_EQ(RtfOfDocument(target), rtf);
}

// Whether some `open` in the markup is followed by `text` before the next `close`.
bool Within(const std::string& markup, const std::string& open, const std::string& close, const std::string& text) {
    for (std::size_t at = markup.find(open); at != std::string::npos; at = markup.find(open, at + 1)) {
        const std::size_t end = markup.find(close, at + open.size());
        const std::size_t found = markup.find(text, at + open.size());
        if (found != std::string::npos && found < end) return true;
    }
    return false;
}

// The saved report read by a word processor: its texts, its formats and its table.
TEST_F(RichTextDocument, AWordProcessorReadsTheSavedReport) {
    if (!test::OfficeIsInstalled())
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the report is not read back";
    FormattedReport(source);
    const auto file =
        std::filesystem::temp_directory_path() / ("bw-saved-report-" + std::to_string(::getpid()) + ".rtf");
    {
        const std::string rtf = RtfOfDocument(source);
        std::ofstream(file, std::ios::binary).write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
    }
    const std::string text = test::ConvertWithOffice(file, "txt:Text (encoded):UTF8").value_or("");
    for (const char* line :
         {"Steel Design Report", "Plain bold italic struck2x red half mono a\tb", "\xE2\x89\xA4 5 \xE2\x82\xAC {\\}",
          "a\tb\tc\td", "after the break", "members:", "Member", "Ratio", "0.87", "first", "second", "end",
          "\xE2\x80\xA2 first bullet", "\xE2\x80\xA2 second bullet", "\nafter the bullets"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
    // The formats, as the word processor writes the document out again as HTML.
    const std::string html = test::ConvertWithOffice(file, "html").value_or("");
    const struct {
        const char *open, *close, *text;
    } formats[] = {
        {"<p align=\"center\"", "</p>", "Steel"},
        {"font-size: 18pt", "</font>", "Steel"},
        {"<u>", "</u>", "Steel"},
        {"<b>", "</b>", "bold"},
        {"<i>", "</i>", "italic"},
        {"<strike>", "</strike>", "struck"},
        {"<sup>", "</sup>", "2"},
        {"<sub>", "</sub>", "x"},
        {"<font color=\"#ff0000\">", "</font>", "red"},
        {"margin-left: 0.5in; text-indent: -0.25in", "</p>", "Plain"},
        {"<p align=\"right\"", "</p>", "a\tb\tc\td"},
        {"page-break-before: always", "</p>", "after"},
        {"<table", "</table>", "Ratio"},
        {"<i>", "</i>", "second"},
        {"<li>", "</p>", "first"},
        {"<li>", "</p>", "second"},
    };
    for (const auto& f : formats)
        EXPECT_TRUE(Within(html, f.open, f.close, f.text)) << f.open << " " << f.text << "\n" << html;
    for (const char* size : {"width=\"8\" height=\"4\"", "width=\"40\" height=\"20\""})
        EXPECT_NE(html.find(size), std::string::npos) << size;
    // The word processor's own RTF of the report (its lists in its list table) read back:
    // the bullets are bullets again, not text.
    const std::string resaved = test::ConvertWithOffice(file, "rtf").value_or("");
    ASSERT_EQ(SetRtf(target, resaved), rtfread::kOk) << resaved;
    for (const char* item : {"first bullet", "second bullet"}) {
        const QTextBlock block = target.find(QString::fromUtf8(item)).block();
        ASSERT_NE(block.textList(), nullptr) << item;
        EXPECT_EQ(block.text().toStdString(), item);
    }
    EXPECT_EQ(target.find(QStringLiteral("after the bullets")).block().textList(), nullptr);
    std::filesystem::remove(file);
}

TEST_F(RichTextDocument, ADocumentReadFromRtfGivesItsParagraphsBack) {
    // As a word processor writes one: a table first and last, with no edge for a cell.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}"
        "\\trowd\\cellx1440\\cellx2880\\pard\\intbl\\f0\\fs20\\b Name\\b0\\cell\\qc Value\\cell\\row"
        "\\trowd\\cellx1440\\cellx2880\\pard\\intbl Fy\\cell\\ql 250\\line MPa\\cell\\row"
        "\\pard\\li720\\fi-360\\sb120\\tqr\\tldot\\tx4000 Text\\tab\\cf1 blue\\cf0  \\f1\\fs21 mono\\par"
        "\\pard\\pagebb\\f0\\fs20 next page\\par"
        "\\trowd\\cellx2000\\pard\\intbl\\f0 last\\cell\\row}";
    TRichText read;
    ASSERT_EQ(ReadRtf(rtf, read), rtfread::kOk);
    SetRichText(target, read);
    // Qt counts that paragraph's tab stop from where its first line starts, 360 twips in,
    // so that it is drawn 4000 twips from the margin.
    const QTextBlock tabbed = target.find(QStringLiteral("Text")).block();
    ASSERT_EQ(tabbed.blockFormat().tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(tabbed.blockFormat().tabPositions()[0].position, (4000 - 360) / TwipsPerPixel());
    TRichText back = RichTextOfDocument(target);
    // Qt shows no tab leaders: the stop comes back without its dots.
    for (TRichParagraph& p : read.paragraphs)
        for (TRichTabStop& tab : p.tabs) tab.leader = TRichTabStop::TLeader::None;
    ASSERT_EQ(back.paragraphs.size(), read.paragraphs.size());
    for (std::size_t i = 0; i < read.paragraphs.size(); ++i)
        EXPECT_EQ(back.paragraphs[i], read.paragraphs[i]) << "paragraph " << i;

    // A file the reader refuses leaves the document as it was.
    const QString text = target.toPlainText();
    for (const auto& [bad, code] : {std::pair{"{\\rtf1 {\\b unclosed", rtfread::kTruncated},
                                    std::pair{"MZ\x90", rtfread::kNotRtf}}) {
        EXPECT_EQ(SetRtf(target, bad), code) << bad;
        QTextCursor at(&target);
        EXPECT_EQ(InsertRtf(at, bad), code) << bad;
        EXPECT_EQ(target.toPlainText(), text);
    }
}

// The letters of the "Symbol" font are read as the Greek letters and signs they stand
// for; the face of that name on this system need not hold those characters, so they are
// shown in the document's face, as the report's own output shows them in its own.
TEST_F(RichTextDocument, SymbolFontCharactersAreShownInAFaceThatHoldsThem) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0 M{\\f1 f\\'a3}N\\par}";
    ASSERT_EQ(SetRtf(target, rtf), rtfread::kOk);
    ASSERT_EQ(target.toPlainText(), QString::fromUtf8("M\u03C6\u2264N"));
    for (const int position : {1, 2}) {
        QTextCursor at(&target);
        at.setPosition(position + 1);
        const QFont font = at.charFormat().font().resolve(target.defaultFont());
        const char32_t c = target.characterAt(position).unicode();
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(c))
            << "U+" << std::hex << static_cast<unsigned>(c) << " is not in " << font.family().toStdString();
    }
}

// Pictures of every kind a file holds: an image Qt reads is shown as it is, a metafile
// drawn, or as a grey box of its size when nothing in it is drawable; each comes out of the document with its bytes as they went in,
// also after it was copied within the report, and after a save and an open.
TEST_F(RichTextDocument, PicturesOfEveryKindAreShownAndComeBackAsTheyWent) {
    QByteArray jpegBytes;
    QBuffer buffer(&jpegBytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(RedImage().save(&buffer, "JPEG"));
    const std::string jpeg(jpegBytes.constData(), static_cast<std::size_t>(jpegBytes.size()));
    TRichParagraph p;
    TRichCharFormat face;
    face.face = "DejaVu Sans";
    face.pointSize = 10;
    for (const TRichPicture& picture :
         {TRichPicture{RedPng(), 240, 120}, TRichPicture{jpeg, 120, 60, TRichPictureKind::Jpeg, 8, 4, 0},
          TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0},
          TRichPicture{RedWindowsMetafile(), 1500, 750, TRichPictureKind::Wmf, 2646, 1323, 8}})
        p.runs.push_back({std::string(), face, picture});
    TRichText text;
    text.paragraphs.push_back(p);
    SetRichText(source, text);

    std::vector<QImage> shown;
    for (auto it = source.begin().begin(); !it.atEnd(); ++it)
        shown.push_back(source.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
                            .value<QImage>());
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown[1].size(), QSize(8, 4));
    EXPECT_GT(shown[1].pixelColor(4, 2).red(), 200);
    EXPECT_LT(shown[1].pixelColor(4, 2).green(), 60);
    // The enhanced metafile, which draws nothing, is a box of its shown size, framed and
    // crossed; the Windows metafile is drawn at its shown size.
    const double twips = TwipsPerPixel();
    const QImage& box = shown[2];
    EXPECT_EQ(box.size(), QSize(std::lround(1440 / twips), std::lround(720 / twips)));
    EXPECT_EQ(box.pixelColor(0, box.height() / 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(box.pixelColor(box.width() / 2, box.height() / 4), QColor(0xE8, 0xE8, 0xE8));
    const QImage& drawn = shown[3];
    EXPECT_EQ(drawn.size(), QSize(std::lround(1500 / twips), std::lround(750 / twips)));
    for (const QPoint at : {QPoint(drawn.width() / 2, drawn.height() / 2), QPoint(3, 3)})
        EXPECT_EQ(drawn.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
    ASSERT_EQ(RichTextOfDocument(source).paragraphs, text.paragraphs);

    // Copied through the edit's own rich text, as Copy and Paste move it.
    QTextCursor all(&source);
    all.select(QTextCursor::Document);
    const QString html = all.selection().toHtml();
    QTextCursor end(&source);
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment::fromHtml(html, &source));
    TRichText twice = text;
    for (const TRichRun& run : p.runs) twice.paragraphs[0].runs.push_back(run);
    EXPECT_EQ(RichTextOfDocument(source).paragraphs, twice.paragraphs);

    ASSERT_EQ(SetRtf(target, RtfOfDocument(source)), rtfread::kOk);
    EXPECT_EQ(RichTextOfDocument(target).paragraphs, twice.paragraphs);
}

// The kept pictures as a word processor reads the saved report: each at its shown size.
TEST_F(RichTextDocument, AWordProcessorReadsTheSavedPictures) {
    if (!test::OfficeIsInstalled())
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the pictures are not read back";
    TRichParagraph p;
    for (const TRichPicture& picture :
         {TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0},
          TRichPicture{RedWindowsMetafile(), 1500, 750, TRichPictureKind::Wmf, 2646, 1323, 8}})
        p.runs.push_back({std::string(), TRichCharFormat{}, picture});
    TRichText text;
    text.paragraphs.push_back(p);
    SetRichText(source, text);
    const auto file =
        std::filesystem::temp_directory_path() / ("bw-saved-pictures-" + std::to_string(::getpid()) + ".rtf");
    {
        const std::string rtf = RtfOfDocument(source);
        std::ofstream(file, std::ios::binary).write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
    }
    const std::string html = test::ConvertWithOffice(file, "html").value_or("");
    for (const char* size : {"width=\"96\" height=\"48\"", "width=\"100\" height=\"50\""})
        EXPECT_NE(html.find(size), std::string::npos) << size << "\n" << html;
    std::filesystem::remove(file);
}

// Numbered lists of another program's file, as its list table gives them: the edit shows
// each item's number in its style, counts a new item on, and the saved report keeps the
// lists, which a word processor then numbers as the edit did.
TEST_F(RichTextDocument, NumberedListsAreShownNumberedCountOnWhenEditedAndAreSavedNumbered) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}}"
        "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'03(\\'01);}}\\listid10}"
        "{\\list{\\listlevel\\levelnfc2\\levelstartat3{\\leveltext\\'02\\'00);}}\\listid20}"
        "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid30}}"
        "{\\*\\listoverridetable{\\listoverride\\listid10\\ls1}{\\listoverride\\listid20\\ls2}"
        "{\\listoverride\\listid30\\ls3}}"
        "\\pard\\fi-360\\li720\\ls1{\\listtext 1.\\tab}Dead load\\par"
        "\\pard\\fi-360\\li1440\\ls1\\ilvl1{\\listtext (a)\\tab}roof\\par{\\listtext (b)\\tab}floor\\par"
        "\\pard\\fi-360\\li720\\ls1{\\listtext 2.\\tab}Live load\\par"
        "\\pard\\fi-360\\li1440\\ls1\\ilvl1{\\listtext (a)\\tab}office\\par"
        "\\pard\\fi-360\\li720\\ls2{\\listtext iii)\\tab}Wind\\par"
        "\\pard\\fi-360\\li720\\ls3{\\listtext\\f1\\'b7\\tab}bullet\\par"
        "\\pard after}";
    ASSERT_EQ(SetRtf(target, rtf), rtfread::kOk);
    const auto shown = [](const QTextDocument& document, const char* text) {
        const QTextBlock block = document.find(QString::fromUtf8(text)).block();
        const QTextList* list = block.textList();
        return list ? list->itemText(block).toStdString() : std::string("no list");
    };
    // The level below counts from (a) again after an item above it.
    for (const auto& [text, number] : {std::pair{"Dead load", "1."}, {"roof", "(a)"}, {"floor", "(b)"},
                                       {"Live load", "2."}, {"office", "(a)"}, {"after", "no list"}})
        EXPECT_EQ(shown(target, text), number) << text;
    EXPECT_EQ(target.find(QStringLiteral("Wind")).block().textList()->format().style(), QTextListFormat::ListLowerRoman);
    EXPECT_EQ(target.find(QStringLiteral("bullet")).block().textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(target.toPlainText().toStdString(), "Dead load\nroof\nfloor\nLive load\noffice\nWind\nbullet\nafter");

    // A new item after the second, as Return at its end makes it.
    QTextCursor cursor(target.find(QStringLiteral("Live load")).block());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Snow load"));
    EXPECT_EQ(shown(target, "Snow load"), "3.");
    EXPECT_EQ(shown(target, "office"), "(a)");

    const std::string saved = RtfOfDocument(target);
    TRichText back;
    ASSERT_EQ(ReadRtf(saved, back), rtfread::kOk) << saved;
    using enum TRichNumbering;
    const TRichListItem expected[] = {{Decimal, 1, 0, 1, "", "."},     {LowerLetter, 2, 1, 1, "(", ")"},
                                      {LowerLetter, 2, 1, 1, "(", ")"}, {Decimal, 1, 0, 1, "", "."},
                                      {Decimal, 1, 0, 1, "", "."},     {LowerLetter, 3, 1, 1, "(", ")"},
                                      {LowerRoman, 4, 0, 3, "", ")"},   {Bullet},
                                      {}};
    ASSERT_EQ(back.paragraphs.size(), std::size(expected)) << saved;
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(back.paragraphs[i].list, expected[i]) << "paragraph " << i << "\n" << saved;
    // Read again, the edit shows the same lists.
    ASSERT_EQ(SetRtf(source, saved), rtfread::kOk);
    EXPECT_EQ(Describe(source), Describe(target));
    EXPECT_EQ(RtfOfDocument(source), saved);

    if (!test::OfficeIsInstalled()) GTEST_SKIP() << "soffice (LibreOffice) is not installed: the lists are not read back";
    const auto file = std::filesystem::temp_directory_path() / ("bw-numbered-" + std::to_string(::getpid()) + ".rtf");
    std::ofstream(file, std::ios::binary).write(saved.data(), static_cast<std::streamsize>(saved.size()));
    const std::string text = test::ConvertWithOffice(file, "txt:Text (encoded):UTF8").value_or("");
    std::filesystem::remove(file);
    std::size_t at = 0;
    for (const char* line : {"1.", "Dead load", "(a)", "roof", "(b)", "floor", "2.", "Live load", "3.", "Snow load",
                             "(a)", "office", "iii)", "Wind", "bullet", "after"}) {
        const std::size_t found = text.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " after " << at << " in:\n" << text;
        if (found != std::string::npos) at = found + std::strlen(line);
    }
}

TEST_F(RichTextDocument, BatchesAppendedAtTheEndEachEndTheirParagraphs) {
    QTextCursor c(&target);
    c.insertText("typed by the user\n");
    c.setBlockCharFormat(Chars([](auto& f) { f.setFontItalic(true); }));
    TTextDocumentRtfTarget window(target);

    TRtfWriter writer;
    ASSERT_EQ(writer.Open({"Arial", 9, 0}), 1);
    writer.WriteTitle("Member 12", 1);
    writer.WriteText("", 1);  // a blank line
    writer.WriteText("ratio ", 0);
    writer.WriteBold("0.87", 1);
    ASSERT_EQ(writer.StreamInto(&window), 1);
    EXPECT_EQ(target.toPlainText().toStdString(), "typed by the user\nMember 12\n\nratio 0.87\n");
    // One undo step takes the batch away again.
    target.undo();
    EXPECT_EQ(target.toPlainText().toStdString(), "typed by the user\n");
    target.redo();
    const QTextBlock title = target.findBlockByNumber(1);
    EXPECT_EQ(title.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(title.begin().fragment().charFormat().fontPointSize(), 18);

    // A table in the next batch takes the place of the empty last line; direct text after
    // the batch begins a paragraph of its own in the format the end had.
    TRichText table;
    TRichParagraph cell;
    cell.runs.push_back({"cell", TRichCharFormat{}, std::nullopt});
    cell.cell = {1, 1, 1440};
    table.paragraphs.push_back(cell);
    AppendRichText(target, table);
    QTextCursor end(&target);
    end.movePosition(QTextCursor::End);
    EXPECT_EQ(end.block().text(), "");
    EXPECT_TRUE(end.charFormat().fontItalic());
    const QTextBlock beforeTable = target.findBlockByNumber(3);
    EXPECT_EQ(beforeTable.text(), "ratio 0.87");
    ASSERT_NE(QTextCursor(beforeTable.next()).currentTable(), nullptr);
    end.insertText("after");
    EXPECT_EQ(target.toPlainText().toStdString(), "typed by the user\nMember 12\n\nratio 0.87\ncell\nafter");

    // What the reader refuses changes nothing.
    const QString text = target.toPlainText();
    EXPECT_FALSE(window.AppendRtf("{\\rtf1 {unclosed"));
    EXPECT_FALSE(window.AppendRtf("plain words"));
    EXPECT_EQ(target.toPlainText(), text);
}

// A batch appended after a page break: the page breaks before the paragraph that had the
// break only, not before the batch's paragraphs or the one after them.
TEST_F(RichTextDocument, ABatchAppendedAfterAPageBreakDoesNotBreakThePageAgain) {
    ASSERT_EQ(SetRtf(target, "{\\rtf1 first page\\page next page}"), rtfread::kOk);
    TRichText batch;
    ASSERT_EQ(ReadRtf("{\\rtf1 one\\par two\\par}", batch), rtfread::kOk);
    AppendRichText(target, batch);
    std::vector<std::string> broken;
    for (QTextBlock block = target.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            broken.push_back(block.text().toStdString());
    ASSERT_EQ(broken.size(), 1u) << "the page breaks once";
    EXPECT_EQ(broken[0].rfind("next page", 0), 0u) << broken[0];
    EXPECT_EQ(target.blockCount(), 4) << "next page, one, two and the paragraph after them";
}

TEST_F(RichTextDocument, TextInsertedAtACursorJoinsTheBlocksAroundIt) {
    QTextCursor c(&target);
    c.insertText("abcdef");
    c.setPosition(3);
    TRichText text;
    for (const char* words : {"One", "Two"}) {
        TRichParagraph p;
        p.alignment = TRichAlignment::Right;
        p.runs.push_back({words,
                          TRichCharFormat{"Arial", 10, true, false, false, false, TRichScript::Normal, std::nullopt},
                          std::nullopt});
        text.paragraphs.push_back(p);
    }
    InsertRichText(c, text);
    EXPECT_EQ(target.toPlainText().toStdString(), "abcOne\nTwodef");
    // The cursor's block keeps its format; the new one takes the paragraph's.
    EXPECT_EQ(target.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(target.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(c.position(), QString("abcOne\nTwo").size());
    // A selection is replaced.
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    TRichText word;
    word.paragraphs.push_back({});
    word.paragraphs.back().runs.push_back({"xyz", TRichCharFormat{}, std::nullopt});
    InsertRichText(c, word);
    EXPECT_EQ(target.toPlainText().toStdString(), "xyzOne\nTwodef");
}

TEST_F(RichTextDocument, ATableOfTooManyCellsIsReadAsParagraphs) {
    TRichText text;
    for (int row = 1; row <= 5000; ++row) {
        TRichParagraph p;
        p.cell = {row, row == 1 ? 256 : 1, 0};
        p.runs.push_back({std::to_string(row), TRichCharFormat{}, std::nullopt});
        text.paragraphs.push_back(p);
    }
    SetRichText(target, text);
    for (auto it = target.rootFrame()->begin(); !it.atEnd(); ++it) EXPECT_EQ(it.currentFrame(), nullptr);
    EXPECT_EQ(target.blockCount(), 5000);
    EXPECT_EQ(target.lastBlock().text(), "5000");
}

// A long document goes in a few thousand paragraphs at a time; a table that a step
// reaches goes in whole, and the document ends as one insertion would make it, with
// no undo history, and undo on again.
TEST_F(RichTextDocument, ALongDocumentFilledInStepsIsTheDocumentOneInsertionMakes) {
    TRichText text;
    auto paragraph = [&](const std::string& words, int row = 0, int cell = 0) {
        TRichParagraph p;
        p.cell = {row, cell, row > 0 ? 1440 * cell : 0};
        p.leftIndent = 20 * (static_cast<int>(text.paragraphs.size()) % 7);
        TRichCharFormat format;
        format.bold = text.paragraphs.size() % 3 == 0;
        p.runs.push_back({words, format, std::nullopt});
        text.paragraphs.push_back(p);
    };
    for (int i = 0; i < 4998; ++i) paragraph("line " + std::to_string(i));
    // A table across the first step's end, then more text and a table at the very end.
    for (int row = 1; row <= 3; ++row)
        for (int cell = 1; cell <= 2; ++cell) paragraph("cell " + std::to_string(row * 10 + cell), row, cell);
    for (int i = 0; i < 6000; ++i) paragraph("more " + std::to_string(i));
    paragraph("last cell", 4, 1);

    QTextCursor cursor(&source);
    InsertRichText(cursor, text);

    target.setPlainText(QStringLiteral("what was there"));
    std::vector<std::size_t> done;
    {
        TRichTextFill fill(target, TRichText(text));
        EXPECT_TRUE(target.isEmpty());
        while (fill.Step()) {
            done.push_back(fill.Done());
            EXPECT_FALSE(target.isUndoAvailable());
        }
        EXPECT_EQ(fill.Total(), text.paragraphs.size());
    }
    ASSERT_GE(done.size(), 3u);
    EXPECT_EQ(done.back(), text.paragraphs.size());
    // The first step took the table it reached whole.
    EXPECT_EQ(done.front(), 5004u);
    EXPECT_EQ(Describe(target), Describe(source));
    EXPECT_EQ(RichTextOfDocument(target), RichTextOfDocument(source));
    EXPECT_FALSE(target.isUndoAvailable());
    EXPECT_TRUE(target.isUndoRedoEnabled());
}

// Paragraphs whose type alone is taller than the window shows are known before any goes in.
TEST_F(RichTextDocument, TextTallerThanTheWindowShowsIsKnownBeforeItIsLaidOut) {
    TRichParagraph line;
    line.runs.push_back({"a", TRichCharFormat{}, std::nullopt});
    const double height = EstimatedHeight(line, false);
    // 12 points at 96 pixels per inch, and a line's leading.
    EXPECT_NEAR(height, 19.2, 0.01);
    TRichText text;
    text.paragraphs.assign(static_cast<std::size_t>(kMaxShownHeight / height) - 10, line);
    EXPECT_FALSE(TooTallToShow(text));
    text.paragraphs.resize(text.paragraphs.size() + 20, line);
    EXPECT_TRUE(TooTallToShow(text));
    // A line break within a paragraph is a line; table cells stand side by side and are
    // not counted.
    line.runs[0].text = "a\nb";
    EXPECT_NEAR(EstimatedHeight(line, false), 2 * height, 0.01);
    text.paragraphs.resize(text.paragraphs.size() - 20);
    for (int k = 0; k < 20; ++k) {
        TRichParagraph cell = line;
        cell.cell = {1, k + 1, 0};
        text.paragraphs.push_back(cell);
    }
    EXPECT_FALSE(TooTallToShow(text));
}

TEST_F(RichTextDocument, PlainTextReportsAreReadInTheirEncodingAndWrittenAsUtf8) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"line 1\r\nline 2\rline 3\n", "line 1\nline 2\nline 3\n"},
        {std::string("\xEF\xBB\xBF") + "Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},  // not UTF-8: Windows-1252
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(PlainTextOfBytes(c.bytes).toStdString(), c.text);
    }
    QTextCharFormat courier;
    courier.setFontFamilies({"Liberation Mono"});
    SetPlainText(target, "first\n\n\tsecond \xE2\x89\xA4\n", courier);
    EXPECT_EQ(target.blockCount(), 4);
    EXPECT_EQ(target.lastBlock().charFormat().fontFamilies().toStringList(), QStringList{"Liberation Mono"});
    EXPECT_EQ(target.findBlockByNumber(2).begin().fragment().charFormat().fontFamilies().toStringList(),
              QStringList{"Liberation Mono"});
    EXPECT_EQ(PlainTextBytes(target), "first\n\n\tsecond \xE2\x89\xA4\n");
    // A picture has no text.
    QTextCursor c(&target);
    target.addResource(QTextDocument::ImageResource, QUrl("picture"), RedImage());
    QTextImageFormat image;
    image.setName("picture");
    c.insertImage(image);
    EXPECT_EQ(PlainTextBytes(target), "first\n\n\tsecond \xE2\x89\xA4\n");
}

}  // namespace
}  // namespace bw
