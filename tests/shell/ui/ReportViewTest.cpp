// The report's rich-text view: its direct output, the selection format helpers, the
// change timer, and the Report window's batches through the RTF writer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "graphics/FontTable.h"
#include "report/rtf/RichText.h"
#include "report/rtf/RtfReader.h"
#include "report/ui/DocumentRtf.h"
#include "shell/ui/CalcReportView.h"
#include "report/ui/ReportFormats.h"
#include "shell/ui/ReportView.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using test::AppFirst;

// The format of the character at a position of the text.
QTextCharFormat FormatAt(const QTextEdit& edit, int position) {
    // A cursor reports the format of the character before it, hence the + 1: FormatAt(view, 0)
    // puts the cursor at 1. The position must lie inside the text, and a paragraph break counts as
    // one character.
    QTextCursor cursor(edit.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Weights above Bold count as bold too, so a heavier face does not fail the checks.
bool IsBold(const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }

std::string DefaultFace() { return GetTableFont(FontEntry::Default).logFont.FaceName(); }

class ReportViewTest : public ::testing::Test, protected AppFirst {
protected:
    test::HeadlessPlatform platform;
    TReportView view;
};

TEST_F(ReportViewTest, StartsEmptyIn10PointsOfTheProgramsDefaultFace) {
    EXPECT_TRUE(view.document()->isEmpty());
    EXPECT_FALSE(view.document()->isModified());
    const QTextCharFormat format = view.textCursor().charFormat();
    EXPECT_EQ(format.fontPointSize(), 10);
    EXPECT_EQ(format.fontFamilies().toStringList().value(0).toStdString(), DefaultFace());
    // No brush property at all is expected, which is not the same as a brush set to black.
    EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << "the automatic colour";
}

TEST_F(ReportViewTest, WriteTextAppendsALineFeedOnlyAndFormattedWritesPutTheFormatBack) {
    view.BeginOutput();
    EXPECT_EQ(view.WriteText("a", 1), 1);
    EXPECT_EQ(view.WriteTitle("Title", 1), 1);
    EXPECT_EQ(view.WriteText("b", 0), 1);
    EXPECT_EQ(view.WriteError("bad", 0), 1);
    EXPECT_EQ(view.WriteText("c", 1), 1);
    // Reading the text does not push the gathered output in; EndOutput below does.
    EXPECT_EQ(view.toPlainText(), "") << "gathered until the output ends";
    EXPECT_EQ(view.EndOutput(), 1);
    EXPECT_EQ(view.toPlainText(), "a\nTitle\nb--ERROR--badc\n");
    EXPECT_FALSE(view.toPlainText().contains('\r'));

    // The text is a at 0, a break, Title at 2 to 6, a break, and b at 8. The marker and bad follow
    // at 9 to 20, nine characters and three, and c is at 21.
    const QTextCharFormat a = FormatAt(view, 0), title = FormatAt(view, 2), b = FormatAt(view, 8);
    EXPECT_EQ(a.fontPointSize(), 9) << "BeginOutput's size";
    EXPECT_TRUE(IsBold(title) && title.fontUnderline());
    EXPECT_EQ(title.fontPointSize(), 18);
    EXPECT_FALSE(IsBold(b) || b.fontUnderline());
    EXPECT_EQ(b.fontPointSize(), 9) << "the text after a title is in the format before it";
    for (int i = 9; i < 9 + 12; ++i) EXPECT_TRUE(IsBold(FormatAt(view, i))) << "marker and text bold, at " << i;
    EXPECT_FALSE(IsBold(FormatAt(view, 21))) << "the next text plain again";
}

// A report read from a file that ends in a page break: the log written after it starts
// on the new page and goes on there, a page break before its first line only.
TEST_F(ReportViewTest, OutputAfterAPageBreakBreaksThePageOnce) {
    // The file's last paragraph is left open and carries the page break. The log's first line
    // joins it, and the paragraphs split off from it would inherit the break if it were not taken
    // out.
    ASSERT_EQ(SetRtf(*view.document(), "{\\rtf1 first page\\page next page}"), rtfread::kOk);
    view.BeginOutput();
    // A formatting write, and a bold scope, put back the formats of the paragraph they
    // began in, all but its page break.
    view.WriteTitle("log one", 1);
    // The scope opens in the paragraph after the title, and closes two paragraphs later. Restoring
    // its block format must not bring a break back there.
    view.OpenBoldScope();
    view.WriteText("log two", 1);
    view.WriteText("log three", 1);
    view.CloseBoldScope();
    view.WriteText("log four", 1);
    view.EndOutput();
    int breaks = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            ++breaks;
            // The break belongs to the paragraph read from the file, which now also holds the
            // first log line.
            EXPECT_EQ(block.text().toStdString(), "next pagelog one");
        }
    EXPECT_EQ(breaks, 1);
}

// Each formatting write: its text's effects, size and offset, over 9-point output.
TEST_F(ReportViewTest, EachFormattedWriteSetsOnlyItsOwnAttributes) {
    struct Case {
        const char* name;
        int (TReportView::*write)(const std::string&, int);
        bool bold, italic, underline;
        // Sizes follow from the 9 points of BeginOutput: the scripts take 2 off, giving 7. Their
        // offsets of 4 and -1 points are 80 and -20 twips.
        double points;
        int offsetTwips;
        bool symbol;  // written as codes of the Symbol font
    };
    const Case cases[] = {
        {"title", &TReportView::WriteTitle, true, false, true, 18, 0, false},
        {"heading", &TReportView::WriteHeading, true, false, true, 9, 0, false},
        {"subheading", &TReportView::WriteSubheading, true, false, true, 9, 0, false},
        {"strong", &TReportView::WriteStrongLine, true, false, false, 9, 0, false},
        {"bold", &TReportView::WriteBold, true, false, false, 9, 0, false},
        {"italic", &TReportView::WriteItalic, false, true, false, 9, 0, false},
        {"caution", &TReportView::WriteCaution, true, false, false, 9, 0, false},
        {"superscript", &TReportView::WriteSuperscript, false, false, false, 7, 80, false},
        {"subscript", &TReportView::WriteSubscript, false, false, false, 7, -20, false},
        {"symbol", &TReportView::WriteSymbol, false, false, false, 9, 0, true},
        {"symbol superscript", &TReportView::WriteSymbolSuperscript, false, false, false, 7, 80, true},
        {"symbol subscript", &TReportView::WriteSymbolSubscript, false, false, false, 7, -20, true},
    };
    for (const Case& c : cases) {
        // This empties the text as well, as the exact text expected after the loop shows, so
        // position 0 is this case's own x.
        view.ResetFormats(false);
        view.BeginOutput();
        view.WriteText("x", 0);
        EXPECT_EQ((view.*c.write)("a", 0), 1) << c.name;
        view.WriteText("y", 0);
        view.EndOutput();
        // Counted from the end, because the caution puts its marker before the a: the last
        // character is y and the one before it is a, whatever its length.
        const QTextCharFormat f = FormatAt(view, view.toPlainText().size() - 2);
        EXPECT_EQ(IsBold(f), c.bold) << c.name;
        EXPECT_EQ(f.fontItalic(), c.italic) << c.name;
        EXPECT_EQ(f.fontUnderline(), c.underline) << c.name;
        EXPECT_EQ(f.fontPointSize(), c.points) << c.name;
        EXPECT_EQ(CharOffsetTwips(f), c.offsetTwips) << c.name;
        // Symbol codes too are shown in the text's face, as the characters they stand for.
        EXPECT_EQ(f.fontFamilies(), FormatAt(view, 0).fontFamilies()) << c.name;
        // The y must match the x in every attribute, which shows that the formatted write put back
        // all it changed and not just the attributes in the table.
        const QTextCharFormat after = FormatAt(view, view.toPlainText().size() - 1);
        EXPECT_TRUE(SameCharFormat(after, CharMask::All, FormatAt(view, 0), CharMask::All)) << c.name;
    }
    // The log's ≤, φ, Δ and ∗ among its text, in the text's face on screen and in print.
    view.ResetFormats(false);
    // With no BeginOutput before it, a write goes into the text at once and can be read without an
    // EndOutput.
    view.WriteText("M", 0);
    // These are single-byte Symbol codes, not UTF-8: 0xA3 is ≤, 0x66 is φ, 0x44 is Δ and 0x2A is
    // ∗.
    view.WriteSymbol("\xA3\x66\x44\x2A", 0);
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8("M≤φΔ∗")) << "Symbol codes shown as their characters";
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(FormatAt(view, i).fontFamilies(), FormatAt(view, 0).fontFamilies()) << i;
}

