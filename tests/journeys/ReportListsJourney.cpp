// Another program's numbered lists in the Report window as a user meets them: the file
// opened by File > Open shows its items numbered, a new item typed after one with Return
// counts on, and File > Save As keeps the lists numbered in the saved report.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <fstream>

#include "report/rtf/RtfReader.h"
#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

constexpr const char* kLoadsList =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}}"
    "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'03(\\'01);}}\\listid7}}"
    "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
    "\\pard\\fi-360\\li720\\ls1{\\listtext 1.\\tab}Dead load\\par"
    "\\pard\\fi-360\\li1440\\ls1\\ilvl1{\\listtext (a)\\tab}roof\\par{\\listtext (b)\\tab}floor\\par"
    "\\pard\\fi-360\\li720\\ls1{\\listtext 2.\\tab}Live load\\par"
    "\\pard Combinations follow.}";

class ReportListsJourney : public ReportJourney {
protected:
    // The number the report shows before the paragraph that holds `text`.
    std::string NumberOf(const char* text) const {
        const QTextBlock block = Text().document()->find(QString::fromUtf8(text)).block();
        const QTextList* list = block.textList();
        return list ? list->itemText(block).toStdString() : std::string("no number");
    }
};

TEST_F(ReportListsJourney, ANumberedListOpenedFromAFileCountsOnWhenEditedAndIsSavedNumbered) {
    const std::string path = File("loads.rtf");
    std::ofstream(path, std::ios::binary) << kLoadsList;
    Start();
    ShowReport();
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    ASSERT_EQ(Text().toPlainText().toStdString(), "Dead load\nroof\nfloor\nLive load\nCombinations follow.")
        << "the numbers are the list's, not the text's";
    for (const auto& [text, number] :
         {std::pair{"Dead load", "1."}, {"roof", "(a)"}, {"floor", "(b)"}, {"Live load", "2."},
          {"Combinations", "no number"}})
        EXPECT_EQ(NumberOf(text), number) << text;

    // Return at the end of the second item makes the third.
    Click(*Text().viewport(), QPoint(40, 20));
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    Type("Wind load");
    Settle();
    EXPECT_EQ(NumberOf("Wind load"), "3.");

    const std::string bytes = SaveReportAs(File("loads.rpt"));
    TRichText back;
    ASSERT_EQ(ReadRtf(bytes, back), rtfread::kOk);
    ASSERT_EQ(back.paragraphs.size(), 6u) << bytes;
    const TRichListItem decimal{TRichNumbering::Decimal, 1, 0, 1, "", "."};
    for (const std::size_t i : {0u, 3u, 4u}) EXPECT_EQ(back.paragraphs[i].list, decimal) << "paragraph " << i;
    for (const std::size_t i : {1u, 2u}) EXPECT_EQ(back.paragraphs[i].list.numbering, TRichNumbering::LowerLetter);
    EXPECT_FALSE(back.paragraphs[5].list.IsItem());
    // A reader without lists shows the numbers from their stand-in texts.
    EXPECT_NE(bytes.find("{\\listtext\\pard\\plain 3.\\tab}"), std::string::npos) << bytes;
    Quit();
}

}  // namespace
}  // namespace bw::journey
