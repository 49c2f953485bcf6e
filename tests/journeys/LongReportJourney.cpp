// A long report opened in the Report window through File > Open: it comes in steps
// under a progress window and is whole at the end; Escape in that window part way
// stops it, and the window keeps the text it had, saying so; a report taller than the
// window can show is refused with the same assurance, at once or once it is known.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <fstream>

#include "tests/journeys/ReportSteps.h"
#include "tests/support/LongReport.h"

namespace bw::journey {
namespace {

class LongReportJourney : public ReportJourney {
protected:
    std::string Write(const std::string& name, const std::string& rtf) const {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary) << rtf;
        return path;
    }
    // Every text of a window, one a line.
    static QString Texts(QWidget& window) {
        QString texts;
        for (QWidget* w : window.findChildren<QWidget*>()) texts += WidgetText(*w) + "\n";
        return texts;
    }
    bool Settled() { return PendingWindows() == 0 && QApplication::activeModalWidget() == nullptr; }
};

TEST_F(LongReportJourney, ALongReportOpensInStepsUnderAProgressWindowAndIsWhole) {
    constexpr int kParagraphs = 60000;
    const std::string path = Write("long.rtf", test::LongReportRtf(kParagraphs));
    Start();
    ShowReport();
    QString progressTitle;
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
    WhenOpens([&](QWidget& progress) { progressTitle = progress.windowTitle(); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return Settled(); }, 60000));
    EXPECT_EQ(progressTitle.toStdString(), "Open Report Document");
    const QTextDocument& document = *Text().document();
    ASSERT_EQ(document.blockCount(), kParagraphs);
    EXPECT_EQ(document.findBlockByNumber(59000).text(), "59000");
    EXPECT_EQ(document.lastBlock().text(), "a");
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isUndoAvailable());
    // The end of the report is there to be reached and written at.
    Click(*Text().viewport(), QPoint(40, 20));
    Key(Qt::Key_End, Qt::ControlModifier);
    Type("end");
    EXPECT_EQ(document.lastBlock().text(), "aend");
    Keep(Shot(Report(), "long-report-end"), "long-report-end");
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(LongReportJourney, AnOpenStoppedByEscapeOrTooTallToShowLeavesTheReportAsItWas) {
    const std::string longPath = Write("longer.rtf", test::LongReportRtf(200000));
    // 1000-point type: a few thousand lines are taller than any window shows.
    const std::string tallPath = Write("tall.rtf", test::LongReportRtf(9000, 2000));
    // 200-point paragraphs that fit the height only until they wrap, as they do in any
    // window: known to be too tall part way.
    const std::string wrappedPath =
        Write("wrapped.rtf", test::LongReportRtf(8000, 400, "aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa"));
    Start();
    ShowReport();
    Type("kept");
    for (const std::string& path : {longPath, tallPath, wrappedPath}) {
        SCOPED_TRACE(path);
        QString said;
        WhenOpens([&](QWidget& d) { AnswerFileDialog(d, path); });
        // The report is modified: it asks first, and No lets the open go on.
        WhenOpens([&](QWidget& box) { Press(box, "No"); });
        if (path == longPath) WhenOpens([&](QWidget& progress) { QTest::keyClick(&progress, Qt::Key_Escape); });
        if (path == wrappedPath) WhenOpens([](QWidget&) {});
        WhenOpens([&](QWidget& box) {
            said = Texts(box);
            Press(box, "OK");
        });
        Menu({"File", "Open..."});
        ASSERT_TRUE(WaitUntil([this] { return Settled(); }, 60000));
        EXPECT_TRUE(said.contains("nothing is lost")) << said.toStdString();
        EXPECT_TRUE(said.contains(path == longPath ? "was stopped" : "too long for the Report window"))
            << said.toStdString();
        EXPECT_EQ(Text().toPlainText(), "kept");
        EXPECT_TRUE(Text().document()->isModified());
    }
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
