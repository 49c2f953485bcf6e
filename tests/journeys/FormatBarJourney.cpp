// The report editor's format bar as a user meets it: it comes with the Report window and
// goes with it; its face and size boxes, its Bold button and the colour menu under its
// Color button format the text the user selected; a size the bar refuses is said so and
// changes nothing; and over the CalcSheet window the boxes set the sheet's font.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>

#include "resources/CommandIds.h"
#include "shell/ui/Application.h"
#include "shell/ui/CalcView.h"
#include "shell/ui/FormatBar.h"
#include "tests/journeys/ReportSteps.h"

namespace bw::journey {
namespace {

constexpr int kCalcWindow = 6;

class FormatBarJourney : public ReportJourney {
protected:
    TFormatBar& Bar() const {
        TFormatBar* bar = App().FormatBar();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // Clicks into a box, types over its text and presses Return.
    void TypeIntoBox(QComboBox& box, const QString& text) {
        Click(*box.lineEdit(), box.lineEdit()->rect().center());
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(text);
        Key(Qt::Key_Return);
        Settle();
    }
    // Selects the first word of the report ("Steel") by the keyboard.
    void SelectFirstWord() {
        Click(*Text().viewport(), QPoint(40, 20));
        Key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 5; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(Text().textCursor().selectedText(), "Steel");
    }
};

TEST_F(FormatBarJourney, TheBarFormatsTheSelectedTextAndGoesWithTheReportWindow) {
    Start();
    EXPECT_FALSE(Bar().isVisible()) << "the Frame window is active at start";
    ShowReport();
    ASSERT_TRUE(WaitUntil([this] { return Bar().isVisible(); }));
    Type("Steel frame notes");
    Key(Qt::Key_Return);
    Type("Second line");
    SelectFirstWord();
    Settle(100);
    // The boxes show the selection's face and size, taken afresh while the user is elsewhere.
    EXPECT_EQ(Bar().SizeBox().currentText(), "10");
    const QString face = FormatAt(0).fontFamilies().toStringList().value(0);
    EXPECT_TRUE(Bar().FontBox().currentText().startsWith(face)) << Bar().FontBox().currentText().toStdString();

    TypeIntoBox(Bar().FontBox(), "DejaVu Serif");
    EXPECT_EQ(FormatAt(0).fontFamilies().toStringList().value(0), "DejaVu Serif");
    EXPECT_EQ(FormatAt(4).fontFamilies().toStringList().value(0), "DejaVu Serif");
    EXPECT_NE(FormatAt(6).fontFamilies().toStringList().value(0), "DejaVu Serif") << "only the selection changes";
    EXPECT_TRUE(Text().hasFocus()) << "Return hands the keys back to the report";

    // 10.5 points go to the text as 10; the box shows 10 again once the user is back.
    TypeIntoBox(Bar().SizeBox(), "14");
    EXPECT_EQ(FormatAt(0).fontPointSize(), 14);
    TypeIntoBox(Bar().SizeBox(), "10.5");
    EXPECT_EQ(FormatAt(0).fontPointSize(), 10);
    Settle(100);
    EXPECT_EQ(Bar().SizeBox().currentText(), "10");

    Press(qobject_cast<QAbstractButton*>(Bar().Button(cmd::FormatBold)));
    EXPECT_GE(FormatAt(0).fontWeight(), QFont::Bold);
    EXPECT_LT(FormatAt(6).fontWeight(), QFont::Bold);
    Settle(100);
    EXPECT_TRUE(Bar().Button(cmd::FormatBold) && qobject_cast<QAbstractButton*>(Bar().Button(cmd::FormatBold))->isChecked());

    ButtonMenu(*Bar().Button(cmd::FormatColour), {"Red"});
    EXPECT_EQ(FormatAt(0).foreground().color(), QColor(255, 0, 0));
    ButtonMenu(*Bar().Button(cmd::FormatColour), {"Navy"});
    EXPECT_EQ(FormatAt(2).foreground().color(), QColor(0, 0, 128));
    ButtonMenu(*Bar().Button(cmd::FormatColour), {"Automatic"});
    EXPECT_FALSE(FormatAt(0).hasProperty(QTextFormat::ForegroundBrush)) << "the automatic colour is no colour";

    Press(qobject_cast<QAbstractButton*>(Bar().Button(cmd::AlignCentre)));
    EXPECT_EQ(Text().document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    Press(qobject_cast<QAbstractButton*>(Bar().Button(cmd::FormatBullets)));
    EXPECT_NE(Text().document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(Text().document()->lastBlock().textList(), nullptr);
    Press(qobject_cast<QAbstractButton*>(Bar().Button(cmd::FormatBullets)));
    EXPECT_EQ(Text().document()->firstBlock().textList(), nullptr);
    Keep(Picture(Main()), "format-bar-report");

    Menu({"Window", "1 Frame"});
    EXPECT_TRUE(WaitUntil([this] { return !Bar().isVisible(); })) << "the bar goes with the Report window";
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(FormatBarJourney, ARefusedSizeIsSaidAndChangesNothing) {
    Start();
    ShowReport();
    Type("Steel");
    SelectFirstWord();
    Settle(100);
    for (const char* typed : {"1639", "0.5", "big"}) {
        QString said;
        WhenOpens([&](QWidget& box) {
            said = qobject_cast<QMessageBox*>(&box) ? qobject_cast<QMessageBox*>(&box)->text() : QString();
            Press(box, "OK");
        });
        TypeIntoBox(Bar().SizeBox(), QString::fromLatin1(typed));
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; })) << typed;
        EXPECT_EQ(said, QString::fromLatin1(QByteArray(typed) == "big" ? "This is not a valid number."
                                                                       : "The number must be between 1 and 1638."))
            << typed;
        EXPECT_EQ(FormatAt(0).fontPointSize(), 10) << typed;
    }
    TypeIntoBox(Bar().SizeBox(), "1638");
    EXPECT_EQ(FormatAt(0).fontPointSize(), 1638);
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    Quit();
}

TEST_F(FormatBarJourney, OverTheCalcSheetTheBoxesSetTheSheetsFont) {
    Start();
    Menu({"Window", "6 CalcSheet"});
    Settle();
    EXPECT_FALSE(Bar().isVisible());
    Menu({"View", "Format Bar"});
    ASSERT_TRUE(WaitUntil([this] { return Bar().isVisible(); }));
    auto& calc = dynamic_cast<TBWCalcView&>(View(kCalcWindow));
    TFontSpec font;
    ASSERT_TRUE(calc.GetFontSpec(font));
    Settle(100);
    EXPECT_TRUE(Bar().SizeBox().isEnabled());
    EXPECT_EQ(Bar().SizeBox().currentText().toStdString(), std::to_string(font.pointSize));
    TypeIntoBox(Bar().SizeBox(), "16");
    ASSERT_TRUE(calc.GetFontSpec(font));
    EXPECT_EQ(font.pointSize, 16);
    TypeIntoBox(Bar().FontBox(), "DejaVu Sans Mono");
    ASSERT_TRUE(calc.GetFontSpec(font));
    EXPECT_EQ(font.logFont.FaceName(), "DejaVu Sans Mono");
    EXPECT_EQ(font.pointSize, 16);
    // The Frame window has no font of its own: the boxes have nothing to set.
    Menu({"Window", "1 Frame"});
    Settle(100);
    EXPECT_FALSE(Bar().SizeBox().isEnabled());
    Menu({"View", "Format Bar"});
    EXPECT_FALSE(Bar().isVisible());
    Quit();
}

}  // namespace
}  // namespace bw::journey
