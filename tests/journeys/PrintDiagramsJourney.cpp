// The member diagram pages as a user prints them: on the analysed portal, every member
// selected, File > Print Summary... opens the Print dialog, where Diagrams and a second
// case are clicked; OK shows a page for each member and case in the preview, which prints
// them into a PDF whose headings are read back. Choosing Report the next time prints the
// report again.
#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QPrintPreviewWidget>

#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PrintSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

namespace Bar = dlg::PreviewBar;
namespace Ids = dlg::PrintSummary;

class PrintDiagramsJourney : public PrintingJourney {
protected:
    // The case names as the model holds them.
    QString CaseName(int c) const { return QString::fromStdString(Document().Model().LoadCases.Case(c).Name); }
    int MemberCount() const { return Document().Model().Members.Count(); }

    // Prints what the preview shows into a PDF of that name; its text, page by page.
    std::vector<QString> PrintPreviewed(const std::string& name) {
        const std::string pdf = File(name);
        PrintToFileWhenAsked(pdf);
        PressBar(Bar::Print);
        EXPECT_TRUE(WaitUntil([&] { return QFile::exists(QString::fromStdString(pdf)); }));
        std::vector<QString> pages;
        const int count = test::PdfPageCount(QString::fromStdString(pdf)).value_or(0);
        for (int page = 1; page <= count; ++page)
            pages.push_back(test::PdfText(QString::fromStdString(pdf), page, page).value_or(QString()));
        return pages;
    }
};

TEST_F(PrintDiagramsJourney, DiagramsOfEverySelectedMemberAndCaseArePreviewedAndPrinted) {
    Start(Sample("portal.bwd"));
    Analyse();
    Menu({"Window", "1 Frame"});
    Menu({"Edit", "Select", "All"});
    ASSERT_EQ(MemberCount(), 3);

    bool asked = false;
    WhenOpens([this, &asked](QWidget& dialog) {
        asked = true;
        auto* diagrams = qobject_cast<QAbstractButton*>(Control(dialog, Ids::Diagrams));
        ASSERT_NE(diagrams, nullptr);
        ASSERT_TRUE(diagrams->isEnabled()) << "the model is analysed and has members selected";
        Press(diagrams);
        EXPECT_TRUE(Control(dialog, Ids::FirstDiagram)->isEnabled()) << "Diagrams offers its kinds";
        auto* cases = qobject_cast<QListWidget*>(Control(dialog, Ids::Cases));
        ASSERT_NE(cases, nullptr);
        ASSERT_EQ(cases->count(), 2);
        // The first case is selected at first; the second joins it.
        ChooseInList(*cases, CaseName(2));
        EXPECT_TRUE(cases->item(0)->isSelected() && cases->item(1)->isSelected());
        Press(dialog, "OK");
    });
    Menu({"File", "Print Summary..."});
    EXPECT_TRUE(asked) << "Print Summary opens the Print dialog";
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr) << "OK shows the diagram pages in the print preview";
    EXPECT_EQ(preview->Pages().pageCount(), 3 * 2) << "a page for each member and case";
    EXPECT_FALSE(BarEnabled(Bar::Pages)) << "a page of diagrams is shown on its own";
    Shot(*preview, "print-preview-diagrams");

    const std::vector<QString> pages = PrintPreviewed("diagrams.pdf");
    ASSERT_EQ(pages.size(), 6u) << "pdfinfo (poppler-utils) could not read the file";
    EXPECT_TRUE(pages.front().contains("Braceworks Diagrams")) << pages.front().toStdString();
    // Member by member, and within a member case by case.
    for (int m = 1; m <= 3; ++m)
        for (int c = 1; c <= 2; ++c) {
            const QString& text = pages[static_cast<size_t>(2 * (m - 1) + c - 1)];
            EXPECT_TRUE(text.contains(QString("Member %1 Case: %2").arg(m).arg(CaseName(c)))) << text.toStdString();
            EXPECT_TRUE(text.contains("Mz' (kN-m)")) << text.toStdString();
        }

    // The next summary starts from Diagrams; Report chosen again prints the report.
    WhenOpens([this](QWidget& dialog) {
        auto* diagrams = qobject_cast<QAbstractButton*>(Control(dialog, Ids::Diagrams));
        ASSERT_NE(diagrams, nullptr);
        EXPECT_TRUE(diagrams->isChecked()) << "the choice stays for the run";
        Press(qobject_cast<QAbstractButton*>(Control(dialog, Ids::Report)));
        EXPECT_FALSE(Control(dialog, Ids::FirstDiagram)->isEnabled());
        Press(dialog, "OK");
    });
    Menu({"File", "Print Summary..."});
    ASSERT_NE(Preview(), nullptr);
    const std::vector<QString> report = PrintPreviewed("report.pdf");
    ASSERT_FALSE(report.empty());
    for (const QString& text : report) EXPECT_FALSE(text.contains("Member 1 Case:")) << text.toStdString();
    EXPECT_TRUE(report.front().contains("Braceworks Summary")) << report.front().toStdString();
}

}  // namespace
}  // namespace bw::journey
