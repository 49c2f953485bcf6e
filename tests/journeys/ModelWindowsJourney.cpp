// The model windows as a user reads and edits them: a support at the origin drawn whole
// over the axes, spring members drawn and joined, Select All, the Selection tool bar and
// the right-button Select menu, the Load window's caption and the distributed load's
// direction buttons, and the Plot window's reaction values.
#include "tests/journeys/FrameWithMassesSteps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "graphics/Symbol.h"
#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "shell/ui/Application.h"
#include "shell/ui/ChildFrame.h"
#include "views/ColourSettings.h"
#include "views/SupportSymbols.h"

namespace bw::journey {
namespace {

// The pinned support standing upright, as the front view shows building.bwd's feet; the
// distributed load pointing down, up, left and right.
constexpr int kPinnedUpright = 315;
constexpr int kDistributedSymbols[4] = {251, 252, 254, 253};
constexpr double kStorey = 3.6;  // building.bwd's
// The middle of a direction button's face, inside the frame that marks it checked.
constexpr int kFaceInside = 26;
constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

class ModelWindowsJourney : public FrameWithMassesJourney {
protected:
    QPoint JointPoint(int kind, int joint) { return OnScreen(kind, Model().Joints.At(joint).Position); }
    const TFrameModel& Model() const { return Document().Model(); }
    int JointAt(const TPoint3D& at) const {
        for (int j = 1; j <= Model().Joints.Count(); ++j)
            if (Length3(SubtractVectors(Model().Joints.At(j).Position, at)) < 1e-4) return j;
        ADD_FAILURE() << "no joint at " << at.x << ", " << at.y << ", " << at.z;
        return 0;
    }

    // Selects joints or members by number in the active model window.
    void SelectByNumber(const QString& item, const QString& numbers) {
        WhenOpens([this, numbers](QWidget& d) {
            Fill(*Control(d, dlg::SelectNumber::Numbers), numbers);
            Press(d, "OK");
        });
        Menu({"Edit", "Select", item});
    }

