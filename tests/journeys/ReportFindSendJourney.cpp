// The report as a user edits, keeps and sends it: two lines bulleted with the format bar
// stay bulleted through Save As, Close and Open; Edit > Find... and F3 walk through a
// word's matches to the end, where the program says the search is finished; Edit >
// Replace... replaces them all and one Undo takes that back; a click in the text while a
// format-bar box has the focus only brings the focus back; a file dropped on the text
// opens in the report; File > Send... hands a copy to the mail program, or says that none
// could be started.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTextBlock>
#include <QTextList>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/Application.h"
#include "shell/ui/FormatBar.h"
#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

constexpr const char* kFinished = "Braceworks has finished searching the document.";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReportFindSendJourney : public ReportJourney {
protected:
    TFormatBar& Bar() const { return *App().FormatBar(); }
    bool Bulleted(int block) const { return Text().document()->findBlockByNumber(block).textList() != nullptr; }
    QString Selected() const { return Text().textCursor().selectedText(); }
    // The text of the next message box, answered with OK.
    void ExpectMessage(QString& said) {
        WhenOpens([this, &said](QWidget& box) {
            if (auto* message = qobject_cast<QMessageBox*>(&box)) said = message->text();
            Press(box, "OK");
        });
    }
    // A stand-in mail command first on the PATH: it writes its arguments, one a line, and
    // the attachment's first bytes, then exits with `status` after `complaint` on its
    // error output.
    void StandInMailProgram(int status, const std::string& complaint) {
        const std::string bin = File("bin");
        std::filesystem::create_directories(bin);
        const std::string script = bin + "/xdg-email";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << File("mail-arguments") << "'\n"
                              << "head -c 5 \"$2\" > '" << File("mail-attachment") << "'\n"
                              << "printf '%s' '" << complaint << "' >&2\n"
                              << "exit " << status << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        UsePath(bin + ":" + SavedPath().toStdString());
    }
    void UsePath(const std::string& path) {
        SavedPath();
        qputenv("PATH", QByteArray::fromStdString(path));
    }
    const QByteArray& SavedPath() {
        if (savedPath_.isNull()) savedPath_ = qgetenv("PATH");
        return savedPath_;
    }
    void TearDown() override {
        if (!savedPath_.isNull()) qputenv("PATH", savedPath_);
    }

private:
    QByteArray savedPath_;
};