// Paste is offered while the clipboard holds text, and never into a read-only report.
TEST_F(ReportViewTest, PasteFollowsTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_TRUE(view.PasteOffered());
    // The clipboard still holds text here, so the refusal can only come from the read-only state.
    view.setReadOnly(true);
    EXPECT_FALSE(view.PasteOffered());
    view.setReadOnly(false);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(view.PasteOffered());
    QGuiApplication::clipboard()->setText(QStringLiteral("again"));
    EXPECT_TRUE(view.PasteOffered());
}

TEST_F(ReportViewTest, PicturesAndTheReservedOperationAreNotDoneAndChangeNothing) {
    view.BeginOutput();
    view.WriteText("kept", 0);
    view.EndOutput();
    view.BeginOutput();
    // The HTML is taken after BeginOutput, which sets formats of its own, and it shows formats as
    // well as text. A change of format alone would be noticed.
    const QString before = view.toHtml();
    TgmPicture picture;
    EXPECT_EQ(view.InsertPicture(picture), 0);
    EXPECT_EQ(view.ReservedOperation(3), 0);
    EXPECT_EQ(view.toHtml(), before);
    TPrinterSettings page;
    // A braced list is evaluated from left to right, so EndOutput is called last, after the page
    // calls.
    for (int answer : {view.PageBreak(), view.SetPageLayout(page), view.ResetDocument(), view.EndOutput()})
        EXPECT_EQ(answer, 1);
    EXPECT_EQ(view.toPlainText(), "kept");
}

