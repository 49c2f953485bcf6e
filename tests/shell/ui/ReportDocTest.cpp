// The report document: its files saved as RTF and read back with their formats, the
// name Save As proposes, a failed save that leaves the file it would replace, the files
// the open chain hands it, and the question before its changes are discarded.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/HeadlessFileDialogs.h"
#include "resources/CommandIds.h"
#include "report/ReportEditor.h"
#include "document/DocTemplate.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/ReportDoc.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so this alone
// does not tell a missing file from an empty one.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file on
// return. Existing contents are replaced.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A cursor reports the format of the character before it, so the one at `position` is read from
// position + 1. Qt wants a document that can be changed, hence the cast, but nothing is written.
QTextCharFormat FormatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Works on the one report document made by the template, with a view attached and an empty report
// opened. Bases are built before members, so AppFirst comes before the view, which is a widget.
// The file dialogs and recent files are headless: a test queues the answers first and looks at the
// requests afterwards.
class ReportDocTest : public ::testing::Test, protected test::AppFirst {
protected:
    ReportDocTest() {
        // The cast holds because the template's factory below makes nothing but TReportDoc. The
        // fixture keeps a plain pointer and does not delete it.
        doc = static_cast<TReportDoc*>(templ.CreateNewDocument());
        doc->AttachView(&view);
        EXPECT_TRUE(doc->OpenReportFile(nullptr));
    }
    QTextEdit& Text() { return *view.TextView(); }
    std::string Shown() { return Text().toPlainText().toStdString(); }
    // Enters text as a user would, which marks the report as changed. Text written through the
    // view between BeginOutput and EndOutput does not, so tests that need a changed report call
    // this.
    void Type(const std::string& text) {
        Text().moveCursor(QTextCursor::End);
        Text().insertPlainText(QString::fromStdString(text));
    }

    test::HeadlessPlatform platform;
    plat::HeadlessFileDialogs dialogs;
    plat::ScopedService<plat::FileDialogs> dialogsScope{dialogs};
    plat::HeadlessRecentFiles recent;
    plat::ScopedService<plat::RecentFiles> recentScope{recent};
    test::TempDir dir;
    TReportEditor editor;
    // The factory refers to the template itself and to the editor. It runs only when a document is
    // made, in the constructor's body, when all members exist.
    TDocTemplate templ{128, [this] { return std::make_unique<TReportDoc>(editor, templ); }, [] { return true; }};
    OVReportView view;
    TReportDoc* doc = nullptr;
};

TEST_F(ReportDocTest, SaveAsProposesTheTitlesReportNameAndTheFileReadsBackWithItsFormats) {
    EXPECT_EQ(doc->GetTitle(), "Report 1");
    view.BeginOutput();
    view.WriteTitle("Steel Design Report", 1);
    view.WriteItalic("italic", 0);
    view.SetTextColour(TColour{0xFF00, 0, 0, 0});
    view.WriteBold(" red bold", 1);
    view.WriteText("plain", 0);
    view.EndOutput();
    Type(" typed");
    ASSERT_TRUE(doc->GetModifiedFlag());

    const std::string path = dir.File("checks.rpt");
    dialogs.QueueChoice(path);
    bool cancelled = false;
    ASSERT_EQ(doc->SaveDocument(true, cancelled), 1);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].initialName, "Report.rpt");
    EXPECT_EQ(dialogs.Requests()[0].defaultExtension, "rpt");
    EXPECT_EQ(dialogs.Requests()[0].title, "Save Report Document");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the file begins with these characters.
    EXPECT_EQ(FileText(path).rfind("{\\rtf", 0), 0u);
    EXPECT_FALSE(doc->GetModifiedFlag());
    EXPECT_EQ(doc->GetTitle(), "checks.rpt");
    EXPECT_EQ(doc->CurrentType(), 0);

    const std::string text = Shown();
    std::vector<QTextCharFormat> formats;
    // The formats are copied before the document is emptied. The text is plain ASCII, so its bytes
    // and the document's positions run in step.
    for (int i = 0; i < static_cast<int>(text.size()); ++i) formats.push_back(FormatAt(*Text().document(), i));

    // Emptied first, so that the text and formats compared below can have come only from the file.
    doc->NewDocument();
    EXPECT_EQ(Shown(), "");
    ASSERT_TRUE(doc->OpenReportFile(&path));
    EXPECT_EQ(Shown(), text);
    EXPECT_EQ(doc->CurrentType(), 3) << "read as the rich text it holds";
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        // A line break is a paragraph boundary in the document and not a formatted character, so
        // it is passed over.
        if (text[static_cast<std::size_t>(i)] == '\n') continue;
        const QTextCharFormat f = FormatAt(*Text().document(), i);
        const QTextCharFormat& g = formats[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, g.fontWeight() >= QFont::Bold) << "at " << i;
        EXPECT_EQ(f.fontItalic(), g.fontItalic()) << "at " << i;
        EXPECT_EQ(f.fontUnderline(), g.fontUnderline()) << "at " << i;
        EXPECT_EQ(f.fontPointSize(), g.fontPointSize()) << "at " << i;
        EXPECT_EQ(f.foreground().color(), g.foreground().color()) << "at " << i;
    }
    EXPECT_EQ(FormatAt(*Text().document(), 0).fontPointSize(), 18);
    // The title takes positions 0 to 18, the break 19, "italic" 20 to 25 and " red bold" starts at
    // 26, so 28 is the "e" of "red". Its 16-bit red of 0xFF00 comes back as 255.
    EXPECT_EQ(FormatAt(*Text().document(), 28).foreground().color(), QColor(255, 0, 0));
}

