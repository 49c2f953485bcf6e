#pragma once
// The busy state's view of the window system on Qt: a steady clock, the wait cursor,
// and a look at what the user did while an operation runs on the interface thread.
// A look dispatches nothing into the running operation: input is held back and
// recorded, paints wait for the end of the operation, timers fire later.
#include <QObject>
#include <QPointer>
#include <QVector>
#include <deque>

#include "platform/BusyInput.h"

class QKeyEvent;
class QWidget;
class QWindow;

namespace plat::qt {

// While engaged (an application-wide event filter), key presses are recorded and
// eaten, mouse input is eaten with a left press recorded, paints are put off until
// RepaintHeld and timer events wait for their next round. The pass window, when
// given, keeps its paints, and its input too when passInput is set. Calls that the
// program itself queued (queued connections) still run: they cannot be put off
// without being lost, and nothing queues one while an operation runs.
class HeldInput : public QObject {
    Q_OBJECT
public:
    explicit HeldInput(QObject* parent = nullptr) : QObject(parent) {}
    ~HeldInput() override;
    void Engage(QWidget* passWindow, bool passInput);
    void Disengage();
    // Processes what is pending with the filter engaged.
    void Collect(QWidget* passWindow, bool passInput);
    // Repaints the windows whose paints were put off.
    void RepaintHeld();

    std::deque<int> keys;  // key codes as the program names them (Escape 27)
    bool leftClick = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Passes(QObject* watched) const;
    bool engaged_ = false;
    QPointer<QWidget> pass_;
    bool passInput_ = false;
    QVector<QPointer<QWidget>> heldWidgets_;
    QVector<QPointer<QWindow>> heldWindows_;
};

// The program's key number of a Qt key (letters and digits as their upper-case
// characters, Escape 27, Return 13); 0xFF for any other key.
int ProgramKeyOf(int qtKey);
// The same for a key event, which also tells the numeric keypad's plus and minus.
int ProgramKeyOf(const QKeyEvent& event);

class QtBusyInput : public BusyInput {
public:
    int64_t SteadyMilliseconds() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void RestoreWaitCursor() override;
    void ShowArrowCursor(bool now) override;
    int TakeKeyDown() override;
    bool TakeLeftClick() override;
    void BusyEnded() override;

private:
    HeldInput held_;
    int cursorDepth_ = 0;
};

}  // namespace plat::qt
