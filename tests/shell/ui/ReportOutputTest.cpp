// The Report window's output gathered and put in in steps: the document it makes is the
// one that writing each call straight into the text made, and a log past the tallest text
// the window lays out stops with a line that says so.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "graphics/FontTable.h"
#include "report/LogRecording.h"
#include "report/SymbolFont.h"
#include "report/ui/ReportFormats.h"
#include "report/ui/RichTextDocument.h"
#include "resources/StringIds.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/ReportView.h"
#include "tests/support/DesignCheckFixture.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// The reference: each call of the log an edit of the text at the edit's caret, with the
// selection-format helpers, as the Report window wrote before its output was gathered.
class TPerCallView final : public TCalcReportView, public TReportSink {
public:
    // Bases are built in the order they are listed, so this reference reaches TCalcReportView
    // before the TReportSink part and edit_ exist. The base constructor may keep it but must not
    // call through it.
    explicit TPerCallView(QTextEdit& edit) : TCalcReportView(static_cast<TReportSink&>(*this)), edit_(edit) {}

    int BeginOutput() override {
        // Moving the caret to the end without keeping the anchor also drops the user's selection,
        // so the formats set below touch no text already there, only what is written next.
        QTextCursor cursor = edit_.textCursor();
        cursor.movePosition(QTextCursor::End);
        edit_.setTextCursor(cursor);
        TSelectionFormat selection(edit_);
        selection.SetEffects(0);
        selection.SetSizePoints(9);
        selection.ApplyProgramFont(FontEntry::Default);
        selection.SetAlignment(0);
        return 1;
    }
    int EndOutput() override { return 1; }
    int ResetDocument() override { return 1; }
    int PageBreak() override { return 1; }
    int SetPageLayout(const TPrinterSettings&) override { return 1; }
    int Indent(int points) override {
        TSelectionFormat selection(edit_);
        QTextBlockFormat format = selection.GetParaFormat();
        // The indent is relative and is added up in twips, 20 to the point: from 0, Indent(8)
        // gives 160 twips and Indent(-8) takes it back to 0.
        format.setLeftMargin(TwipsToPixels(PixelsToTwips(format.leftMargin()) + points * 20));
        selection.SetParaFormat(format);
        return 1;
    }
    int SetAlignment(int alignment) override {
        TSelectionFormat(edit_).SetAlignment(alignment);
        return 1;
    }
    int InsertPicture(const TgmPicture&) override { return 0; }
    int ReservedOperation(int) override { return 0; }
    int SetFont(const TFontSpec& font) override {
        TSelectionFormat(edit_).ApplyFontSpec(font);
        return 1;
    }
    int SetTextColour(const TColour& colour) override {
        TSelectionFormat(edit_).SetColour(colour);
        return 1;
    }
    int WriteText(const std::string& text, int endLine) override {
        QTextCursor cursor = edit_.textCursor();
        // Both formats are read before the cursor moves, because a moved cursor takes its format
        // from the text it lands beside. A format set at the caret but not yet used would be lost.
        const QTextCharFormat format = cursor.charFormat();
        const QTextBlockFormat block = cursor.blockFormat();
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::End);
        cursor.setBlockFormat(block);
        cursor.insertText(QString::fromStdString(text), format);
        // The line feed goes in as a new paragraph, which takes over the block format of the one
        // it ends. Indent and alignment therefore carry on until a call changes them.
        if (endLine) cursor.insertText(QStringLiteral("\n"), format);
        // With nothing selected this sets only the format for the next insertion. Handing the
        // cursor back to the edit leaves that format at the caret, where the next call reads it.
        cursor.setCharFormat(format);
        edit_.setTextCursor(cursor);
        return 1;
    }
    int WriteTitle(const std::string& t, int e) override { return Formatted(t, e, 5, 18, 0, 0, false); }
    int WriteHeading(const std::string& t, int e) override { return Formatted(t, e, 5, 9, 0, 0, false); }
    int WriteSubheading(const std::string& t, int e) override { return Formatted(t, e, 5, 9, 0, 0, false); }
    int WriteStrongLine(const std::string& t, int e) override { return Formatted(t, e, 1, 9, 0, 0, false); }
    int WriteBold(const std::string& t, int e) override { return Formatted(t, e, 1, 0, 0, 0, false); }
    int WriteItalic(const std::string& t, int e) override { return Formatted(t, e, 2, 0, 0, 0, false); }
    int WriteError(const std::string& t, int e) override {
        // Marker and text are joined first, so both go in as one bold write and the format is
        // restored once.
        return WriteBold(GetStrMenuText(texts::ReportTexts::ErrorMarker) + t, e);
    }
    int WriteCaution(const std::string& t, int e) override {
        return WriteBold(GetStrMenuText(texts::ReportTexts::CautionMarker) + t, e);
    }
    // An effects value of -1 leaves bold, italic and underline as they are. Over 9-point text the
    // offset of 4 and change of -2 give 7 points raised by 80 twips.
    int WriteSuperscript(const std::string& t, int e) override { return Formatted(t, e, -1, 0, 4, -2, false); }
    int WriteSubscript(const std::string& t, int e) override { return Formatted(t, e, -1, 0, -1, -2, false); }
    int WriteSymbol(const std::string& t, int e) override { return Formatted(t, e, -1, 0, 0, 0, true); }
    int WriteSymbolSuperscript(const std::string& t, int e) override { return Formatted(t, e, -1, 0, 4, -2, true); }
    int WriteSymbolSubscript(const std::string& t, int e) override { return Formatted(t, e, -1, 0, -1, -2, true); }