TEST_F(ReportViewTest, IndentAlignmentColourAndFontGoToTheFollowingText) {
    view.BeginOutput();
    EXPECT_EQ(view.Indent(8), 1);
    // Indents add up: 8 and 8 points make 16, which is 320 twips, and the -16 further down brings
    // the next paragraph back to 0.
    EXPECT_EQ(view.Indent(8), 1);
    EXPECT_EQ(view.SetAlignment(1), 1);
    // Each channel has 16 bits and only the high byte counts: 0xFF00 gives FF, 0x8000 gives 80 and
    // 0x00FF gives 00.
    EXPECT_EQ(view.SetTextColour(TColour{0xFF00, 0x8000, 0x00FF, 0}), 1);
    view.WriteText("one", 1);
    // The line feed after one has already opened the second paragraph, so the indent and alignment
    // set now leave the first as it was.
    view.Indent(-16);
    view.SetAlignment(-1);
    TFontSpec font = MakeFontSpec(FontEntry::Default, 12, kFontBold);
    font.logFont.SetFaceName("Serif");
    EXPECT_EQ(view.SetFont(font), 1);
    view.WriteText("two", 0);
    view.EndOutput();
    const QTextBlock first = view.document()->firstBlock(), second = first.next();
    EXPECT_EQ(PixelsToTwips(first.blockFormat().leftMargin()), 320);
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(FormatAt(view, 0).foreground().color(), QColor(0xFF, 0x80, 0x00)) << "the high bytes";
    EXPECT_EQ(PixelsToTwips(second.blockFormat().leftMargin()), 0);
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The text one takes 0 to 2 and the break takes 3, so two starts at 4.
    const QTextCharFormat two = FormatAt(view, 4);
    EXPECT_EQ(two.fontPointSize(), 12);
    EXPECT_TRUE(IsBold(two));
    EXPECT_EQ(two.fontFamilies().toStringList().value(0), "Serif");
}

TEST_F(ReportViewTest, AttributesChangeOnlyWhereTheWholeSelectionSharesThem) {
    view.BeginOutput();
    view.WriteBold("bold", 0);
    view.WriteText("plain", 0);
    view.EndOutput();
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection counts for the view, and for TSelectionFormat,
    // only once it is set back.
    view.setTextCursor(cursor);
    TSelectionFormat selection(view);
    // A mask bit is set only when the whole selection shares the attribute. Here bold is mixed
    // over the nine characters, while all of them are 9 points.
    EXPECT_EQ(selection.CharMaskOfSelection() & CharMask::Bold, 0);
    EXPECT_NE(selection.CharMaskOfSelection() & CharMask::Size, 0);
    selection.SetBold(false);
    EXPECT_TRUE(IsBold(FormatAt(view, 0))) << "a mixed selection keeps its bold";
    // Size is shared, so it changes over the whole selection, including the bold part that refused
    // the change of weight.
    selection.SetSizePoints(14);
    EXPECT_EQ(FormatAt(view, 0).fontPointSize(), 14);
    EXPECT_EQ(FormatAt(view, 8).fontPointSize(), 14);
}