// A save that fails part way (the file size limit reached) says so and leaves the file it
// was to replace as it was, with no file of its own left behind.
TEST_F(ReportDocTest, AFailedSaveLeavesTheFileItWouldReplace) {
    const std::string path = dir.File("old.rpt");
    // 40 bytes fit under the limit of 64 set below, while the fifty lines of the report go far
    // beyond it.
    const std::string old(40, 'o');
    WriteFile(path, old);
    view.BeginOutput();
    for (int i = 0; i < 50; ++i) view.WriteText("a line of the report that is longer than the limit", 1);
    view.EndOutput();
    // Output alone leaves the report unmodified; this makes the flag true, so that the check after
    // the failed save means something.
    Type("!");
    dialogs.QueueChoice(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges can raise that again but
    // not the hard one.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool cancelled = false;
    const int result = doc->SaveDocument(true, cancelled);
    // The limit holds for the whole process, so it is lifted before any check can return early or
    // write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(FileText(path), old);
    ASSERT_FALSE(platform.ShownTexts().empty());
    EXPECT_NE(platform.ShownTexts().back().find(path), std::string::npos) << platform.ShownTexts().back();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no partial file left";
    EXPECT_TRUE(doc->GetModifiedFlag());
    EXPECT_NE(doc->GetPathName(), path);
}

// A report file that is not ours to replace (held by another writer, or read-only) is
// refused as the model file is, and the temporary of a save that was killed is swept.
TEST_F(ReportDocTest, ASaveRefusesAFileNotOursAndSweepsAKilledSavesTemporary) {
    const std::string path = dir.File("held.rpt");
    WriteFile(path, "held");
    // The name carries the number of a process that has ended, which is how a leftover can be told
    // from the temporary of a save still running.
    const std::string killed = dir.File(".held.rpt." + std::to_string(test::EndedProcess()) + "-1.tmp");
    WriteFile(killed, "part of a save that was killed");
    Type("new text");
    {
        // flock belongs to the open file and not to the process, so a lock taken here stands in
        // the way of a save in the same process too. Closing the descriptor at the end of the
        // block releases it.
        const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        dialogs.QueueChoice(path);
        bool cancelled = false;
        EXPECT_EQ(doc->SaveDocument(true, cancelled), 0);
        ::close(holder);
    }
    EXPECT_EQ(FileText(path), "held");
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_NE(platform.ShownTexts()[0].find(path), std::string::npos) << platform.ShownTexts()[0];

    // The file is made read-only and the folder writable for everybody, so the file's own mode is
    // the only thing that can stop the save, even for another user.
    const std::string readOnly = dir.File("read-only.rpt");
    WriteFile(readOnly, "kept");
    ::chmod(readOnly.c_str(), 0444);
    ::chmod(dir.path().c_str(), 0777);
    // Permissions do not stop the superuser: the save then runs as nobody, in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child works on copies, so its queued choice and its message do not reach the parent. It
    // expects two texts because the refusal above was copied along, and leaves by _exit so that no
    // destructor removes the folder the parent still uses.
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(9);
        dialogs.QueueChoice(readOnly);
        bool cancelled = false;
        // The results are combined as bits: 3 would mean that the file was saved and that no
        // message named it.
        int failed = doc->SaveDocument(true, cancelled) == 0 ? 0 : 1;
        if (platform.ShownTexts().size() != 2 || platform.ShownTexts()[1].find(readOnly) == std::string::npos) failed |= 2;
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 saved, 2 no message naming the file, 9 could not become nobody";
    EXPECT_EQ(FileText(readOnly), "kept");

    // With the lock gone the same path is accepted, and this save also removes the leftover of the
    // ended process.
    dialogs.QueueChoice(path);
    bool cancelled = false;
    EXPECT_EQ(doc->SaveDocument(true, cancelled), 1);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "the two reports only";
}

// The last of the open chain: what it takes, what it leaves to others, and what the
// window then shows (not only its answer, which says nothing of an open that failed).
TEST_F(ReportDocTest, TheOpenChainHandsOverRichTextAndProgramsButNotPlainText) {
    struct Case {
        const char* name;
        std::string bytes;
        TOpenAnswer answer;
        std::string shown;
        std::string message;
    };
    // "kept" in the fourth column means that the report on show was left alone. An empty .rtf
    // opens as an empty report, a .doc holding rich text is accepted, and a group that is never
    // closed fails without touching the report.
    const Case cases[] = {
        {"notes.txt", "plain notes", TOpenAnswer::NotMine, "kept", ""},
        {"empty.rtf", "", TOpenAnswer::Opened, "", ""},
        {"report.rtf", "{\\rtf1\\ansi {\\b Bold} text\\par}", TOpenAnswer::Opened, "Bold text", ""},
        {"report.doc", "{\\rtf1 word}", TOpenAnswer::Opened, "word", ""},
        {"tool.exe", "MZ\x90\x00", TOpenAnswer::Failed, "kept", "Can not load Executable files."},
        {"broken.rpt", "{\\rtf1 {\\b never closed", TOpenAnswer::Failed, "kept", "broken.rpt"},
    };
    for (const Case& c : cases) {
        doc->NewDocument();
        // Written as output and not typed, so the report counts as unmodified and no question
        // about saving gets among the messages.
        view.BeginOutput();
        view.WriteText("kept", 0);
        view.EndOutput();
        // Clears the texts of the case before, so that the count below is for this file alone.
        platform.boxes.Clear();
        const std::string path = dir.File(c.name);
        WriteFile(path, c.bytes);
        EXPECT_EQ(doc->OpenIfNative(path), c.answer) << c.name;
        EXPECT_EQ(Shown(), c.shown) << c.name;
        if (c.message.empty()) {
            EXPECT_TRUE(platform.ShownTexts().empty()) << c.name;
        } else {
            ASSERT_EQ(platform.ShownTexts().size(), 1u) << c.name;
            EXPECT_NE(platform.ShownTexts()[0].find(c.message), std::string::npos) << platform.ShownTexts()[0];
        }
    }
    // A file that does not exist is passed on and not reported as a failure, although its
    // extension is one the report takes.
    EXPECT_EQ(doc->OpenIfNative(dir.File("missing.rtf")), TOpenAnswer::NotMine);
    EXPECT_EQ(doc->OpenIfNative(""), TOpenAnswer::NotMine);
}

TEST_F(ReportDocTest, DiscardingChangesAsksFirstAndCancelKeepsThem) {
    Type("draft");
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    // True says that the command was handled, not that the report was emptied; the text still
    // shown proves the cancel.
    EXPECT_TRUE(doc->OnCommand(cmd::FileNew));
    ASSERT_EQ(platform.ShownTexts().size(), 1u);
    EXPECT_EQ(platform.ShownTexts()[0], "Save Changes to Report 'Report 1' ?");
    EXPECT_EQ(Shown(), "draft");

    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_TRUE(doc->OnCommand(cmd::FileClose));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(doc->GetTitle(), "Report 1") << "the one document, made once";

    // An unmodified report is emptied without a question.
    view.BeginOutput();
    view.WriteText("log only", 1);
    view.EndOutput();
    EXPECT_EQ(Shown(), "log only\n");
    EXPECT_FALSE(doc->GetModifiedFlag());
    EXPECT_TRUE(doc->OnCommand(cmd::FileNew));
    // The count runs over the whole test: two questions were asked above, so 2 here means that no
    // third one appeared.
    EXPECT_EQ(platform.ShownTexts().size(), 2u);
    EXPECT_EQ(Shown(), "");
}

TEST_F(ReportDocTest, APlainTextFileIsReadAsTextAndSavedBackAsText) {
    const std::string path = dir.File("notes.txt");
    WriteFile(path, "line one\nline two");
    dialogs.QueueChoice(path);
    EXPECT_EQ(doc->OpenDocument(), 1);
    EXPECT_EQ(doc->CurrentType(), 4);
    EXPECT_EQ(Shown(), "line one\nline two");
    EXPECT_EQ(dialogs.Requests().back().title, "Open Report Document");
    EXPECT_NE(dialogs.Requests().back().filter.find("Text Documents (*.txt)"), std::string::npos);
    Type(" more");
    bool cancelled = false;
    // Without the request for a name the save goes to the file that was opened, so no choice is
    // queued for the dialog.
    ASSERT_EQ(doc->SaveDocument(false, cancelled), 1);
    EXPECT_EQ(FileText(path), "line one\nline two more");
    // The file holds plain text still, and so does the next save.
    Type(" again");
    // A second save shows that the first did not turn the report into rich text: the file gets the
    // bare words, with no RTF header.
    ASSERT_EQ(doc->SaveDocument(false, cancelled), 1);
    EXPECT_EQ(FileText(path), "line one\nline two more again");
    EXPECT_EQ(doc->CurrentType(), 4);
}

}  // namespace
}  // namespace bw