protected:
    void OpenBoldScope() override {
        // The scope is taken before bold is set, so that it holds the format to go back to. Scopes
        // stack, and each close restores the one opened last; a close without an open would read
        // an empty vector.
        bold_.emplace_back(edit_);
        TSelectionFormat(edit_).SetBold(true);
    }
    void CloseBoldScope() override {
        bold_.back().Restore();
        bold_.pop_back();
    }

private:
    // Sentinels mean leave alone: effects below 0, points of 0, and offset and delta both 0. The
    // scope opens before the first change and is restored only after WriteText, which itself
    // leaves the changed format at the caret.
    int Formatted(const std::string& text, int endLine, int effects, int points, int offset, int delta, bool symbol) {
        TFormatScope scope(edit_);
        TSelectionFormat selection(edit_);
        if (effects >= 0) selection.SetEffects(effects);
        if (points > 0) selection.SetSizePoints(points);
        if (offset != 0 || delta != 0) selection.SetOffsetAndSize(offset, delta);
        WriteText(symbol ? SymbolTextToUtf8(text) : text, endLine);
        scope.Restore();
        return 1;
    }

    QTextEdit& edit_;
    std::vector<TFormatScope> bold_;
};

// Block by block: the text, the block's own and its character format, and each fragment's
// text and format; then the caret's place and format, where typing goes on.
void ExpectSameDocument(const QTextEdit& expected, const QTextEdit& actual) {
    const QTextDocument& a = *expected.document();
    const QTextDocument& b = *actual.document();
    // A failed ASSERT returns from this helper only, and the calling test goes on. It is fatal
    // here because pairing blocks of documents of different length would only add misleading
    // failures.
    ASSERT_EQ(a.blockCount(), b.blockCount());
    int n = 0;
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid() && y.isValid(); x = x.next(), y = y.next(), ++n) {
        ASSERT_EQ(x.text(), y.text()) << "block " << n;
        EXPECT_EQ(x.blockFormat(), y.blockFormat()) << "block " << n << ": " << x.text().toStdString();
        EXPECT_EQ(x.charFormat(), y.charFormat()) << "block " << n << ": " << x.text().toStdString();
        QTextBlock::iterator i = x.begin(), j = y.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            EXPECT_EQ(i.fragment().text(), j.fragment().text()) << "block " << n;
            EXPECT_EQ(i.fragment().charFormat(), j.fragment().charFormat())
                << "block " << n << ": " << i.fragment().text().toStdString();
        }
        // The fragment loop stops at the shorter block, so this is what catches a block that has
        // further fragments after the ones that matched.
        EXPECT_TRUE(i.atEnd() && j.atEnd()) << "block " << n << " has as many fragments";
    }
    EXPECT_EQ(expected.textCursor().position(), actual.textCursor().position());
    EXPECT_EQ(expected.textCursor().charFormat(), actual.textCursor().charFormat());
}