TEST_F(ReportViewTest, OffsetAndSizeFontSpecsAndParagraphComparison) {
    // An empty run is enough to leave the 9-point format at the caret. The offset and size below
    // start from it: 9 - 2 is 7 points or 140 twips, and 4 points up is 80 twips.
    view.BeginOutput();
    view.EndOutput();
    TSelectionFormat selection(view);
    selection.SetOffsetAndSize(4, -2);
    EXPECT_EQ(CharOffsetTwips(selection.GetCharFormat()), 80);
    EXPECT_EQ(CharHeightTwips(selection.GetCharFormat()), 140);

    TFontSpec font = MakeFontSpec(FontEntry::Default, 12, kFontBold);
    font.logFont.SetFaceName("Monospace");
    selection.ApplyFontSpec(font);
    const QTextCharFormat f = selection.GetCharFormat();
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Monospace");
    EXPECT_EQ(f.fontPointSize(), 12);
    EXPECT_TRUE(IsBold(f));

    QTextBlockFormat a, b;
    a.setLeftMargin(TwipsToPixels(400));
    b.setLeftMargin(TwipsToPixels(400));
    a.setAlignment(Qt::AlignLeft);
    b.setAlignment(Qt::AlignRight);
    EXPECT_TRUE(SameParaFormat(a, b)) << "alignment is not compared";
    // The tab stop is the only new difference, since the margins are equal and the alignments
    // already differed when the formats compared as the same.
    b.setTabPositions({QTextOption::Tab(30, QTextOption::LeftTab)});
    EXPECT_FALSE(SameParaFormat(a, b));
}

TEST_F(ReportViewTest, TenEditsWithinASecondGiveOneUpdateASecondAfterTheLast) {
    int updates = 0;
    view.SetDocumentUpdate([&updates] { ++updates; });
    view.show();
    view.setFocus();
    QTest::keyClicks(&view, "abcdefghij");
    EXPECT_TRUE(view.ChangePending());
    // No update may come during the typing; each key has to put the pending one off again.
    EXPECT_EQ(updates, 0);
    QTRY_COMPARE_WITH_TIMEOUT(updates, 1, 5000);
    EXPECT_FALSE(view.ChangePending());
    // Waiting out another full delay shows that no second update was queued by the earlier keys.
    QTest::qWait(TReportView::kChangeDelayMs + 300);
    EXPECT_EQ(updates, 1);
}

TEST_F(ReportViewTest, CtrlBIAndUToggleTheEffectOfTheSelectionAndOutputLeavesTheModifiedFlag) {
    view.BeginOutput();
    // The run is left open on purpose of the check that follows, and the positions used later
    // count log mixed as nine characters. The gathered log must therefore be in the text ahead of
    // what is typed.
    view.WriteText("log", 0);
    EXPECT_FALSE(view.document()->isModified()) << "output is not the user's edit";
    view.show();
    view.setFocus();
    QTest::keyClicks(&view, " mixed");
    EXPECT_TRUE(view.document()->isModified());
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    // Positions 0 to 3 select log only, so the m at 4 shows whether the toggles spread past the
    // selection.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    QTest::keyClick(&view, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(IsBold(FormatAt(view, 0)) && FormatAt(view, 2).fontUnderline());
    EXPECT_FALSE(IsBold(FormatAt(view, 4)));
    // Over bold and plain text together the first press makes it all bold.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_B, Qt::ControlModifier);
    for (int i : {0, 5, 8}) EXPECT_TRUE(IsBold(FormatAt(view, i))) << i;
    // Now that the whole selection is bold, the same key takes bold off everywhere. The checks
    // look at the l of log and at the i and d of mixed.
    QTest::keyClick(&view, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_I, Qt::ControlModifier);
    for (int i : {0, 5, 8}) EXPECT_TRUE(!IsBold(FormatAt(view, i)) && FormatAt(view, i).fontItalic()) << i;
}

TEST_F(ReportViewTest, AViewThatGoesWithAnEditPendingUpdatesTheDocumentFirst) {
    int updates = 0;
    {
        TReportView gone;
        gone.SetDocumentUpdate([&updates] { ++updates; });
        // A write outside a run counts as a change and starts the delay, so the view is destroyed
        // with an update still due. The counter lives outside the block because the destructor
        // calls the callback.
        gone.WriteText("edit", 0);
        ASSERT_TRUE(gone.ChangePending());
    }
    EXPECT_EQ(updates, 1);
}

