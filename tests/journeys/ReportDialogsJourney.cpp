// The Report window's paragraph dialogs and its date and time as a user reaches them:
// Edit > Paragraph by its accelerators indents the caret's paragraph, Tabs from the
// window's right-button menu sets tab stops (by Return on the field, by Set and by OK
// alone), and Date and Time puts the text double-clicked in its list in place of the
// selection. The right-button menu's Font strikes the selection out and Bullet Style makes
// its paragraph a list item.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTextBlock>

#include "report/ReportEditor.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/Application.h"
#include "report/ui/ReportFormats.h"
#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

class ReportDialogsJourney : public ReportJourney {
protected:
    // The paragraph's indents and tab stops in twips.
    int LeftTwips(int block) const { return PixelsToTwips(Text().document()->findBlockByNumber(block).blockFormat().leftMargin()); }
    int FirstLineTwips(int block) const {
        return PixelsToTwips(Text().document()->findBlockByNumber(block).blockFormat().textIndent());
    }
    std::vector<int> TabsTwips(int block) const {
        std::vector<int> tabs;
        for (const QTextOption::Tab& tab : Text().document()->findBlockByNumber(block).blockFormat().tabPositions())
            tabs.push_back(PixelsToTwips(tab.position));
        return tabs;
    }
    // The caret into the paragraph.
    void ClickInto(int block) {
        const QTextBlock b = Text().document()->findBlockByNumber(block);
        QTextCursor cursor(b);
        const QRect at = Text().cursorRect(cursor);
        Click(*Text().viewport(), at.center() + QPoint(4, 0));
    }
};

