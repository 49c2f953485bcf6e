// Fonts between the drawing layer and Qt, and the font and colour dialogs run to their end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "graphics/FontTable.h"
#include "graphics/ui/FontAndColourDialogs.h"
#include "graphics/ui/QtDrawing.h"
#include "tests/graphics/ui/DrawFixture.h"

namespace bw::ui {
namespace {

// Ends the next modal dialog with OK or Cancel as soon as its loop runs.
void EndNextDialog(bool accept) {
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (accept) dialog->accept();
        else dialog->reject();
    });
}

TEST(FontsInQt, ASpecificationMakesTheFontAndComesBackFromIt) {
    test::TestApp();
    TFontSpec fontRecord = MakeFontSpec(FontEntry::View, 9, kFontBold | kFontItalic);
    const QFont font = MakeDrawFont(fontRecord, 96);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    const TLogFont back = LogFontOf(font, 96);
    EXPECT_EQ(back.FaceName(), "Arial");
    EXPECT_EQ(back.height, -12);
    EXPECT_EQ(back.weight, 700);
    EXPECT_EQ(back.italic, 1);
    EXPECT_EQ(back.underline, 0);
}

TEST(FontsInQt, TheDialogsChangeTheRecordOnlyOnOk) {
    test::TestApp();
    TFontSpec fontRecord = MakeFontSpec(FontEntry::Default, 10, 0);
    const TFontSpec before = fontRecord;
    EndNextDialog(false);
    EXPECT_EQ(ChooseFont(fontRecord), 0);
    EXPECT_EQ(fontRecord, before);
    EndNextDialog(true);
    EXPECT_EQ(ChooseFont(fontRecord), 1);
    EXPECT_EQ(fontRecord.pointSize, 10);  // from the chosen font's height on the screen
    EXPECT_EQ(fontRecord.logFont.height, -13);

    TColour colour{0x1234, 0x5600, 0x9900, 2};
    EndNextDialog(false);
    EXPECT_FALSE(PickSystemColour(colour));
    EXPECT_EQ(colour, (TColour{0x1234, 0x5600, 0x9900, 2}));
    EndNextDialog(true);
    EXPECT_TRUE(PickSystemColour(colour));
    EXPECT_EQ(colour, (TColour{0x1200, 0x5600, 0x9900, 0}));
}

}  // namespace
}  // namespace bw::ui
