/*
 * Drives the static controls as a dialog panel and the fixture's main window would hold them, and
 * checks what they send and show. A click must travel from the widget through the panel to the
 * dialog's OnCommand. A long path must shorten to the width it has, and a coloured label must
 * prepare its font a single time however often it appears.
 */
#include "controls/ui/Statics.h"

#include <QMouseEvent>

#include "controls/Dialog.h"
#include "controls/ui/DialogPanel.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using Statics = test::QtControlsTest;

class CommandLog : public TDialog {
public:
    CommandLog() : TDialog(1136) {}
    void OnCommand(int id) override { commands.push_back(id); }
    std::vector<int> commands;
};

TEST_F(Statics, ClickOnATextActsLikeAButton) {
    CommandLog d;
    ui::TDialogPanel panel(d);
    auto* text = qobject_cast<ui::TClickStatic*>(panel.Control(1036));
    ASSERT_NE(text, nullptr);
    // A press alone is sent, with no release, and sendEvent returns after delivery, so the command
    // must already be recorded when the next line looks.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(text, &press);
    EXPECT_EQ(d.commands, std::vector<int>{1036});
}

TEST_F(Statics, EllipsisKeepsBothEndsOfAPath) {
    ui::TEllipsisStatic path(true, Qt::AlignLeft, &main);
    ui::TEllipsisStatic plain(false, Qt::AlignLeft, &main);
    const QString text = "/home/engineer/projects/warehouse/portal-frames/frame-12.bwd";
    for (auto* s : {&path, &plain}) {
        s->SetText(text);
        s->resize(120, 20);
    }
    EXPECT_NE(path.ShownText(), text);
    EXPECT_TRUE(path.ShownText().endsWith(".bwd"));
    EXPECT_TRUE(path.ShownText().startsWith("/h"));
    EXPECT_TRUE(plain.ShownText().startsWith("/home"));
    EXPECT_FALSE(plain.ShownText().endsWith(".bwd"));
    // The shortened form is worked out from the current width, so widening the control brings the
    // full text back without another SetText.
    path.resize(2000, 20);
    EXPECT_EQ(path.ShownText(), text);
}

class BoldStatic : public ui::TColourStatic {
public:
    BoldStatic(QWidget* parent) : TColourStatic(QColor(0, 0, 255), parent) {}
    int hooks = 0;

protected:
    void FontHook(QFont& font) override {
        ++hooks;
        font.setUnderline(true);
    }
};

TEST_F(Statics, ColourStaticMakesItsFontOnceWithTheHook) {
    BoldStatic link(&main);
    link.setText("www.example.org");
    link.show();
    link.hide();
    link.show();
    // Two shows but one hook run: showing again must not pass the font through the hook a second
    // time.
    EXPECT_EQ(link.hooks, 1);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

}  // namespace
}  // namespace bw
