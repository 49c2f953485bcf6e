// The paragraph format of the report's selection as the Paragraph and Tabs dialogs take
// and give it: what the selected paragraphs share, and a format applied to each of them
// changing only what its mask names, as the saved rich text shows.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "report/ui/DocumentRtf.h"
#include "report/ui/RichTextDocument.h"
#include "report/ui/ReportFormats.h"
#include "shell/ui/ReportView.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

class ReportParagraphFormat : public ::testing::Test, protected test::AppFirst {
protected:
    // Three paragraphs: the first two indented alike but for their start, the third plain.
    ReportParagraphFormat() {
        view.setPlainText("one\ntwo\nthree");
        SetBlock(0, 1440, -360, 720, Qt::AlignHCenter, {{720, QTextOption::RightTab}});
        SetBlock(1, 2880, -360, 720, Qt::AlignHCenter, {{720, QTextOption::RightTab}});
    }
    // Tab positions in twips from the margin, as the report has them.
    void SetBlock(int n, int leftTwips, int firstTwips, int rightTwips, Qt::Alignment align,
                  QList<QTextOption::Tab> tabs) {
        for (QTextOption::Tab& tab : tabs) tab.position = QtTabPosition(int(tab.position), leftTwips + firstTwips);
        QTextCursor cursor(view.document()->findBlockByNumber(n));
        QTextBlockFormat format = cursor.blockFormat();
        format.setLeftMargin(TwipsToPixels(leftTwips));
        format.setTextIndent(TwipsToPixels(firstTwips));
        format.setRightMargin(TwipsToPixels(rightTwips));
        format.setAlignment(align);
        format.setTabPositions(tabs);
        cursor.setBlockFormat(format);
    }
    // Selects from the start of paragraph `first` into paragraph `last`.
    void Select(int first, int last) {
        QTextCursor cursor(view.document()->findBlockByNumber(first));
        cursor.setPosition(view.document()->findBlockByNumber(last).position() + 1, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
    }
    QTextBlockFormat Block(int n) const { return view.document()->findBlockByNumber(n).blockFormat(); }

    test::HeadlessPlatform platform;
    TReportView view;
};

TEST_F(ReportParagraphFormat, TheSelectionSharesWhatEachOfItsParagraphsHas) {
    Select(0, 0);
    TParaFormat one = TSelectionFormat(view).GetSharedParaFormat();
    EXPECT_EQ(one.mask, paramask::kStartIndent | paramask::kOffset | paramask::kRightIndent | paramask::kAlignment |
                            paramask::kTabStops);
    // Its other lines at 1 inch, its first line a quarter inch further out.
    EXPECT_EQ(one.startIndent, 1080);
    EXPECT_EQ(one.offset, 360);
    EXPECT_EQ(one.rightIndent, 720);
    EXPECT_EQ(one.alignment, paraalign::kCentre);
    EXPECT_EQ(one.tabs, (std::vector<int>{720}));

    Select(0, 1);
    const TParaFormat two = TSelectionFormat(view).GetSharedParaFormat();
    EXPECT_EQ(two.mask, paramask::kOffset | paramask::kRightIndent | paramask::kAlignment | paramask::kTabStops);

    Select(0, 2);
    const TParaFormat all = TSelectionFormat(view).GetSharedParaFormat();
    EXPECT_EQ(all.mask, 0u) << "the plain third paragraph shares nothing with the others";
}

TEST_F(ReportParagraphFormat, AFormatChangesOnlyWhatItsMaskNamesInEachParagraph) {
    Select(0, 1);
    // A first line typed over paragraphs of different left indents: each keeps its left
    // indent, the one the Paragraph dialog showed empty, and only its first line moves.
    TParaFormat offsetOnly;
    offsetOnly.mask = paramask::kOffset;
    offsetOnly.offset = -720;
    TSelectionFormat(view).ApplyParaFormat(offsetOnly);
    EXPECT_EQ(PixelsToTwips(Block(0).textIndent()), 720);
    EXPECT_EQ(PixelsToTwips(Block(1).textIndent()), 720);
    EXPECT_EQ(PixelsToTwips(Block(0).leftMargin()), 1440);
    EXPECT_EQ(PixelsToTwips(Block(1).leftMargin()), 2880);
    EXPECT_EQ(Block(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(Block(2).textIndent(), 0) << "the paragraph outside the selection";

    // The tab stops alone: the one left in place keeps its kind, the new one is a left tab.
    TParaFormat tabs;
    tabs.mask = paramask::kTabStops;
    tabs.tabs = {720, 1440};
    TSelectionFormat(view).ApplyParaFormat(tabs);
    for (int n : {0, 1}) {
        const QList<QTextOption::Tab> stops = Block(n).tabPositions();
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0].type, QTextOption::RightTab);
        EXPECT_EQ(TabFromMargin(stops[1].position, PixelsToTwips(Block(n).leftMargin() + Block(n).textIndent())), 1440);
        EXPECT_EQ(stops[1].type, QTextOption::LeftTab);
        EXPECT_EQ(PixelsToTwips(Block(n).rightMargin()), 720);
    }

    // Start indent, offset and alignment together; the saved text has them in twips.
    TParaFormat whole;
    whole.mask = paramask::kStartIndent | paramask::kOffset | paramask::kAlignment;
    whole.startIndent = 1440;
    whole.offset = 0;
    whole.alignment = paraalign::kRight;
    Select(2, 2);
    TSelectionFormat(view).ApplyParaFormat(whole);
    const std::string rtf = RtfOfDocument(*view.document());
    const std::size_t three = rtf.find("three");
    ASSERT_NE(three, std::string::npos);
    const std::string lastParagraph = rtf.substr(rtf.rfind("\\pard", three));
    EXPECT_NE(lastParagraph.find("\\li1440"), std::string::npos) << lastParagraph;
    EXPECT_NE(lastParagraph.find("\\qr"), std::string::npos) << lastParagraph;
}

TEST_F(ReportParagraphFormat, OneApplyIsOneUndoStep) {
    Select(0, 1);
    TParaFormat right;
    right.mask = paramask::kRightIndent;
    right.rightIndent = 0;
    TSelectionFormat(view).ApplyParaFormat(right);
    ASSERT_EQ(Block(1).rightMargin(), 0);
    view.undo();
    EXPECT_EQ(PixelsToTwips(Block(0).rightMargin()), 720);
    EXPECT_EQ(PixelsToTwips(Block(1).rightMargin()), 720);
}

}  // namespace
}  // namespace bw