TEST_F(ReportDialogsJourney, ParagraphTabsAndDateAndTimeChangeTheReportsText) {
    Start();
    // A length is kept as two decimals of the user's unit show it: an inch typed in a
    // report in centimetres is 2.54 cm, 1443 twips.
    const bool inches = App().ReportEditor().Units() == units::kInches;
    const int oneInch = inches ? 1440 : 1443;
    const QString oneInchShown = inches ? QStringLiteral("1\"") : QStringLiteral("2.54 cm");
    ShowReport();
    Type("Loads on the portal");
    Key(Qt::Key_Return);
    Type("Dead\tLive");
    ClickInto(0);

    // Edit > Paragraph: the left indent typed in inches, the first line left as it was.
    QString leftShown;
    WhenOpens([&](QWidget& d) {
        auto* left = qobject_cast<QLineEdit*>(Control(d, dlg::Paragraph::Left));
        ASSERT_NE(left, nullptr);
        leftShown = left->text();
        Fill(*left, "1 in");
        Keep(Picture(d), "paragraph-dialog");
        Press(d, "OK");
    });
    Menu({"Edit", "Paragraph..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_FALSE(leftShown.isEmpty()) << "the paragraph's own left indent is shown";
    EXPECT_EQ(LeftTwips(0), oneInch);
    EXPECT_EQ(FirstLineTwips(0), 0);
    EXPECT_EQ(LeftTwips(1), 0) << "only the caret's paragraph changes";

    // Reopened, it shows what was set; a length it cannot read is refused and changes nothing.
    // OK is pressed from the event loop, where the message box it opens is met as the
    // user meets it; Cancel then closes the dialog that stayed open.
    QString said;
    QPointer<QWidget> paragraph;
    WhenOpens([&](QWidget& d) {
        paragraph = &d;
        leftShown = qobject_cast<QLineEdit*>(Control(d, dlg::Paragraph::Left))->text();
        Fill(*Control(d, dlg::Paragraph::FirstLine), "3 mm");
        QTimer::singleShot(0, &d, [this, &d] { Press(d, "OK"); });
    });
    WhenOpens([&](QWidget& box) {
        for (QWidget* w : box.findChildren<QWidget*>()) said += WidgetText(*w) + "\n";
        Press(box, "OK");
        QTimer::singleShot(50, paragraph, [this, &paragraph] {
            ASSERT_TRUE(paragraph && paragraph->isVisible()) << "the refusal keeps the dialog open";
            Press(*paragraph, "Cancel");
        });
    });
    Menu({"Edit", "Paragraph..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_EQ(leftShown, oneInchShown);
    EXPECT_TRUE(said.contains("This is not a valid measurement.")) << said.toStdString();
    EXPECT_EQ(LeftTwips(0), oneInch);

    // Tabs from the right-button menu on the second line.
    ClickInto(1);
    QStringList entries;
    WhenOpens([&](QWidget& d) {
        auto* position = qobject_cast<QComboBox*>(Control(d, dlg::Tabs::Position));
        ASSERT_NE(position, nullptr);
        // Return on a typed position presses Set, the default button then.
        Fill(*position, "2 in");
        Key(*position->lineEdit(), Qt::Key_Return);
        Settle();
        ASSERT_TRUE(d.isVisible()) << "Return set the position and kept the dialog";
        Fill(*position, "1 in");
        Press(qobject_cast<QAbstractButton*>(Control(d, dlg::Tabs::Set)));
        Fill(*position, "1 in");
        Press(qobject_cast<QAbstractButton*>(Control(d, dlg::Tabs::Set)));
        for (int i = 0; i < position->count(); ++i) entries << position->itemText(i);
        // Typed and OK: set without Set.
        Fill(*position, "3 in");
        Keep(Picture(d), "tabs-dialog");
        Press(d, "OK");
    });
    ContextMenu(*Text().viewport(), Text().cursorRect().center(), {"Tabs..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_EQ(entries.size(), 2) << entries.join(", ").toStdString();
    const std::vector<int> tabs = inches ? std::vector<int>{1440, 2880, 4320} : std::vector<int>{1443, 2880, 4322};
    EXPECT_EQ(TabsTwips(1), tabs);
    EXPECT_TRUE(TabsTwips(0).empty());

    // Date and Time replaces the selected word by the entry double-clicked.
    Key(Qt::Key_End);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Text().textCursor().selectedText(), "Live");
    QString chosen;
    WhenOpens([&](QWidget& d) {
        auto* list = qobject_cast<QListWidget*>(Control(d, dlg::DateTime::Formats));
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->count(), 1);
        QListWidgetItem* last = list->item(list->count() - 1);
        chosen = last->text();
        Keep(Picture(d), "date-and-time-dialog");
        DoubleClick(*list->viewport(), list->visualItemRect(last).center());
    });
    Menu({"Edit", "Date and Time..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(Text().document()->findBlockByNumber(1).text(), "Dead\t" + chosen);
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(ReportDialogsJourney, TheRightButtonMenusFontAndBulletStyleFormatTheSelection) {
    Start();
    ShowReport();
    Type("Struck out");
    Key(Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_EQ(Text().textCursor().selectedText(), "Struck out");
    const QPoint at = Text().cursorRect().center();
    const QStringList face = FormatAt(0).fontFamilies().toStringList();
    EXPECT_EQ(ContextMenuItems(*Text().viewport(), at, {}),
              (QStringList{"Cut", "Copy", "Paste", "Font...", "Bullet Style", "Paragraph...", "Tabs...", "Find...",
                           "Find Next", "Replace..."}));

    WhenOpens([&](QWidget& d) {
        auto* strikeOut = Find<QCheckBox>(d, "Strikeout");
        ASSERT_NE(strikeOut, nullptr);
        Click(*strikeOut, QPoint(6, strikeOut->height() / 2));
        Press(d, "OK");
    });
    ContextMenu(*Text().viewport(), at, {"Font..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle();
    EXPECT_TRUE(FormatAt(0).fontStrikeOut());
    EXPECT_TRUE(FormatAt(9).fontStrikeOut());
    EXPECT_EQ(FormatAt(0).fontFamilies().toStringList(), face) << "the face was left as it was";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(FormatAt(0).fontStrikeOut()) << "the font is one undo step";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(FormatAt(0).fontStrikeOut());

    ContextMenu(*Text().viewport(), Text().cursorRect().center(), {"Bullet Style"});
    Settle();
    EXPECT_NE(Text().textCursor().currentList(), nullptr);
    WhenOpens([&](QWidget& box) { Press(box, "No"); });
    Quit();
}

}  // namespace
}  // namespace bw::journey