// The window the F7 batches stream into, as the test sees them.
class RtfRecorder : public TRtfStreamTarget {
public:
    // The answer true reports the batch as taken. Each call is kept as one entry, so the tests can
    // count batches as well as read them.
    bool AppendRtf(const std::string& rtf) override {
        batches.push_back(rtf);
        return true;
    }
    std::vector<std::string> batches;
};

std::string PlainTextOf(const std::string& rtf) {
    TRichText rich;
    // This check is not fatal, so after a failed read the text gathered so far is still returned
    // and appears in the caller's message.
    EXPECT_EQ(ReadRtf(rtf, rich), rtfread::kOk);
    std::string text;
    for (const TRichParagraph& p : rich.paragraphs) {
        for (const TRichRun& run : p.runs) text += run.text;
        text += '\n';
    }
    return text;
}

class CalcReportViewTest : public ::testing::Test, protected AppFirst {
protected:
    CalcReportViewTest() { view.SetRtfTarget(&recorder); }
    test::HeadlessPlatform platform;
    OVReportView view;
    RtfRecorder recorder;
};

TEST_F(CalcReportViewTest, ABatchBegunWithF7GoesToTheRtfWriterAndIsAppendedAtItsEnd) {
    platform.keys.Press(plat::Key::F7);
    EXPECT_EQ(view.BeginOutput(), 1);
    // The key is looked at when the run begins; letting it go before the first write must not
    // close the batch.
    platform.keys.Release(plat::Key::F7);
    ASSERT_TRUE(view.RtfBatchOpen());
    view.WriteTitle("Steel Design Report", 1);
    view.WriteError("section too small", 1);
    view.WriteText("end", 1);
    EXPECT_EQ(view.TextView()->toPlainText(), "") << "nothing shows until the batch ends";
    // Ctrl held at the end writes no file of its own.
    platform.keys.Press(plat::Key::Control);
    EXPECT_EQ(view.EndOutput(), 1);
    EXPECT_FALSE(view.RtfBatchOpen());
    ASSERT_EQ(recorder.batches.size(), 1u);
    const std::string text = PlainTextOf(recorder.batches[0]);
    EXPECT_NE(text.find("Steel Design Report"), std::string::npos) << text;
    // The batch words its error marker differently from the window: Error: here, --ERROR-- in the
    // direct output below.
    EXPECT_NE(text.find("Error: section too small"), std::string::npos) << text;
    EXPECT_NE(text.find("end"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists("c:Test.rtf"));

    // Without F7 the same output goes straight into the window.
    view.BeginOutput();
    EXPECT_FALSE(view.RtfBatchOpen());
    EXPECT_EQ(view.SetPageLayout(TPrinterSettings{}), 1);
    view.WriteError("bad", 1);
    view.EndOutput();
    // Still one batch, so the second run did not also reach the RTF target.
    EXPECT_EQ(recorder.batches.size(), 1u);
    EXPECT_EQ(view.TextView()->toPlainText(), "--ERROR--bad\n");
}

TEST_F(CalcReportViewTest, IsTheReportWindowAndAsksForTheLowerHalfInTheReportLayout) {
    EXPECT_EQ(view.WindowKind(), 7);
    TLayoutPlacement placement;
    ASSERT_TRUE(view.LayoutRect(4, TIntRect{0, 0, 800, 601}, placement));
    EXPECT_EQ(placement.code, kPlaceNormal);
    // Half of 601 is 300 in whole numbers, so the window takes 300 to 601 and the odd pixel falls
    // to the lower half.
    EXPECT_EQ(placement.rect, (TIntRect{0, 300, 800, 601}));
    EXPECT_EQ(view.SettingsSection(), "Settings\\Report Window") << "not a section another window shares";
}

TEST_F(CalcReportViewTest, TheLogsBoldScopeBoldsItsRowsAndPutsThePlainFormatBack) {
    view.BeginOutput();
    TCalcLog log;
    log.SetLogLevel(1);
    log.SetCurrentReportView(&view);
    log.LogCheckRow(aijrow::StrengthF, 0, {}, 1, 120, -1);
    view.WriteText("after", 0);
    view.EndOutput();
    const QString text = view.TextView()->toPlainText();
    // This must hold before the last check, which takes the final character to be the r of after.
    // If the row came last, its bold would be tested instead.
    ASSERT_TRUE(text.endsWith("after")) << text.toStdString();
    EXPECT_TRUE(IsBold(FormatAt(*view.TextView(), 0))) << text.toStdString();
    EXPECT_FALSE(IsBold(FormatAt(*view.TextView(), text.size() - 1)));
}

}  // namespace
}  // namespace bw
