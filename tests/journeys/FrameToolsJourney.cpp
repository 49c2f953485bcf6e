// The Frame window's tools as a user works them: a member placed with the mouse, the
// tool left with Escape or the right button and the mouse free for the other windows
// and the menus afterwards; a joint dragged; double clicks on a joint, a member and a
// spring member opening their own dialogs.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/geometry/Vector3D.h"
#include "document/ModelDocument.h"
#include "graphics/SymbolResources.h"
#include "graphics/ViewState.h"
#include "model/records/FrameModel.h"
#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/symbols/SymbolIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "shell/ui/ModelView.h"
#include "tests/journeys/Journey.h"
#include "views/ViewPoints.h"

namespace bw::journey {
namespace {

constexpr int kFrameKind = 1, kLoadKind = 3;

class FrameToolsJourney : public Journey {
protected:
    const TFrameModel& Model() const { return Document().Model(); }
    QPoint JointPoint(int joint) const { return OnScreen(kFrameKind, Model().Joints.At(joint).Position); }

    // Clicks the Load window's title bar; true when that made it the active window.
    bool LoadWindowAnswers() {
        TChildFrame& load = Frame(kLoadKind);
        Click(load, {load.width() / 2, 6});
        Settle(50);
        QMdiArea* area = load.mdiArea();
        return area != nullptr && area->activeSubWindow() == &load;
    }
    // Clicks the menu bar's Edit title; true when its menu dropped down (it is closed again).
    bool MenuAnswers() {
        QMenuBar* bar = Main().menuBar();
        QAction* edit = nullptr;
        for (QAction* title : bar->actions())
            if (ItemText(title->text()) == QStringLiteral("Edit")) edit = title;
        if (edit == nullptr) {
            ADD_FAILURE() << "no Edit menu";
            return false;
        }
        Click(*bar, bar->actionGeometry(edit).center());
        Settle(50);
        const bool open = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        while (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        Settle(20);
        return open;
    }
    // The button of `command` on a tool bar under `where`.
    QAction* BarButtonOf(QWidget& where, int command) {
        for (QToolBar* bar : where.findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (CommandOf(action) == command) return action;
        ADD_FAILURE() << "no button for command " << command;
        return nullptr;
    }
    void PressBarButton(QAction* action) {
        QWidget* button = ButtonOf(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "the button is shown";
        Click(*button, button->rect().center());
    }
    TViewState& FrameState() const { return *dynamic_cast<BWThreeDView&>(View(kFrameKind)).State(); }
    void SelectByNumber(const QString& item, const QString& numbers) {
        WhenOpens([this, numbers](QWidget& d) {
            Fill(*Control(d, dlg::SelectNumber::Numbers), numbers);
            Press(d, "OK");
        });
        Menu({"Edit", "Select", item});
    }
    // Two members that meet end to end in a straight line, the first one's number first.
    std::pair<int, int> StraightRun() const {
        const TFrameModel& model = Model();
        for (int a = 1; a <= model.Members.Count(); ++a)
            for (int b = a + 1; b <= model.Members.Count(); ++b) {
                const auto ea = model.Members.At(a).EndJoints, eb = model.Members.At(b).EndJoints;
                if (ea[1] != eb[0]) continue;
                const TPoint3D da = SubtractVectors(model.Joints.At(ea[1]).Position, model.Joints.At(ea[0]).Position);
                const TPoint3D db = SubtractVectors(model.Joints.At(eb[1]).Position, model.Joints.At(eb[0]).Position);
                if (AreParallel(da, db) && Length3(da) > 0 && da.z == 0) return {a, b};
            }
        return {0, 0};
    }
    QPoint MemberPoint(int member, double along) const {
        const auto ends = Model().Members.At(member).EndJoints;
        const QPoint a = JointPoint(ends[0]), b = JointPoint(ends[1]);
        return a + (b - a) * along;
    }
    // A double click on a view whose press follows the mouse until the button comes up (a
    // drag of what it hit): the first release comes from the event loop, where that
    // tracking waits for it, and the second press makes the double click.
    void DoubleClickWhereAPressTracks(QWidget& widget, QPoint at) {
        QPointer<QWindow> window = widget.window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPointF local = window->mapFromGlobal(widget.mapToGlobal(at));
        const QPointF global = widget.mapToGlobal(at);
        // Clear of every earlier press, so that only these two make the double click.
        const int t = QTest::lastMouseTimestamp += 2 * QTest::mouseDoubleClickInterval;
        const auto send = [window, local, global](Qt::MouseButtons state, QEvent::Type type, int time) {
            if (window) qt_handleMouseEvent(window, local, global, state, Qt::LeftButton, type, Qt::NoModifier, time);
        };
        QTimer::singleShot(10, [send, t] { send(Qt::NoButton, QEvent::MouseButtonRelease, t + 1); });
        QTimer::singleShot(30, [send, t] { send(Qt::LeftButton, QEvent::MouseButtonPress, t + 2); });
        QTimer::singleShot(50, [send, t] { send(Qt::NoButton, QEvent::MouseButtonRelease, t + 3); });
        send(Qt::LeftButton, QEvent::MouseButtonPress, t);
        Settle(100);
        QTest::lastMouseTimestamp = t + 3 + QTest::mouseDoubleClickInterval;
    }
    // The title of the window that a double click at `at` opens (closed with Cancel).
    QString OpenedBy(QPoint at) {
        auto title = std::make_shared<QString>();
        WhenOpens([this, title](QWidget& window) {
            *title = window.windowTitle();
            openedAt_ = window.frameGeometry().center();
            Press(window, "Cancel");
        });
        DoubleClickWhereAPressTracks(View(kFrameKind), at);
        Settle(50);
        if (title->isEmpty()) ADD_FAILURE() << "nothing opened";
        return *title;
    }
    // Whether the window opened last stood centred over the Frame window.
    bool OpenedOverTheFrameWindow() const {
        QWidget& view = View(kFrameKind);
        const QPoint d = openedAt_ - view.mapToGlobal(view.rect().center());
        return d.manhattanLength() <= kCentreSlack;
    }
    static constexpr int kCentreSlack = 24;
    QPoint openedAt_;
    QWidget* ButtonOf(QAction* action) {
        auto* bar = action ? qobject_cast<QToolBar*>(action->parent()) : nullptr;
        return bar ? bar->widgetForAction(action) : nullptr;
    }
    // A double click on its caption, so that its bars show every button.
    void MaximiseTheFrameWindow() {
        TChildFrame& frame = Frame(kFrameKind);
        const QWidget* inside = frame.widget();
        DoubleClick(frame, {frame.width() / 2, inside ? inside->geometry().top() / 2 : 8});
        EXPECT_TRUE(WaitUntil([&frame] { return frame.isMaximized(); }));
        Settle(100);
    }
    // Nothing holds the mouse: the Load window and the menus take their clicks.
    void ExpectTheMouseFree(const char* when) {
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << when;
        EXPECT_TRUE(LoadWindowAnswers()) << when;
        EXPECT_TRUE(MenuAnswers()) << when;
    }
    // The Frame window is the one the user works in again.
    void BackToTheFrameWindow() {
        TChildFrame& frame = Frame(kFrameKind);
        Click(frame, {frame.width() / 2, 6});
        Settle(20);
    }
};

TEST_F(FrameToolsJourney, LeavingTheAddMemberToolGivesTheMouseBack) {
    Start(ExamplesFolder() + "/portal.bwd");
    QWidget& view = View(kFrameKind);
    const int members = Model().Members.Count();
    const QPoint a = JointPoint(1), b = JointPoint(2);
    const QPoint from = (a + b) / 2 + QPoint(40, -30), to = from + QPoint(60, 0);

    // One member placed: the tool ends by itself, and the crosshair with it.
    Menu({"Geometry", "Add Member"});
    Drag(view, from, to);
    ASSERT_EQ(Model().Members.Count(), members + 1);
    Hover(view, to + QPoint(10, 10));
    ExpectTheMouseFree("after an add");

    // Escape ends the tool before anything is placed.
    BackToTheFrameWindow();
    Menu({"Geometry", "Add Member"});
    Hover(view, from);
    Key(view, Qt::Key_Escape);
    Hover(view, to);
    ExpectTheMouseFree("after Escape");

    // So does the right button, showing no menu.
    BackToTheFrameWindow();
    Menu({"Geometry", "Add Member"});
    Hover(view, from);
    Click(view, from, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu";
    Hover(view, to);
    ExpectTheMouseFree("after the right button");
    EXPECT_EQ(Model().Members.Count(), members + 1);
}

// A selection tool chosen with Shift serves the next drag only, as its prompt says.
TEST_F(FrameToolsJourney, ASelectionToolChosenWithShiftServesTheNextDragOnly) {
    Start(ExamplesFolder() + "/building.bwd");
    QAction* rectangle = BarButtonOf(Main(), cmd::SelectRectangleTool);
    QAction* line = BarButtonOf(Main(), cmd::SelectLineTool);
    ASSERT_TRUE(rectangle && line);
    for (QAction* tool : {rectangle, line})
        EXPECT_TRUE(tool->statusTip().contains(QStringLiteral("Shift: for the next drag selection only")))
            << tool->statusTip().toStdString();
    QWidget* lineButton = ButtonOf(line);
    ASSERT_NE(lineButton, nullptr);
    Click(*lineButton, lineButton->rect().center(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(line->isChecked());
    QWidget& view = View(kFrameKind);
    const QPoint middle = view.rect().center();
    Drag(view, middle - QPoint(30, 30), middle + QPoint(30, 20));
    EXPECT_TRUE(rectangle->isChecked()) << "the drag served, the default tool is back";
    EXPECT_FALSE(line->isChecked());
}

// A double click opens what lies under the mouse: the joint, the design member, the
// member alone while F9 is held, the spring member; a dragged joint moves.
TEST_F(FrameToolsJourney, DoubleClicksOpenWhatIsUnderTheMouseAndAJointDrags) {
    Start(ExamplesFolder() + "/truss.bwd");
    const auto [a, b] = StraightRun();
    ASSERT_NE(a, 0) << "the truss has chords of members in a row";
    const int joint = Model().Members.At(a).EndJoints[1];
    EXPECT_EQ(OpenedBy(JointPoint(joint)), QStringLiteral("Joint %1 Properties").arg(joint));
    EXPECT_TRUE(OpenedOverTheFrameWindow());

    // The two chord members made one design member, their joint made rigid first: a double
    // click opens it whole, and with F9 held the member alone.
    SelectByNumber("Joint...", QString::number(joint));
    PressBarButton(BarButtonOf(Frame(kFrameKind), cmd::RigidJoint));
    SelectByNumber("Member...", QStringLiteral("%1,%2").arg(a).arg(b));
    MaximiseTheFrameWindow();
    PressBarButton(BarButtonOf(Frame(kFrameKind), cmd::RigidEnds));
    Key(View(kFrameKind), Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(Model().DesignMembers.Count(), 1);
    EXPECT_EQ(OpenedBy(MemberPoint(a, 0.4)), QStringLiteral("Design Member 1 Properties"));
    QTest::keyPress(&View(kFrameKind), Qt::Key_F9);
    EXPECT_EQ(OpenedBy(MemberPoint(a, 0.4)), QStringLiteral("Member %1 Properties").arg(a));
    // So does Properties with the design member selected.
    auto title = std::make_shared<QString>();
    WhenOpens([this, title](QWidget& window) {
        *title = window.windowTitle();
        Press(window, "Cancel");
    });
    Menu({"Frame", "Design Member Properties..."});
    EXPECT_EQ(*title, QStringLiteral("Member %1 Properties").arg(a));
    QTest::keyRelease(&View(kFrameKind), Qt::Key_F9);

    // A spring member drawn from joint to joint, across a panel, opens its own sheet.
    const int from = Model().Members.At(a).EndJoints[0];
    const TPoint3D chordEnd = Model().Joints.At(Model().Members.At(b).EndJoints[1]).Position;
    int to = 0;
    for (int j = 1; j <= Model().Joints.Count(); ++j) {
        const TPoint3D p = Model().Joints.At(j).Position;
        if (p.x == chordEnd.x && p.y != chordEnd.y) to = j;
    }
    ASSERT_NE(to, 0) << "a joint above the chord's end";
    Menu({"Geometry", "Add Spring Member"});
    Drag(View(kFrameKind), JointPoint(from), JointPoint(to));
    ASSERT_EQ(Model().SpringMembers.Count(), 1);
    const auto springEnds = Model().SpringMembers.At(1).EndJoints;
    const QPoint springPoint = JointPoint(springEnds[0]) + (JointPoint(springEnds[1]) - JointPoint(springEnds[0])) / 4;
    EXPECT_EQ(OpenedBy(springPoint), QStringLiteral("Spring Member 1 Properties"));
    EXPECT_TRUE(OpenedOverTheFrameWindow());

    // A joint dragged moves by what the mouse moved.
    const TPoint3D before = Model().Joints.At(joint).Position;
    Drag(View(kFrameKind), JointPoint(joint), JointPoint(joint) + QPoint(0, -40));
    EXPECT_GT(Model().Joints.At(joint).Position.y, before.y + 0.1);
}

// Clipping switched on keeps the whole of a model just opened: the box is the model's,
// not the windows' first box or the last model's.
TEST_F(FrameToolsJourney, ClippingAModelJustOpenedKeepsAllOfIt) {
    const auto everyJointInside = [this] {
        const TViewPoints& points = *dynamic_cast<BWThreeDView&>(View(kFrameKind)).ModelViewPoints();
        for (int j = 1; j <= Model().Joints.Count(); ++j)
            if (!points.InClipBox(j)) return false;
        return true;
    };
    Start(ExamplesFolder() + "/building.bwd");
    QAction* clip = BarButtonOf(Frame(kFrameKind), cmd::ClipToggle);
    ASSERT_NE(clip, nullptr);
    PressBarButton(clip);
    ASSERT_EQ(FrameState().ClipFrameStyle(), kClipFrameGray);
    EXPECT_TRUE(everyJointInside());
    // Another model opened while clipping is on is clipped to its own frame.
    const std::string truss = ExamplesFolder() + "/truss.bwd";
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, truss); });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    Settle(100);
    ASSERT_EQ(FrameState().ClipFrameStyle(), kClipFrameGray);
    EXPECT_TRUE(everyJointInside());
}

// The grid lock on the Member bar, the clipping and masking toggles on the Frame, Load and
// Plot windows' own bars (each window's buttons show the one state), and the Joint bar's
// spring button.
TEST_F(FrameToolsJourney, TheBarsLockTheGridSwitchClippingAndMaskingAndSetSprings) {
    Start(ExamplesFolder() + "/building.bwd");
    // Maximised, each window shows its bars whole.
    MaximiseTheFrameWindow();
    QAction* clip = BarButtonOf(Frame(kFrameKind), cmd::ClipToggle);
    QAction* mask = BarButtonOf(Frame(kFrameKind), cmd::MaskToggle);
    ASSERT_TRUE(clip && mask);
    EXPECT_FALSE(clip->icon().isNull());
    // No menu item carries them: the tip is the prompt's short name alone.
    EXPECT_EQ(clip->toolTip().toStdString(), "Toggle Clipping");
    EXPECT_EQ(clip->text().toStdString(), "Toggle Clipping");
    PressBarButton(clip);
    EXPECT_TRUE(clip->isChecked());
    EXPECT_EQ(FrameState().ClipFrameStyle(), kClipFrameGray) << "the last style, gray at start";
    PressBarButton(mask);
    EXPECT_TRUE(mask->isChecked());
    EXPECT_EQ(Model().MaskMode, kClipFrameGray);
    Keep(Picture(Main()), "clip-mask-buttons");
    // The Load window's own buttons show both on and switch both off again; so do the
    // Plot window's after them.
    Menu({"Window", "3 Load"});
    Settle(100);
    QAction* loadClip = BarButtonOf(Frame(kLoadKind), cmd::ClipToggle);
    QAction* loadMask = BarButtonOf(Frame(kLoadKind), cmd::MaskToggle);
    ASSERT_TRUE(loadClip && loadMask);
    EXPECT_TRUE(loadClip->isChecked() && loadMask->isChecked());
    PressBarButton(loadClip);
    PressBarButton(loadMask);
    EXPECT_FALSE(loadClip->isChecked());
    EXPECT_FALSE(loadMask->isChecked());
    EXPECT_EQ(FrameState().ClipFrameStyle(), kClipFrameOff);
    EXPECT_EQ(Model().MaskMode, kClipFrameOff);
    Menu({"Window", "5 Plot"});
    Settle(100);
    QAction* plotClip = BarButtonOf(Frame(5), cmd::ClipToggle);
    ASSERT_NE(plotClip, nullptr);
    EXPECT_FALSE(plotClip->isChecked());
    PressBarButton(plotClip);
    EXPECT_EQ(FrameState().ClipFrameStyle(), kClipFrameGray);
    PressBarButton(plotClip);
    EXPECT_EQ(FrameState().ClipFrameStyle(), kClipFrameOff);

    Menu({"Window", "1 Frame"});
    Settle(100);
    ASSERT_TRUE(Frame(kFrameKind).isMaximized());
    QAction* lock = BarButtonOf(Frame(kFrameKind), cmd::GridLock);
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->isChecked());
    PressBarButton(lock);
    EXPECT_TRUE(lock->isChecked());
    EXPECT_TRUE(FrameState().GridSnap());
    EXPECT_TRUE(FrameState().GridVisible());
    Shot(View(kFrameKind), "frame-grid-lock");
    PressBarButton(lock);
    EXPECT_FALSE(lock->isChecked());
    EXPECT_FALSE(FrameState().GridSnap());
    EXPECT_FALSE(FrameState().GridVisible());

    // The spring button asks for the springs of the selected joints.
    QAction* spring = BarButtonOf(Frame(kFrameKind), cmd::JointSpringButton);
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->isEnabled()) << "no joint selected";
    SelectByNumber("Joint...", "1");
    EXPECT_TRUE(spring->isEnabled());
    auto opened = std::make_shared<bool>(false);
    WhenOpens([this, opened](QWidget& dialog) {
        *opened = true;
        Press(dialog, "Cancel");
    });
    PressBarButton(spring);
    EXPECT_TRUE(*opened);
}

// The ink of a picture: its bounding box, empty when there is none.
QRect InkBox(int width, int height, const std::function<bool(int, int)>& ink) {
    QRect box;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ink(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// The local member load dialogs show the member and its load with their six direction
// buttons placed around the picture: +y above, -y below, -x left and +x right. The
// picture fills the template's square in its proportions, not its 32 pixels.
TEST_F(FrameToolsJourney, TheLocalLoadDialogsShowTheirPictureAmidTheDirectionButtons) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "3 Load"});
    Menu({"Case", "2 Floor load"});
    SelectByNumber("Member...", "1");
    struct Dialog {
        const char* item;
        int picture, firstButton, bitmap;
    };
    for (const Dialog& d : {Dialog{"Local Point Load...", dlg::LocalPointLoad::Picture, dlg::LocalPointLoad::Button1,
                                   bmp::LocalPointLoadPicture},
                            Dialog{"Local Dist'd Load...", dlg::LocalDistributedLoad::Picture,
                                   dlg::LocalDistributedLoad::Button1, bmp::LocalDistributedLoadPicture},
                            Dialog{"Local Moment...", dlg::LocalMoment::Picture, dlg::LocalMoment::Button1,
                                   bmp::LocalMomentPicture}}) {
        SCOPED_TRACE(d.item);
        const std::optional<TBitmapData> bitmap = SymbolBitmapResource(d.bitmap);
        ASSERT_TRUE(bitmap && bitmap->width == 32 && bitmap->height == 32);
        const QRect drawn = InkBox(32, 32, [&](int x, int y) {
            const std::size_t at = std::size_t(y) * bitmap->rowBytes + x / 8;
            return at < bitmap->bits.size() && (bitmap->bits[at] & (0x80 >> (x % 8))) == 0;
        });
        WhenOpens([this, d, drawn](QWidget& dialog) {
            Keep(dialog.grab().toImage(), std::string("local-load-") + std::to_string(d.picture));
            QWidget* picture = Control(dialog, d.picture);
            ASSERT_NE(picture, nullptr);
            const QImage shown = Picture(*picture).convertToFormat(QImage::Format_RGB32);
            const QRect ink =
                InkBox(shown.width(), shown.height(), [&](int x, int y) { return qGray(shown.pixel(x, y)) < 64; });
            ASSERT_FALSE(ink.isEmpty()) << "the member and its load are drawn";
            // The square picture takes the control's shorter side: each of its 32 pixels
            // is side / 32 of the screen's, within a pixel's rounding at either edge.
            const int side = std::min(shown.width(), shown.height());
            ASSERT_GT(side, 40) << "the template's rectangle is larger than the picture";
            const double scale = side / 32.0;
            EXPECT_NEAR(ink.width(), drawn.width() * scale, 2.0);
            EXPECT_NEAR(ink.height(), drawn.height() * scale, 2.0);
            // Centred: the picture's square in the middle of the control.
            EXPECT_NEAR(ink.left(), (shown.width() - side) / 2.0 + drawn.left() * scale, 2.0);
            EXPECT_NEAR(ink.top(), (shown.height() - side) / 2.0 + drawn.top() * scale, 2.0);
            const QPoint middle = picture->mapTo(&dialog, picture->rect().center());
            const auto at = [&](int k) {
                QWidget* button = Control(dialog, d.firstButton + k - 1);
                return button ? button->mapTo(&dialog, button->rect().center()) : QPoint();
            };
            // Buttons 1 to 6: -y, -x, -z, +y, +x, +z.
            EXPECT_GT(at(1).y(), middle.y());
            EXPECT_LT(at(4).y(), middle.y());
            EXPECT_LT(at(2).x(), middle.x());
            EXPECT_GT(at(5).x(), middle.x());
            Press(dialog, "Cancel");
        });
        Menu({"Load", d.item});
    }
}

}  // namespace
}  // namespace bw::journey
