/*
 * Checks the controls that draw or behave in their own way: picture buttons, press buttons, links
 * and the colour picker's box. Control objects are attached to a dialog by id, the panel supplies
 * the matching Qt widgets, and the tests send mouse events to the widgets and read the result back
 * from the control, the recorded commands or the painted pixels. Services that would reach the
 * desktop are replaced by headless ones for the length of a test, except in the test of
 * QtShellOpen itself.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "controls/ColourPicker.h"
#include "controls/PictureButton.h"
#include "controls/ui/OwnDrawnWidget.h"
#include "controls/ui/Statics.h"
#include "graphics/BuiltInSymbols.h"
#include "graphics/SymbolList.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/ShellOpen.h"
#include "platform/qt/QtShellOpen.h"
#include "platform/SystemInfo.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/CommandRecorder.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using OwnControls = test::QtControlsTest;
namespace ids = dlg::Analyse;

using Recorder = test::CommandRecorder;

// Runs `act` once the gesture's own loop runs, `ms` milliseconds from now.
void Later(int ms, std::function<void()> act) { QTimer::singleShot(ms, std::move(act)); }

// Saves a picture for a person to look at when BW_DRAWING_SHOTS names a folder.
void SavePicture(const QImage& image, const QString& name) {
    // Without the variable the name is empty and nothing is written, so ordinary runs leave no
    // files behind.
    const QString dir = qEnvironmentVariable("BW_DRAWING_SHOTS");
    if (!dir.isEmpty()) image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The built-in symbols, and symbol 2 (an arrow) on picture buttons 40 x 30.
class Pictures : public OwnControls {
protected:
    // The symbols must be registered before a button loads one; doing it in the constructor has
    // them ready when a test body starts.
    Pictures() { RegisterBuiltInSymbols(symbols); }
    TSymbolList symbols;
};

TEST_F(Pictures, ACheckedPictureButtonIsFramedTwoPixelsWideAtTheMargin) {
    Recorder d;
    TPictureButton button;
    button.Attach(d, ids::Linear);
    button.Move(0, 0, 40, 30);
    ASSERT_EQ(button.Load(TButtonBitmap::kSymbol, 2, symbols), 1);
    button.SetCheck(1);
    QImage image(40, 30, QImage::Format_RGB32);
    // 3780 dots per metre is 96 dpi (3780 x 0.0254 = 96), set explicitly so that the pixel
    // positions below do not depend on the screen of the machine.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    {
        TDrawContext dc;
        TDrawDevice device(image);
        dc.SetTextColour(ColourBlack);
        dc.Begin(&device, false);
        // The button paints into the image through this borrowed context, without any window.
        button.SetDrawContext(&dc);
        button.PaintControl();
        dc.End();
        // The button outlives the context, which is destroyed at the end of this block, so the
        // pointer is taken back first. The block also ends all painting before the image is read.
        button.SetDrawContext(nullptr);
    }
    SavePicture(image.scaled(320, 240), QStringLiteral("picture-button-checked"));
    // An exact comparison: a frame line softened by antialiasing would fail it. The frame is a 26
    // x 26 square in the middle of 40 x 30, with (40 - 26) / 2 = 7 pixels to its left and (30 -
    // 26) / 2 = 2 above it.
    const auto black = [&](int x, int y) { return QColor(image.pixel(x, y)) == QColor(Qt::black); };
    // The frame covers (7, 2) to (32, 27), two pixels wide.
    for (int y = 2; y < 28; ++y) {
        EXPECT_TRUE(black(7, y) && black(8, y) && black(31, y) && black(32, y)) << "row " << y;
        EXPECT_FALSE(black(6, y) || black(33, y)) << "row " << y;
        // Rows 2, 3, 26 and 27 belong to the horizontal bars, where columns 9 and 30 are black as
        // well; only the rows between them can show that the sides are no wider than two pixels.
        if (y > 3 && y < 26) {
            EXPECT_FALSE(black(9, y) || black(30, y)) << "row " << y;
        }
    }
    for (int x = 7; x < 33; ++x) {
        EXPECT_TRUE(black(x, 2) && black(x, 3) && black(x, 26) && black(x, 27)) << "column " << x;
        EXPECT_FALSE(black(x, 1) || black(x, 28)) << "column " << x;
    }
    // Counts black pixels in the 16 x 16 area five pixels in from the frame's outer edge, so that
    // the frame cannot add to the count.
    int ink = 0;
    for (int y = 7; y < 23; ++y)
        for (int x = 12; x < 28; ++x) ink += black(x, y);
    EXPECT_GT(ink, 0) << "the arrow inside";
}

TEST_F(Pictures, APictureRadioButtonInADialogIsPressedWithTheMouse) {
    Recorder d;
    // The other radio button starts checked, so that pressing the picture button has something to
    // clear.
    d.Item(ids::ReportNone).SetCheck(1);
    ui::TDialogPanel panel(d);
    TPictureButton brief;
    // Attached after the panel was built, so the panel has to exchange a widget it already has.
    // Detaching at the end must bring the plain radio button back.
    brief.Attach(d, ids::ReportBrief);
    brief.Load(TButtonBitmap::kSymbol, 2, symbols);
    auto* window = qobject_cast<ui::TOwnDrawnWidget*>(panel.Control(ids::ReportBrief));
    ASSERT_NE(window, nullptr) << "the radio button's window became the picture's";
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    window->RedrawPending();

    const QPoint centre = window->rect().center();
    // The press runs a loop of its own until the button is let go, so mousePress does not return
    // before then. The release has to be scheduled beforehand; placed after the press it would
    // come too late.
    Later(60, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, centre); });
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    EXPECT_EQ(brief.GetCheck(), 1);
    EXPECT_EQ(d.Item(ids::ReportNone).GetCheck(), 0);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(panel.Control(ids::ReportNone))->isChecked());
    EXPECT_EQ(d.commands, std::vector<int>{ids::ReportBrief});

    window->RedrawPending();
    const TIntRect c{0, 0, window->width(), window->height()};
    const TIntRect frame = brief.GetPictureRect(c, brief.margin);
    // Samples the left edge of the picture at half its height, a spot the frame covers when the
    // button is checked. The colour is compared with the context's text colour, not with a fixed
    // black.
    EXPECT_EQ(QColor(window->Surface().pixel(frame.left, (frame.top + frame.bottom) / 2)),
              ui::ToQColor(window->DrawContext().GetTextColour()))
        << "checked: framed";
    SavePicture(window->Surface(), QStringLiteral("picture-radio-in-dialog"));

    brief.Detach();
    EXPECT_NE(qobject_cast<QRadioButton*>(panel.Control(ids::ReportBrief)), nullptr) << "a plain radio button again";
}

TEST_F(OwnControls, AThreeStateCheckBoxShowsItsThirdState) {
    Recorder d;
    ui::TDialogPanel panel(d);
    TCheckButton box;
    box.Attach(d, ids::Linear);
    // The third state is allowed first and then chosen: value 2 must appear as Qt's partially
    // checked.
    box.SetThreeState(1);
    box.SetCheck(2);
    auto* check = qobject_cast<QCheckBox*>(panel.Control(ids::Linear));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isTristate());
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    panel.show();
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(box.GetCheck(), 0) << "from the third state the click goes to unchecked";
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
}

TEST_F(OwnControls, APressButtonActsAtThePressAndMoveAndCreateButtonPlaceControls) {
    Recorder d;
    ui::TDialogPanel panel(d);
    panel.resize(600, 500);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TPressButton press;
    press.Attach(d, kIdCancel);
    auto* cancel = qobject_cast<QPushButton*>(panel.Control(kIdCancel));
    ASSERT_NE(cancel, nullptr);
    // Press and release are sent separately to show when the command goes out: one is recorded
    // before the release, and the release must not add a second.
    QTest::mousePress(cancel, Qt::LeftButton);
    EXPECT_EQ(d.commands, std::vector<int>{kIdCancel});
    QTest::mouseRelease(cancel, Qt::LeftButton);
    EXPECT_EQ(d.commands.size(), 1u) << "the click after it brings nothing more";

    TStateButton extra;
    // The rectangle holds edges, not a size: left 20, top 30, right 140, bottom 50 become a widget
    // 120 wide and 20 high. Move below takes edges too, so 10, 20, 110, 45 give 100 x 25.
    ASSERT_EQ(extra.CreateButton(2, {20, 30, 140, 50}, 0, d, "Extra", 5001), 1);
    auto* made = qobject_cast<QCheckBox*>(panel.Control(5001));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->geometry(), QRect(20, 30, 120, 20));
    EXPECT_EQ(made->text(), QStringLiteral("Extra"));
    extra.Move(10, 20, 110, 45);
    EXPECT_EQ(made->geometry(), QRect(10, 20, 100, 25));
    EXPECT_EQ(extra.GetRect(), (TIntRect{10, 20, 110, 45}));
}

class Links : public OwnControls {
protected:
    Links() : openScope_(opener), soundScope_(sound) {}
    // Declared before the two scopes that refer to them, so these services are constructed first
    // and destroyed last.
    plat::HeadlessShellOpen opener;
    plat::HeadlessSystemSound sound;

private:
    plat::ScopedService<plat::ShellOpen> openScope_;
    plat::ScopedService<plat::SystemSound> soundScope_;
};

TEST_F(Links, ALinkTurnsPurpleOnceOpenedAndBeepsWhenItCannotBe) {
    ui::TStaticLink link(&main);
    link.setText("https://www.example.org/");
    link.show();
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.Colour(), ui::TStaticLink::UnvisitedColour());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    // The headless opener records each request, even one it fails, and it fails until succeeds is
    // set. A failed click therefore leaves one entry, one beep and an unvisited link.
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://www.example.org/"}) << "nothing opened yet: it fails";
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(link.Colour(), ui::TStaticLink::UnvisitedColour());

    opener.succeeds = true;
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(link.Colour(), ui::TStaticLink::VisitedColour());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), ui::TStaticLink::VisitedColour());
    QTest::mouseClick(&link, Qt::LeftButton);
    // The failed click and the two successful ones make three; a visited link still opens and
    // keeps its colour.
    EXPECT_EQ(opener.opened.size(), 3u) << "opened again";
    EXPECT_EQ(link.Colour(), ui::TStaticLink::VisitedColour());
    EXPECT_EQ(sound.beeps, 1);

    ui::TStaticLink other(&main);
    other.SetLink("mailto:support@example.org");
    other.setText("Write to us");
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(opener.opened.back(), "mailto:support@example.org") << "the link before the text";

    ui::TStaticLink empty(&main);
    QTest::mouseClick(&empty, Qt::LeftButton);
    // Three requests from the first link and one for the mail address make four; the empty link
    // adds neither a request nor a beep.
    EXPECT_EQ(opener.opened.size(), 4u) << "no text and no link: nothing happens";
    EXPECT_EQ(sound.beeps, 1);
}

TEST(ShellOpen, OnlyWebAndMailAddressesAreOpened) {
    // This is the real service, not the headless one, so the list holds only targets that must be
    // refused; an accepted one would start a program on the machine running the test.
    plat::qt::QtShellOpen open;
    for (const char* target : {"", "/etc/passwd", "file:///bin/sh", "javascript:alert(1)", "ftp:"})
        EXPECT_FALSE(open.Open(target)) << target;
}

TEST_F(OwnControls, ThePickersBoxShowsTheSelectedColourAndOpensTheColourDialog) {
    TNamedColourList list;
    // Entries count from 1. Colour parts are 16 bits wide with the value in the high byte, so
    // 0xFF00 shows on the screen as 255.
    list.Resize(2);
    *list.Entry(1) = {"Background", {0xFF00, 0xFF00, 0xFF00, 0}};
    *list.Entry(2) = {"Selection", {0xFF00, 0, 0, 0}};
    THeadlessColourDialog colours;
    colours.answers = {TColour{0, 0, 0xFF00, 0}};
    plat::ScopedService<TSystemColourDialog> colourScope(colours);
    OnModal([](QDialog& window) {
        auto* panel = dynamic_cast<ui::TDialogWindow&>(window).Panel();
        auto* box = qobject_cast<ui::TOwnDrawnWidget*>(panel->Control(dlg::ColourPicker::Box));
        ASSERT_NE(box, nullptr);
        EXPECT_GE(box->width(), 20);
        EXPECT_GE(box->height(), 20);
        box->RedrawPending();
        const QPoint middle = box->rect().center();
        EXPECT_EQ(QColor(box->Surface().pixel(middle)), QColor(Qt::white));
        EXPECT_EQ(QColor(box->Surface().pixel(0, middle.y())), QColor(Qt::black)) << "the frame";
        // Row 1 of the list is entry 2, red. The box has to follow the selection, and the blue
        // picked next must go to this entry alone, as the checks after PickColour confirm.
        qobject_cast<QListWidget*>(panel->Control(dlg::ColourPicker::Names))->setCurrentRow(1);
        box->RedrawPending();
        EXPECT_EQ(QColor(box->Surface().pixel(middle)), QColor(Qt::red));
        QTest::mouseClick(box, Qt::LeftButton, {}, middle);
        box->RedrawPending();
        EXPECT_EQ(QColor(box->Surface().pixel(middle)), QColor(Qt::blue));
        SavePicture(window.grab().toImage(), QStringLiteral("colour-picker"));
        window.accept();
    });
    EXPECT_TRUE(PickColour(list));
    EXPECT_EQ(list.Entry(2)->colour, (TColour{0, 0, 0xFF00, 0}));
    EXPECT_EQ(list.Entry(1)->colour, (TColour{0xFF00, 0xFF00, 0xFF00, 0}));
}

}  // namespace
}  // namespace bw
