// The printed summary as a user makes it: File > Print Summary... stays disabled until
// the model has a member; on the analysed portal it opens the Print dialog, filled by
// its fields, whose OK shows the summary in the print preview, which prints it into a
// PDF file whose title and headings are read back.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QRegularExpression>

#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/PrintSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

namespace Bar = dlg::PreviewBar;
namespace Ids = dlg::PrintSummary;

using PrintSummaryJourney = PrintingJourney;

TEST_F(PrintSummaryJourney, AModelWithoutMembersCannotPrintItsSummary) {
    Start();
    Menu({"File"});
    QMenu* file = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr;
    ASSERT_NE(file, nullptr) << "Alt+F opens the File menu";
    QAction* summary = nullptr;
    for (QAction* a : file->actions())
        if (a->text().startsWith("Print Su&mmary")) summary = a;
    ASSERT_NE(summary, nullptr) << "the File menu offers Print Summary";
    EXPECT_FALSE(summary->isEnabled());
    Key(*file, Qt::Key_Escape);
}

TEST_F(PrintSummaryJourney, TheAnalysedPortalsSummaryIsPreviewedAndPrinted) {
    Start(Sample("portal.bwd"));
    Analyse();
    bool asked = false;
    WhenOpens([this, &asked](QWidget& dialog) {
        asked = true;
        EXPECT_EQ(dialog.windowTitle(), "Print");
        auto* cases = qobject_cast<QListWidget*>(Control(dialog, Ids::Cases));
        ASSERT_NE(cases, nullptr);
        ASSERT_GE(cases->count(), 1);
        EXPECT_TRUE(cases->item(0)->isSelected()) << "the first case is selected at first";
        EXPECT_TRUE(Control(dialog, Ids::Deflections)->isEnabled()) << "the model has results";
        Press(qobject_cast<QAbstractButton*>(Control(dialog, Ids::ByCase)));
        Tick(Control(dialog, Ids::Dynamics), false);
        Press(dialog, "OK");
    });
    Menu({"File", "Print Summary..."});
    EXPECT_TRUE(asked) << "Print Summary opens the Print dialog";
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr) << "OK shows the summary in the print preview";
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(BarEnabled(Bar::Pages), preview->Pages().pageCount() > 1) << "the summary's pages may stand two side by side";
    Shot(*preview, "print-preview-summary");

    const std::string pdf = File("summary.pdf");
    ASSERT_TRUE(PrintPreviewInto(pdf));
    EXPECT_EQ(ActivePrintPreview(), nullptr) << "Print closes the preview";
    const std::optional<QString> text = test::PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.has_value()) << "pdftotext (poppler-utils) could not read the file";
    EXPECT_TRUE(text->contains("Braceworks Summary")) << text->toStdString();
    // Every section of the report, the portal's loads and, grouped by load case, its
    // results: the case's name ends the result tables' headings.
    for (const char* heading :
         {"Joint Coordinates", "Member Geometry", "Member Types", "Member Sections", "Section Properties", "Total Mass",
          "Joint Restraints and Prescribed Displacements", "There are no springs", "There are no joint loads in",
          "Member Loads", "Analysis Settings", "Joint Displacements", "Joint Reactions", "Sum of Reactions",
          "Member Actions"})
        EXPECT_TRUE(text->contains(heading)) << heading << "\n" << text->toStdString();
    const QString caseName = QString::fromStdString(Document().Model().LoadCases.Case(1).Name);
    EXPECT_TRUE(text->contains(QRegularExpression("Member Actions \\(.+\\) " + QRegularExpression::escape(caseName) + "\n")))
        << text->toStdString();
}

}  // namespace
}  // namespace bw::journey