    QAction* SelectionBarButton(int position) {
        for (QToolBar* bar : Main().findChildren<QToolBar*>())
            if (bar->windowTitle() == QStringLiteral("Selection")) return bar->actions().value(position);
        ADD_FAILURE() << "no Selection tool bar";
        return nullptr;
    }
};

// The picture of symbol `number` with its hot spot at `at`, each of its pixels drawn as
// the Frame window draws a joint's symbols (kJointSymbolMagnification wide): its ink in
// black and what lies between its ink in a row in the paper's white. "" when it is so;
// else where it is not.
std::string SymbolShownWhole(const QImage& picture, const TSymbol& symbol, QPoint at) {
    const int k = kJointSymbolMagnification;
    const TIntRect r = symbol.TargetRect(at.x(), at.y(), true, k);
    for (int row = 0; row < symbol.Size(); ++row) {
        int first = -1, last = -1;
        for (int c = 0; c < symbol.Size(); ++c)
            if (symbol.IsInk(c, row)) {
                if (first < 0) first = c;
                last = c;
            }
        for (int c = first; first >= 0 && c <= last; ++c) {
            const QRgb want = symbol.IsInk(c, row) ? kInk : kPaper;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx)
                    if (picture.pixel(r.left + c * k + dx, r.top + row * k + dy) != want)
                        return "row " + std::to_string(row) + " column " + std::to_string(c);
        }
    }
    return {};
}

// The ink (dark pixels) of a picture, cut to its bounding box, as rows of '#' and '.'.
std::vector<std::string> InkOf(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) row += dark(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> InkOf(const TSymbol& symbol) {
    QImage image(symbol.Size(), symbol.Size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < symbol.Size(); ++y)
        for (int x = 0; x < symbol.Size(); ++x)
            if (symbol.IsInk(x, y)) image.setPixel(x, y, kInk);
    return InkOf(image);
}

TEST_F(ModelWindowsJourney, TheFrameWindowDrawsSupportsWholeAndAddsSpringMembers) {
    Start(ExamplesFolder() + "/building.bwd");
    const QImage frame = Picture(View(1));
    Keep(frame, "frame-front");
    // The axes start at the joint at the origin; its support lies over them, whole.
    const int origin = JointAt({0, 0, 0});
    const TSymbol* pinned = App().Symbols().GetSymbol(kPinnedUpright);
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(SymbolShownWhole(frame, *pinned, JointPoint(1, origin)), "");
    EXPECT_EQ(SymbolShownWhole(frame, *pinned, JointPoint(1, JointAt({12, 0, 0}))), "");

    // Geometry > Add Spring Member with nothing selected: the next drag draws one.
    const int springs = Model().SpringMembers.Count();
    const int a = JointAt({0, kStorey, 0}), b = JointAt({6, 0, 0});
    Menu({"Geometry", "Add Spring Member"});
    Drag(View(1), JointPoint(1, a), JointPoint(1, b));
    ASSERT_EQ(Model().SpringMembers.Count(), springs + 1);
    const auto ends = Model().SpringMembers.At(springs + 1).EndJoints;
    EXPECT_NEAR(Model().Joints.At(ends[0]).Position.x, 0.0, 1e-4);
    EXPECT_NEAR(Model().Joints.At(ends[0]).Position.y, kStorey, 1e-4);
    EXPECT_NEAR(Model().Joints.At(ends[1]).Position.x, 6.0, 1e-4);
    EXPECT_NEAR(Model().Joints.At(ends[1]).Position.y, 0.0, 1e-4);
    Keep(Picture(View(1)), "frame-spring-member");
    // With two joints selected it joins them, in one step that Undo takes back.
    SelectByNumber("Joint...", "3,5");
    Menu({"Geometry", "Add Spring Member"});
    ASSERT_EQ(Model().SpringMembers.Count(), springs + 2);
    const auto joined = Model().SpringMembers.At(springs + 2).EndJoints;
    EXPECT_EQ(std::min(joined[0], joined[1]), 3);
    EXPECT_EQ(std::max(joined[0], joined[1]), 5);
    Menu({"Edit", "Undo (Add Spring Member)"});
    EXPECT_EQ(Model().SpringMembers.Count(), springs + 1);

    // Select All takes every member with its joints, not the spring member.
    Menu({"Edit", "Select", "All"});
    EXPECT_EQ(Model().Members.SetCounts[kFrameWindow - 1], Model().Members.Count());
    EXPECT_EQ(Model().SpringMembers.SetCounts[kFrameWindow - 1], 0);

    // The Selection tool bar: the line tool stays chosen, its button checked.
    QAction* rectangle = SelectionBarButton(0);
    QAction* line = SelectionBarButton(1);
    ASSERT_TRUE(rectangle && line);
    EXPECT_TRUE(rectangle->isChecked());
    QToolBar* bar = qobject_cast<QToolBar*>(line->parent());
    ASSERT_NE(bar, nullptr);
    QWidget* lineButton = bar->widgetForAction(line);
    Click(*lineButton, lineButton->rect().center());
    EXPECT_TRUE(line->isChecked());
    EXPECT_FALSE(rectangle->isChecked());
    Keep(Picture(Main()), "selection-bar");

    // The window's own right-button menu (Shift held) selects by label too: read its
    // Select menu while it is open, then leave the menus with Escape.
    QStringList items;
    QTimer::singleShot(500, [this, &items] {
        if (auto* select = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : select->actions())
                if (item->isEnabled()) items << ItemText(item->text());
            Keep(select->grab().toImage(), "select-menu");
        }
        while (QWidget* open = QApplication::activePopupWidget()) QTest::keyClick(open, Qt::Key_Escape);
    });
    ContextMenu(View(1), {View(1).width() - 20, 20}, {"Select"}, Qt::ShiftModifier);
    Settle(600);
    // Shift let go: the next start must not read it as held.
    Hover(View(1), {View(1).width() - 40, 40});
    for (const char* label : {"Joint Label...", "Member Label...", "Design Group Label..."})
        EXPECT_TRUE(items.contains(QString::fromLatin1(label))) << label << " in " << items.join(", ").toStdString();
}

TEST_F(ModelWindowsJourney, TheLoadWindowNamesItsCaseAndShowsTheDistributedLoadSymbols) {
    Start(ExamplesFolder() + "/building.bwd");
    Menu({"Window", "3 Load"});
    Settle(100);
    EXPECT_TRUE(Frame(3).windowTitle().startsWith(QStringLiteral("Load View - ")));
    EXPECT_TRUE(Frame(3).windowTitle().contains(QStringLiteral("Self weight"))) << Frame(3).windowTitle().toStdString();
    Menu({"Case", "2 Floor load"});
    Settle(100);
    EXPECT_TRUE(Frame(3).windowTitle().contains(QStringLiteral("Floor load"))) << Frame(3).windowTitle().toStdString();

    // In the front view the four buttons show the model windows' distributed load symbols.
    SelectByNumber("Member...", "1");
    ASSERT_EQ(Model().Members.SetCounts[kLoadWindow - 1], 1);
    WhenOpens([this](QWidget& d) {
        Keep(d.grab().toImage(), "distributed-load-dialog");
        for (int k = 0; k < 4; ++k) {
            QWidget* button = Control(d, dlg::GlobalDistributedLoad::Button1 + k);
            ASSERT_NE(button, nullptr);
            const TSymbol* symbol = App().Symbols().GetSymbol(kDistributedSymbols[k]);
            ASSERT_NE(symbol, nullptr);
            const QPoint middle = button->rect().center();
            const QImage face = Picture(*button).copy(
                QRect(middle - QPoint(kFaceInside / 2, kFaceInside / 2), QSize(kFaceInside, kFaceInside)));
            EXPECT_EQ(InkOf(face), InkOf(*symbol)) << "button " << k + 1;
        }
        Press(d, "Cancel");
    });
    Menu({"Load", "Global Dist'd Load..."});
}

TEST_F(ModelWindowsJourney, ThePlotWindowShowsReactionValuesBesideTheirArrows) {
    Start(ExamplesFolder() + "/building.bwd");
    WhenOpens([this](QWidget& d) { Press(d, "OK"); });
    Menu({"Analyze", "Analyse..."});
    Menu({"Window", "Result Layout"});
    Settle(200);
    const QImage plot = Picture(View(5));
    Keep(plot, "plot-reactions");
    // Beside each foot, right of its column: the values in the ramp's deep red.
    const TColour deep = RedRampColour(1.0, 0.0, 1.0);
    const QColor want(deep.red >> 8, deep.green >> 8, deep.blue >> 8);
    for (const int x : {0, 6, 12}) {
        const QPoint foot = JointPoint(5, JointAt({double(x), 0, 0}));
        int readable = 0;
        for (int py = foot.y() - 110; py <= foot.y() + 10; ++py)
            for (int px = foot.x() + 3; px <= foot.x() + 90; ++px) {
                if (!plot.rect().contains(px, py)) continue;
                const QColor c = plot.pixelColor(px, py);
                if (std::abs(c.red() - want.red()) < 30 && std::abs(c.green() - want.green()) < 30 &&
                    std::abs(c.blue() - want.blue()) < 30)
                    ++readable;
            }
        EXPECT_GT(readable, 15) << "the values beside the foot at x = " << x;
    }
}

TEST_F(ModelWindowsJourney, AModeShapeIsLabelledAsItsTableReads) {
    ASSERT_NO_FATAL_FAILURE(ShowModeShapeOne());
    // The Actions bar's Deflection button, then with Shift its joint displacements.
    QToolBar* actions = Frame(5).findChildren<QToolBar*>().value(0);
    ASSERT_NE(actions, nullptr);
    QWidget* deflection = actions->widgetForAction(actions->actions().value(3));
    ASSERT_NE(deflection, nullptr);
    Click(*deflection, deflection->rect().center());
    Click(*deflection, deflection->rect().center(), Qt::LeftButton, Qt::ShiftModifier);
    Hover(*deflection, deflection->rect().topLeft() + QPoint(2, 2));
    Settle(200);
    Keep(Picture(View(5)), "plot-mode-shape");
}

// The buttons and boxes of a bar that its overflow arrow hides, by name; none when the bar
// shows them all.
QStringList HiddenOnBar(QToolBar& bar) {
    QStringList hidden;
    for (QAction* action : bar.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QWidget* shown = bar.widgetForAction(action);
        if (!shown || !shown->isVisible() || !bar.rect().contains(shown->geometry()))
            hidden << (action->text().isEmpty() ? action->objectName() : action->text());
    }
    return hidden;
}

// A main window 1024 pixels wide shows every button and box of its bars, the Load Case
// bar's among them, and of the Load and Plot windows' own bars, none behind an overflow
// arrow; also once the Report window brings its format bar, which then takes a row of
// its own, and again when that bar goes.
TEST_F(ModelWindowsJourney, AtTenTwentyFourPixelsWideTheBarsShowEveryButton) {
    Start(ExamplesFolder() + "/building.bwd");
    Main().showNormal();
    Main().resize(1024, 768);
    Settle(100);
    const auto checkBars = [this](const char* when) {
        SCOPED_TRACE(when);
        int shown = 0;
        for (QToolBar* bar : Main().findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible()) continue;
            ++shown;
            EXPECT_EQ(HiddenOnBar(*bar).join(", ").toStdString(), "") << bar->windowTitle().toStdString();
        }
        EXPECT_GE(shown, 4) << "the Standard, Display, Selection and Load Case bars";
        for (const int kind : {3, 5})
            for (QToolBar* bar : Frame(kind).findChildren<QToolBar*>())
                if (bar->isVisible())
                    EXPECT_EQ(HiddenOnBar(*bar).join(", ").toStdString(), "") << bar->windowTitle().toStdString();
    };
    ASSERT_EQ(Main().width(), 1024);
    checkBars("with the Frame window active");
    Keep(Picture(Main()), "bars-at-1024");
    Menu({"Window", "7 Report"});
    ASSERT_TRUE(WaitUntil([this] {
        for (QToolBar* bar : Main().findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            if (bar->windowTitle() == QStringLiteral("Formatting")) return bar->isVisible();
        return false;
    }));
    Settle(100);
    checkBars("with the Report window's format bar");
    Keep(Picture(Main()), "bars-at-1024-with-the-format-bar");
    Menu({"Window", "1 Frame"});
    Settle(100);
    checkBars("after the format bar has gone");
}

}  // namespace
}  // namespace bw::journey