class ReportOutputTest : protected test::AppFirst, public test::DesignCheckFixture {
protected:
    ReportOutputTest() {
        InitUnits();
        // Both views start from the same font. ExpectSameDocument compares whole formats, so a
        // different start would fail the tests even with the same calls played.
        reference.SetReportFont(MakeFontSpec(FontEntry::Default, 11, 0));
        window.TakeReportFont(MakeFontSpec(FontEntry::Default, 11, 0));
    }
    ~ReportOutputTest() override { InitUnits(); }

    // A 6 m 310UB40.4 checked under the code with the log at its Detailed level, into
    // the recording; the member fails under the moment given.
    void CheckInto(int code, double moment) {
        BuildModel(code);
        Record()->SteelGrade = code == DesignCode::AS4100 ? 102 : 1;
        // (1 << 19) - 2 is 524286: bits 1 to 18 set and bit 0 clear.
        settings.Kinds = (1u << 19) - 2;
        log.SetCurrentReportView(&recorder);
        log.SetLogLevel(2);
        results.endActions[0] = 200e3;
        results.endActions[6] = -200e3;
        SetMajorMoment(moment);
        log.LogBeginOutput();
        int failed = 0;
        // The answer 1 is expected whether or not the member passes, and failed is not looked at
        // here. A test that cares looks for the failure in the text.
        ASSERT_EQ(Check(failed), 1);
        log.LogEndOutput();
    }
    // The recording played both ways.
    void PlayBothWays() {
        // The per-call view plays from a copy of its own, so the two plays do not run from one
        // recording object.
        TLogRecording copy = recorder.Recording();
        copy.PlayInto(perCall);
        recorder.Recording().PlayInto(window);
    }

    test::HeadlessPlatform platform;
    TReportView reference;
    // This writes into reference, which must be declared before it. The comparisons are therefore
    // made on reference, not on perCall.
    TPerCallView perCall{reference};
    OVReportView window;
    TRecordingReportView recorder;
};

TEST_F(ReportOutputTest, ADetailedCheckMakesTheDocumentTheCallsOneByOneMade) {
    // Text the user wrote stays before the log, which goes on in its own formats.
    for (QTextEdit* edit : {static_cast<QTextEdit*>(&reference), static_cast<QTextEdit*>(window.TextView())})
        edit->insertPlainText(QStringLiteral("typed first"));
    // The three checks are added to one recording and played together at the end, so the documents
    // also show how one run follows another.
    CheckInto(DesignCode::AS4100, 60e3);
    CheckInto(DesignCode::AS4100, 600e3);
    CheckInto(DesignCode::AIJ, 600e3);
    // A run's indents, alignment, colour, font and scripts, and a line left open that the
    // next run goes on.
    TCalcReportView& r = recorder;
    r.Sink().BeginOutput();
    r.Sink().Indent(8);
    r.Sink().SetAlignment(1);
    r.Sink().WriteTitle("Title", 1);
    r.Sink().SetTextColour(TColour{0xFF00, 0x8000, 0, 0});
    r.Sink().WriteText("M", 0);
    // Code 0x66 is φ in the Symbol font, so this line reads M, a subscript φ and a raised 2, with
    // the two scripts side by side in different formats.
    r.Sink().WriteSymbolSubscript("\x66", 0);
    r.Sink().WriteSuperscript("2", 1);
    // An empty line has no fragments, so only its block and character formats can differ between
    // the two documents.
    r.Sink().WriteText("", 1);
    r.Sink().Indent(-8);
    r.Sink().SetFont(MakeFontSpec(FontEntry::Default, 12, kFontBold));
    // The line stays open, and the next run's BeginOutput sets its own formats at the end of it.
    // One paragraph then holds the bold caution and the plain \" and on\".
    r.Sink().WriteCaution("open", 0);
    r.Sink().EndOutput();
    r.Sink().BeginOutput();
    r.Sink().WriteText(" and on", 1);
    r.Sink().EndOutput();
    PlayBothWays();

    const QString text = window.TextView()->toPlainText();
    ASSERT_TRUE(text.startsWith("typed first")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(GetStrMenuText(texts::ReportTexts::Failed))));
    // Without a lower bound, two documents that were both nearly empty would pass the comparison.
    EXPECT_GT(window.TextView()->document()->blockCount(), 40);
    ExpectSameDocument(reference, *window.TextView());
}

