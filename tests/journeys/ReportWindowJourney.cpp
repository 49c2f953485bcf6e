// The Report window as a user meets it: typing into the report, making a word bold by
// its key, saving the report through File > Save As and the file dialog's fields, closing
// it and opening it again from the file; a file the report cannot read refused in its own
// words; and a right click showing the window's own menu.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

#include "shell/ui/Application.h"
#include "shell/ui/CalcReportView.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

constexpr int kReportWindow = 7;

class ReportWindowJourney : public Journey {
protected:
    OVReportView& Report() const { return dynamic_cast<OVReportView&>(View(kReportWindow)); }
    QTextEdit& Text() const { return *Report().TextView(); }
    // Brings the Report window up by its Window menu item and clicks into its text.
    void ShowReport() {
        Menu({"Window", "7 Report"});
        Settle();
        Click(*Text().viewport(), QPoint(40, 20));
    }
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
    ContextMenu(*Text().viewport(), QPoint(30, 10), {"Select All"});
    EXPECT_EQ(Text().textCursor().selectedText(), "copy me");
    ContextMenu(*Text().viewport(), QPoint(30, 10), {"Copy"});
    Settle();
    EXPECT_EQ(QApplication::clipboard()->text(), "copy me");
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
