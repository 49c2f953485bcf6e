#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>
#include <chrono>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "tests/controls/ui/LayoutCheck.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ui/QtFixture.h"

namespace bw {
namespace {

using BusyAndProgress = test::QtControlsTest;
using Clock = std::chrono::steady_clock;

void PostKey(QWidget* to, int key) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void PostClick(QWidget* on) {
    const QPointF at = QRectF(on->rect()).center();
    const QPointF global = on->mapToGlobal(at);
    QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
}

// Polls as a long loop does until the abort flag is set; the time it took.
std::chrono::milliseconds PollUntilAborted(std::chrono::milliseconds limit) {
    const auto start = Clock::now();
    while (!IsAborted() && Clock::now() - start < limit) PumpProgress();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST_F(BusyAndProgress, PostedEscapeAbortsAtTheNextPollAndNothingElseRuns) {
    QPushButton button("Analyse", &main);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QLineEdit edit(&main);
    edit.move(0, 40);
    edit.show();
    bool timerRan = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { timerRan = true; });

    BeginBusy(0);
    timer.start(1);
    PostClick(&button);
    PostKey(&edit, Qt::Key_Escape);
    PostKey(&edit, Qt::Key_A);
    QCoreApplication::postEvent(&main, new QCloseEvent);  // the close box, while it computes
    const auto took = PollUntilAborted(std::chrono::milliseconds(3000));
    EXPECT_EQ(IsAborted(), 1);
    // Taken at the first poll, 21 ticks (0.35 s) after BeginBusy; the bound leaves room
    // for a loaded machine but not for a second poll.
    EXPECT_LT(took.count(), 690);
    // Nothing was dispatched into the operation: no click, no typing, no timer.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(timerRan);
    EXPECT_TRUE(main.isVisible());
    EndBusy();
    EXPECT_EQ(IsAborted(), 0);
    // After the operation the timer comes round again; the typed keys stay lost.
    const auto start = Clock::now();
    while (!timerRan && Clock::now() - start < std::chrono::seconds(2)) QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(BusyAndProgress, ProgressWindowDisablesItsOwnerAndCancelAborts) {
    SetProgressWindowMode(1);
    BeginProgress("Analysis", "Assembling the stiffness matrix", 100);
    BeginBusy(0);
    auto* step = static_cast<TWindowProgress*>(CurrentProgressStep());
    ASSERT_NE(step, nullptr);
    ui::TDialogWindow* window = services.Hosts().ModelessWindow(*step->Window());
    ASSERT_NE(window, nullptr);
    QPointer<ui::TDialogWindow> alive(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(window->windowTitle(), "Analysis");
    auto* bar = qobject_cast<QProgressBar*>(window->Panel()->Control(dlg::Progress::Bar));
    ASSERT_NE(bar, nullptr);
    StepProgress(50);
    EXPECT_EQ(bar->value(), 1000);
    test::CheckLayout(*window->Panel(), *step->Window());
    Shot(*window, "1136-progress");

    // A click on Cancel made while the operation polls reaches the window.
    auto* cancel = qobject_cast<QPushButton*>(window->Panel()->Control(kIdCancel));
    ASSERT_NE(cancel, nullptr);
    PostClick(cancel);
    PollUntilAborted(std::chrono::milliseconds(3000));
    EXPECT_EQ(IsAborted(), 1);
    EXPECT_TRUE(window->isVisible());  // Cancel only asks the operation to stop
    EndProgress();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(alive.isNull());  // the window went with the progress
}

TEST_F(BusyAndProgress, EscapeInTheProgressWindowAborts) {
    SetProgressWindowMode(1);
    BeginProgress("Design", "Checking members", 10);
    BeginBusy(0);
    auto* step = static_cast<TWindowProgress*>(CurrentProgressStep());
    ui::TDialogWindow* window = services.Hosts().ModelessWindow(*step->Window());
    ASSERT_NE(window, nullptr);
    PostKey(window, Qt::Key_Escape);
    PollUntilAborted(std::chrono::milliseconds(3000));
    EXPECT_EQ(IsAborted(), 1);
    EndProgress();
}

TEST_F(BusyAndProgress, MessageWindowLightPassLosesKeys) {
    QLineEdit edit(&main);
    edit.show();
    {
        TCursorProgressStep step("Printing page 1", 1);  // switch 0: the light pass
        TMessageWindow* message = CurrentMessageWindow();
        ASSERT_NE(message, nullptr);
        ui::TDialogWindow* window = services.Hosts().ModelessWindow(*message);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(qobject_cast<QLabel*>(window->Panel()->Control(dlg::Message::Text))->text(), "Printing page 1");
        Shot(*window, "1203-message");
        EXPECT_FALSE(main.isEnabled());
        PostKey(&edit, Qt::Key_B);
        step.Update();
        step.SetText("Printing page 2");
        EXPECT_EQ(qobject_cast<QLabel*>(window->Panel()->Control(dlg::Message::Text))->text(), "Printing page 2");
    }
    EXPECT_EQ(CurrentMessageWindow(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit.text().isEmpty());
}

// The nice value of the calling thread (19 is the lowest priority of an ordinary thread).
int ThreadNice() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(gettid()));
    EXPECT_EQ(errno, 0);
    return nice;
}

// Whether this system lets a thread lowered to nice 19 go back to where it was: tried on
// a thread of its own, which starts at the caller's priority, so the caller is never left lowered.
bool LoweredThreadsCanGoBack() {
    bool back = false;
    std::thread([&back] {
        const id_t self = id_t(gettid());
        const int nice = getpriority(PRIO_PROCESS, self);
        back = setpriority(PRIO_PROCESS, self, 19) == 0 && setpriority(PRIO_PROCESS, self, nice) == 0;
    }).join();
    return back;
}

// The services the application installs at start-up lower the working thread for a
// progress begun with Control held, and only where the system lets it go back after.
TEST_F(BusyAndProgress, ControlHeldAtTheStartLowersTheThreadUntilTheProgressEnds) {
    const int before = ThreadNice();
    const int lowered = LoweredThreadsCanGoBack() ? 19 : before;
    platform.keys.Press(plat::Key::Control);
    BeginProgress("", "Solving", 10);
    platform.keys.Release(plat::Key::Control);  // releasing changes nothing
    EXPECT_EQ(ThreadNice(), lowered);
    EndProgress();
    EXPECT_EQ(ThreadNice(), before);

    BeginProgress("", "Solving", 10);
    EXPECT_EQ(ThreadNice(), before) << "without Control the thread keeps its priority";
    EndProgress();
}

}  // namespace
}  // namespace bw