TEST_F(ReportOutputTest, ALongRunGoesInInStepsAsItGoesAndMakesTheSameDocument) {
    // The odd 17 lines keep the run from being a whole number of steps, so a remainder is left for
    // EndOutput to put in.
    const int lines = 3 * static_cast<int>(TReportOutput::kStepParagraphs) + 17;
    const auto write = [lines](TReportSink& sink, int from, int to) {
        for (int i = from; i < to; ++i) {
            // Row 0 indents by 8, row 1000 takes it back, row 2000 indents again, so paragraph
            // formats change at places unrelated to the steps.
            if (i % 1000 == 0) sink.Indent(i % 2000 == 0 ? 8 : -8);
            // Strong rows always end their line, while the last plain row does not. The block
            // count equals lines only while the last row, 3 * kStepParagraphs + 16, is not a
            // multiple of 7.
            if (i % 7 == 0)
                sink.WriteStrongLine("row " + std::to_string(i), 1);
            else
                sink.WriteText("row " + std::to_string(i), i + 1 < lines);
        }
    };
    // The reference run needs no EndOutput, since each of its calls has already edited the text.
    perCall.Sink().BeginOutput();
    write(perCall.Sink(), 0, lines);
    window.BeginOutput();
    write(window, 0, lines / 2);
    // Half the run is about one and a half steps, so at least one step must show by now while the
    // later rows are still held back.
    const int shown = window.TextView()->document()->blockCount();
    EXPECT_GT(shown, static_cast<int>(TReportOutput::kStepParagraphs)) << "steps go in while the run goes on";
    EXPECT_LT(shown, lines / 2);
    write(window, lines / 2, lines);
    window.EndOutput();
    EXPECT_EQ(window.TextView()->document()->blockCount(), lines);
    ExpectSameDocument(reference, *window.TextView());
}

// Past the tallest text the window shows, the rest of the run is left out with one line
// that says so; the run's calls still answer, and the next run says so again.
TEST_F(ReportOutputTest, OutputPastTheTallestTextShownStopsWithALineThatSaysSo) {
    TReportView& text = *window.TextView();
    // The limit is room for a hundred lines at 9 points, the size BeginOutput sets; each run tries
    // to write 300.
    text.SetOutputHeightLimit(100 * EstimatedLineHeight(9));
    const QString cut = QString::fromStdString(GetStrMenuText(texts::ReportTexts::LogCutShort));
    for (int run = 0; run < 2; ++run) {
        text.BeginOutput();
        for (int i = 0; i < 300; ++i) EXPECT_EQ(text.WriteText("line " + std::to_string(i), 1), 1);
        EXPECT_EQ(text.EndOutput(), 1);
        const QString shown = text.toPlainText();
        // The line from the first run stays in the text, so the second run makes it two. One run
        // must not repeat it for every line it drops.
        EXPECT_EQ(shown.count(cut), run + 1) << shown.toStdString();
        EXPECT_FALSE(shown.contains("line 150"));
        EXPECT_LE(text.document()->blockCount(), 101 + run);
    }
    const QString shown = text.toPlainText();
    EXPECT_TRUE(shown.startsWith("line 0\nline 1\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("line 90\n"));
    EXPECT_FALSE(text.document()->isModified());
}

}  // namespace
}  // namespace bw