TEST_F(ReportFindSendJourney, BulletsAreKeptAndWordsAreFoundAndReplacedInOneUndoStep) {
    Start();
    ShowReport();
    Type("Steel beam check");
    Key(Qt::Key_Return);
    Type("steel column check");
    Key(Qt::Key_Return);
    Type("Notes on steel and steelwork");
    // The first two lines selected by the keyboard and bulleted by the format bar.
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Press(qobject_cast<QAbstractButton*>(Bar().Button(cmd::FormatBullets)));
    ASSERT_TRUE(Bulleted(0) && Bulleted(1));
    ASSERT_FALSE(Bulleted(2));
    Keep(Picture(Report()), "report-bullets");

    const std::string path = File("checks.rtf");
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_NE(FileText(path).find("\\pnlvlblt"), std::string::npos) << "the bullets are in the file";
    Menu({"File", "Close"});
    Settle();
    ASSERT_EQ(Text().toPlainText(), "");
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_EQ(Text().toPlainText(), "Steel beam check\nsteel column check\nNotes on steel and steelwork");
    EXPECT_TRUE(Bulleted(0) && Bulleted(1)) << "the bullets came back from the file";
    EXPECT_FALSE(Bulleted(2));
    EXPECT_EQ(Text().document()->findBlockByNumber(0).textList(), Text().document()->findBlockByNumber(1).textList())
        << "the two lines are one list";

    // Find... from the start: each Find Next selects the next "steel", in any case.
    Click(*Text().viewport(), QPoint(40, 20));
    Key(Qt::Key_Home, Qt::ControlModifier);
    QStringList found;
    WhenOpens([&](QWidget& d) {
        Fill(*Control(d, dlg::FindText::What), "steel");
        Press(d, "Find Next");
        found << Selected() + "@" + QString::number(Text().textCursor().selectionStart());
        Press(d, "Find Next");
        found << Selected() + "@" + QString::number(Text().textCursor().selectionStart());
        Press(d, "Cancel");
    });
    Menu({"Edit", "Find..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(found, (QStringList{"Steel@0", "steel@17"}));
    // F3 goes on after the dialog: "steel", then the "steel" of "steelwork", then the end.
    Key(Qt::Key_F3);
    EXPECT_EQ(Text().textCursor().selectionStart(), 45);
    Key(Qt::Key_F3);
    EXPECT_EQ(Text().textCursor().selectionStart(), 55);
    QString said;
    ExpectMessage(said);
    Key(Qt::Key_F3);
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(said, kFinished);

    // Replace All of the whole word in its case: "Steel" and "steelwork" stay.
    const QString before = Text().toPlainText();
    WhenOpens([&](QWidget& d) {
        Fill(*Control(d, dlg::ReplaceText::What), "steel");
        Fill(*Control(d, dlg::ReplaceText::With), "iron");
        SetCheck(d, dlg::ReplaceText::WholeWord, true);
        SetCheck(d, dlg::ReplaceText::MatchCase, true);
        Press(d, "Replace All");
        Press(d, "Cancel");
    });
    Menu({"Edit", "Replace..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(Text().toPlainText(), "Steel beam check\niron column check\nNotes on iron and steelwork");
    Menu({"Edit", "Undo"});
    Settle();
    EXPECT_EQ(Text().toPlainText(), before) << "one Undo takes every replacement back";
    EXPECT_TRUE(Bulleted(0) && Bulleted(1));
    EXPECT_FALSE(Text().document()->isModified()) << "back to the text as saved";
    Quit();
}

// A click into the text that takes the focus from the format bar's size box moves no
// caret; the next click does.
TEST_F(ReportFindSendJourney, AClickBackFromTheFormatBarOnlyGivesTheTextTheFocus) {
    Start();
    ShowReport();
    Type("Steel frame notes");
    const int end = Text().textCursor().position();
    Click(*Bar().SizeBox().lineEdit(), Bar().SizeBox().lineEdit()->rect().center());
    ASSERT_FALSE(Text().hasFocus());
    Click(*Text().viewport(), QPoint(20, 12));
    EXPECT_TRUE(Text().hasFocus());
    EXPECT_EQ(Text().textCursor().position(), end) << "the click was eaten";
    EXPECT_FALSE(Text().textCursor().hasSelection());
    Click(*Text().viewport(), QPoint(20, 12));
    EXPECT_LT(Text().textCursor().position(), end) << "a click in the text moves the caret";
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

// A file dropped on the report's text opens in the report (the unsaved text is asked
// about first); the drop is the window system's drop events on the text.
TEST_F(ReportFindSendJourney, AFileDroppedOnTheTextOpensInTheReport) {
    const std::string dropped = File("dropped.rtf");
    std::ofstream(dropped) << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dropped report\\par}";
    Start();
    ShowReport();
    Type("typed");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    QWidget& target = *Text().viewport();
    const QPoint at(30, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    QApplication::sendEvent(&target, &drop);
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    ASSERT_TRUE(WaitUntil([this] { return Text().toPlainText() == "Dropped report"; }))
        << Text().toPlainText().toStdString();
    Quit();
}

// File > Send... saves a copy named after the report's title and hands it to the mail
// program as one argument; a mail program that fails, or none, is said so.
TEST_F(ReportFindSendJourney, SendHandsACopyToTheMailProgramOrSaysWhyNot) {
    Start();
    ShowReport();
    Type("Report to mail");
    StandInMailProgram(0, "");
    Menu({"File", "Send..."});
    Settle();
    std::istringstream arguments(FileText(File("mail-arguments")));
    std::string flag, attachment, extra;
    std::getline(arguments, flag);
    std::getline(arguments, attachment);
    EXPECT_EQ(flag, "--attach");
    EXPECT_EQ(std::filesystem::path(attachment).filename(), "Report 1.rpt") << "the title, with the type's extension";
    EXPECT_FALSE(std::getline(arguments, extra)) << "two arguments: " << extra;
    EXPECT_EQ(FileText(File("mail-attachment")), "{\\rtf") << "the copy is the report, as rich text";
    // Each copy has a folder of its own under the temporary folder.
    std::filesystem::remove_all(std::filesystem::path(attachment).parent_path());

    // A title of the user's own goes over as it is: a name a shell would read otherwise.
    const std::string odd = File("it's $(quote) `b`.rtf");
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, odd); });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Menu({"File", "Send..."});
    Settle();
    std::istringstream again(FileText(File("mail-arguments")));
    std::getline(again, flag);
    std::getline(again, attachment);
    EXPECT_EQ(std::filesystem::path(attachment).filename(), "it's $(quote) `b`.rtf");
    std::filesystem::remove_all(std::filesystem::path(attachment).parent_path());

    QString said;
    StandInMailProgram(3, "no mail client");
    ExpectMessage(said);
    Menu({"File", "Send..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(said, "No mail program could be started to send the report: no mail client");
    std::istringstream failed(FileText(File("mail-arguments")));
    std::getline(failed, flag);
    std::getline(failed, attachment);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(attachment).parent_path()))
        << "a copy no mail program took is removed";

    UsePath(File("nowhere"));
    ExpectMessage(said);
    Menu({"File", "Send..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(said.startsWith("No mail program could be started to send the report: ")) << said.toStdString();
    Quit();
}

}  // namespace
}  // namespace bw::journey
