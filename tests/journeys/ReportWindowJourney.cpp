// The Report window as a user meets it: typing into the report, making a word bold by
// its key, saving the report through File > Save As and the file dialog's fields, closing
// it and opening it again from the file; a file the report cannot read refused in its own
// words; and a right click showing the window's own menu.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

#include "shell/ui/Application.h"
#include "tests/journeys/ReportSteps.h"
#include "tests/support/PdfProbe.h"

namespace bw::journey {
namespace {

class ReportWindowJourney : public ReportJourney {
protected:
    bool BoldAt(int position) const {
        QTextCursor cursor(Text().document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontWeight() >= QFont::Bold;
    }
};

TEST_F(ReportWindowJourney, TypedAndBoldedTextIsSavedClosedAndOpenedAgain) {
    Start();
    ShowReport();
    Type("Design notes for the portal");
    // The first word selected by Shift and the arrow keys, then made bold.
    Key(Qt::Key_Home);
    for (int i = 0; i < 6; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_B, Qt::ControlModifier);
    Key(Qt::Key_End);
    ASSERT_EQ(Text().toPlainText(), "Design notes for the portal");
    ASSERT_TRUE(BoldAt(0) && BoldAt(5));
    ASSERT_FALSE(BoldAt(7));

    // A new report is named "Report 1": Save As proposes "Report.rpt".
    const std::string path = File("notes.rpt");
    QString proposed;
    WhenOpens([&](QWidget& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        proposed = name->text();
        AnswerFileDialog(d, path);
    });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(proposed.toStdString(), "Report.rpt");
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream saved(path);
    std::string head(5, '\0');
    saved.read(head.data(), 5);
    EXPECT_EQ(head, "{\\rtf") << "the report is saved as rich text";

    // Close empties the report without a question: it was saved.
    Menu({"File", "Close"});
    Settle();
    EXPECT_EQ(Text().toPlainText(), "");

    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_EQ(Text().toPlainText(), "Design notes for the portal");
    EXPECT_TRUE(BoldAt(0) && BoldAt(5));
    EXPECT_FALSE(BoldAt(7));
    EXPECT_FALSE(Text().document()->isModified());

    // An edit, then Close: the report asks to save its changes, and No leaves the file.
    Click(*Text().viewport(), QPoint(40, 20));
    Key(Qt::Key_End);
    Type(" (draft)");
    QString asked;
    WhenOpens([&](QWidget& box) {
        for (QWidget* w : box.findChildren<QWidget*>()) asked += WidgetText(*w) + "\n";
        Press(box, "No");
    });
    Menu({"File", "Close"});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(asked.contains("Save Changes to Report 'notes.rpt' ?")) << asked.toStdString();
    EXPECT_EQ(Text().toPlainText(), "");
    Quit();
}

// A check writes its log into the Report window as it runs; one started with F7 held
// is built as an RTF document and appended in one piece when it ends, in the RTF
// batch's formats (its headings 12 points, where the window's own output writes 9).
TEST_F(ReportWindowJourney, ACheckWritesItsLogIntoTheReportAndOneRunWithF7IsAppendedAsRichText) {
    AnalysedBracedPortal();
    WhenOpens([this](QWidget& d) { FillCheckDialog(d); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    Settle(100);
    const QString direct = Text().toPlainText();
    EXPECT_TRUE(direct.contains("Steel Design Report")) << direct.left(300).toStdString();
    EXPECT_TRUE(direct.contains("Section: 150UB14.0"));

    Menu({"Window", "1 Frame"});
    QTest::keyPress(&Main(), Qt::Key_F7);
    // The dialog keeps the choices of the first run.
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Design", "Check..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }));
    QTest::keyRelease(&Main(), Qt::Key_F7);
    Settle(100);
    const QString all = Text().toPlainText();
    ASSERT_TRUE(all.startsWith(direct));
    const QString batch = all.mid(direct.size());
    EXPECT_TRUE(batch.contains("Steel Design Report")) << batch.left(300).toStdString();
    EXPECT_TRUE(batch.contains("Section: 150UB14.0"));
    int directHeadings = 0, batchHeadings = 0;
    for (QTextBlock b = Text().document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontPointSize() == 12) ++(b.position() >= direct.size() ? batchHeadings : directHeadings);
    EXPECT_EQ(directHeadings, 0);
    EXPECT_GT(batchHeadings, 0);
    Keep(Picture(Report()), "report-window-check");
}

TEST_F(ReportWindowJourney, AProgramFileIsRefusedAndTheReportKeepsItsText) {
    const std::string program = File("tool.exe");
    std::ofstream(program) << "MZ\x90";
    Start();
    ShowReport();
    Type("kept");
    QString said;
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, program); });
    // The report is modified: the question comes before the file is read.
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    WhenOpens([&](QWidget& box) {
        for (QWidget* w : box.findChildren<QWidget*>()) said += WidgetText(*w) + "\n";
        Press(box, "OK");
    });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(said.contains("Can not load Executable files.")) << said.toStdString();
    EXPECT_EQ(Text().toPlainText(), "kept");
    EXPECT_TRUE(Text().document()->isModified());
    // Quitting asks about the report's changes too.
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(ReportWindowJourney, ARightClickShowsTheReportsMenu) {
    Start();
    ShowReport();
    Type("copy me");
    Key(Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_EQ(Text().textCursor().selectedText(), "copy me");
    ContextMenu(*Text().viewport(), QPoint(30, 10), {"Copy"});
    Settle();
    EXPECT_EQ(QApplication::clipboard()->text(), "copy me");
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

// File > Print Window shows the report's pages in the preview, from which they print:
// a report longer than a page prints on as many pages, its text whole.
TEST_F(ReportWindowJourney, TheReportIsPreviewedAndPrintedOnItsPages) {
    Start();
    ShowReport();
    Type("Report of the portal");
    for (int i = 0; i < 80; ++i) {
        Key(Qt::Key_Return);
        Type(QStringLiteral("Line %1").arg(i + 1));
    }
    Menu({"File", "Print Window..."});
    TPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr) << "Print Window previews the report";
    const int pages = preview->Pages().pageCount();
    EXPECT_GE(pages, 2) << "81 lines of 10-point text run over a page";
    const std::string pdf = File("report.pdf");
    ASSERT_TRUE(PrintPreviewInto(pdf));
    EXPECT_EQ(test::PdfPageCount(QString::fromStdString(pdf)), pages) << "the preview showed the printed pages";
    const std::optional<QString> text = test::PdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.has_value()) << "pdftotext (poppler-utils) could not read the file";
    for (const char* line : {"Report of the portal", "Line 1\n", "Line 40\n", "Line 80\n"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(line))) << line << text->toStdString();
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
