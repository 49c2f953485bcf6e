// A model window maximised as a user does it (a double click on its caption): the main
// window's title names the document and the window, and the idle program leaves it alone;
// a new name while maximised, and a layout that restores it, give the title as they should.
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "shell/ui/ChildFrame.h"
#include "tests/journeys/Journey.h"

namespace bw::journey {
namespace {

// Counts the title changes of a window while it lives.
class TitleChanges : public QObject {
public:
    explicit TitleChanges(QWidget& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) ++count;
        return false;
    }
};

// Where a child window's caption bar is: inside its frame, above its widget.
QPoint CaptionPoint(const TChildFrame& child) {
    const QWidget* inside = child.widget();
    return {child.width() / 2, inside ? inside->geometry().top() / 2 : 8};
}

class MaximisedWindowJourney : public Journey {};

TEST_F(MaximisedWindowJourney, AMaximisedWindowLeavesTheTitleAloneWhileIdle) {
    Start(ExamplesFolder() + "/portal.bwd");
    const QString caption = Title();
    ASSERT_TRUE(caption.startsWith(QStringLiteral("portal.bwd"))) << caption.toStdString();
    TChildFrame& plot = Frame(5);
    DoubleClick(plot, CaptionPoint(plot));
    ASSERT_TRUE(WaitUntil([&plot] { return plot.isMaximized(); }));
    Settle(200);
    // The window's name is shown after the document's, in brackets.
    EXPECT_EQ(Title(), caption + QStringLiteral(" - [") + plot.windowTitle() + u']');

    // Idle: the title is never set again.
    TitleChanges changes(Main());
    Settle(500);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(Title(), caption + QStringLiteral(" - [") + plot.windowTitle() + u']');

    // Saved under another name while maximised, the new name leads.
    const std::string renamed = File("renamed.bwd");
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, renamed); });
    Menu({"File", "Save As..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(200);
    EXPECT_EQ(Title(), QStringLiteral("renamed.bwd - [") + plot.windowTitle() + u']');

    // Placed by a layout (the Plot window in a quarter), the title follows the window that
    // layout maximises, if any.
    Menu({"Window", "Result Layout"});
    Settle(200);
    EXPECT_FALSE(plot.isMaximized());
    QString expected = QStringLiteral("renamed.bwd");
    for (QMdiSubWindow* window : Main().findChild<QMdiArea*>()->subWindowList())
        if (window->isMaximized()) expected += QStringLiteral(" - [") + window->windowTitle() + u']';
    EXPECT_EQ(Title(), expected);
    TitleChanges restored(Main());
    Settle(300);
    EXPECT_EQ(restored.count, 0);
}

// Behind a maximised Frame window the Load and Plot windows are not drawn, yet their
// captions (and the Window menu's lines) follow the model opened, not the one before.
TEST_F(MaximisedWindowJourney, TheCaptionsFollowTheModelOpenedBehindAMaximisedWindow) {
    Start(ExamplesFolder() + "/building.bwd");
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Analyze", "Analyse..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    TChildFrame& frame = Frame(1);
    DoubleClick(frame, CaptionPoint(frame));
    ASSERT_TRUE(WaitUntil([&frame] { return frame.isMaximized(); }));
    Settle(100);
    const QString analysed = Frame(5).windowTitle();
    ASSERT_TRUE(analysed.contains(QStringLiteral("Self weight"))) << analysed.toStdString();
    // The results are not kept.
    WhenOpens([this](QWidget& d) { Press(d, "No"); });
    WhenOpens([this](QWidget& d) { AnswerFileDialog(d, ExamplesFolder() + "/truss.bwd"); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
    EXPECT_TRUE(Frame(3).windowTitle().contains(QStringLiteral("Roof load"))) << Frame(3).windowTitle().toStdString();
    // The model opened has no results.
    EXPECT_EQ(Frame(5).windowTitle(), QStringLiteral("Plot View - This load case has not been analyzed"));
}

// Where a child window's close button is on its caption bar.
QPoint CloseButtonPoint(TChildFrame& child) {
    QStyleOptionTitleBar option;
    option.initFrom(&child);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = child.windowFlags();
    option.titleBarState = int(child.windowState());
    option.text = child.windowTitle();
    option.rect = QRect(0, 0, child.width(), child.widget() ? child.widget()->geometry().top() : 24);
    return child.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, &child).center();
}

// One click on an inactive window's close button puts it aside.
TEST_F(MaximisedWindowJourney, OneClickOnTheCloseButtonOfAnInactiveWindowActs) {
    Start(ExamplesFolder() + "/portal.bwd");
    Menu({"Window", "1 Frame"});
    Settle(100);
    TChildFrame& load = Frame(3);
    ASSERT_FALSE(load.isMinimized());
    Click(load, CloseButtonPoint(load));
    Settle(200);
    EXPECT_TRUE(load.isMinimized());
}

}  // namespace
}  // namespace bw::journey
