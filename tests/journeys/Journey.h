#pragma once
// The driver of the user-journey tests: the real program's main window on the offscreen
// platform, used only through input events as a person uses it. Menus open by their
// accelerators, dialogs are filled through their fields and closed with their buttons,
// and the view is clicked and dragged where things are drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QMainWindow;
class QMenu;

namespace bw {
struct TPoint3D;
class TBWApp;
class TChildFrame;
class TModelDocument;
class TWindowState;
}  // namespace bw

namespace bw::journey {

// The folder of the sample models.
std::string ExamplesFolder();

class Journey : public ::testing::Test {
protected:
    Journey();
    ~Journey() override;

    // Starts the program as its executable does, on a fresh settings file in a folder of
    // the journey's own (the user's home and configuration folder), opening `model` when
    // given. The main window is shown at a desktop's size.
    void Start(const std::string& model = {});
    // Closes the program as File > Exit would, answering "No" to saving.
    void Quit();

    // --- what is on the screen --------------------------------------------------------
    QMainWindow& Main() const;
    // A model window's frame and its view (kinds: 1 Frame ... 7 Report).
    TChildFrame& Frame(int kind) const;
    QWidget& View(int kind) const;
    // The main window's title.
    QString Title() const;
    // What the view shows now, at its own pixel size.
    QImage Picture(QWidget& widget) const;
    // Saves a picture into BW_JOURNEY_SHOTS (when set) under `name`.png, to look at.
    void Keep(const QImage& picture, const std::string& name) const;
    // What the widget shows once the program has settled, kept under `name`.
    QImage Shot(QWidget& widget, const std::string& name);
    // Where a model window (kinds 1, 3, 5) draws a model point in its projection now.
    QPoint OnScreen(int kind, const TPoint3D& point) const;
    // The visible widget of a type whose text (a button, label or group title; '&' taken
    // out) is `text`, under `inside`; fails the journey when there is none.
    template <class W>
    W* Find(QWidget& inside, const QString& text) const;

    // --- input -----------------------------------------------------------------------
    // Opens the menus of `path` by their accelerators (Alt and the letter, then each item's
    // letter, or the arrow keys where two items share a letter) and chooses the last item.
    // Items are named without '&' and without their shortcut text.
    void Menu(const QStringList& path);
    // The same through the right-button menu that `widget` opens at `at` (with the keys
    // held that `modifiers` names). The menu is met before the windows queued by
    // WhenOpens, so that those can be what its item opens.
    void ContextMenu(QWidget& widget, QPoint at, const QStringList& path,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The same through a menu that a left click on `widget` (a button) drops down.
    void ButtonMenu(QWidget& widget, const QStringList& path);
    // The item texts of the submenu that `path` opens in the right-button menu at `at` (an
    // empty path: of the menu itself); the menus are closed again, nothing chosen.
    QStringList ContextMenuItems(QWidget& widget, QPoint at, const QStringList& path);
    void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(QWidget& widget, const QString& text);
    // The same at the keyboard's focus, wherever that moves while the keys go in (a grid
    // hands the keys after the first to the cell editor the first one opened).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    // Selects the whole text of a field and types `text` in its place.
    void Fill(QWidget& field, const QString& text);
    // Ticks or clears a check box of a dialog by clicking it.
    void SetCheck(QWidget& dialog, int id, bool on);
    // Picks the entry of the dialog's drop-down list `id` by the arrow keys, as a user at
    // the keyboard does.
    void Choose(QWidget& dialog, int id, const QString& entry);
    void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void DoubleClick(QWidget& widget, QPoint at);
    // Presses at `from`, moves in steps to `to` and releases there, after holding the
    // button still for `holdMs` (the program may scroll meanwhile).
    void Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, int holdMs = 0);
    // Clicks the "View" button at the bottom left of a model window (kinds 1, 3, 5) and,
    // in the View dialog it opens, the projection's button (a control of the dialog,
    // dlg::View); false when no dialog opened.
    bool ChooseProjection(int kind, int button);
    // Presses at `at`, keeps the button down for `ms` and releases it there.
    void Hold(QWidget& widget, QPoint at, int ms);
    // Moves the mouse with no button pressed.
    void Hover(QWidget& widget, QPoint at);
    // Turns the mouse wheel by `notches` (positive away from the user).
    void Wheel(QWidget& widget, QPoint at, int notches);
    // Clicks a button in its middle; a missing button fails the journey.
    void Press(QAbstractButton* button);
    // Clicks the button that reads `text` in a window (OK, Cancel, Yes, No ...).
    void Press(QWidget& window, const QString& text) { Press(Button(window, text)); }
    // Lets the program run its queued work (repaints, idle updates) for `ms`.
    void Settle(int ms = 50);
    // Runs the program until `done` holds or `ms` pass; false on the time-out.
    bool WaitUntil(const std::function<bool()>& done, int ms = 5000);

    // --- windows that open modally ---------------------------------------------------
    // What to do with the next modal window (a dialog, a message box, a file dialog) or
    // right-button menu that opens; queued handlers take the windows in the order they
    // open, nested ones included. A modal window nobody expected fails the journey and
    // is closed after a few seconds, so that a journey never hangs.
    void WhenOpens(std::function<void(QWidget&)> handle);
    // A program dialog's control by its id (a property sheet's: on the page shown), and a
    // message box's or dialog's button by text.
    static QWidget* Control(QWidget& dialog, int id);
    QAbstractButton* Button(QWidget& window, const QString& text) const;
    // Answers a file dialog with `path` (typed into its name field, then Enter).
    void AnswerFileDialog(QWidget& dialog, const std::string& path);
    // The handlers still waiting for their window.
    size_t PendingWindows() const { return pending_.size(); }

    // The journey's own folder (its home); files the user makes go there.
    std::string Folder() const;
    std::string File(const std::string& name) const;
    // An example model (or library) copied into the journey's folder, so that the files
    // written beside it land there; the copy's path.
    std::string Sample(const std::string& name) const;

    // The program, for reading what it holds (never to run a command).
    TBWApp& App() const { return *app_; }
    TModelDocument& Document() const;
    TWindowState& Windows() const;

private:
    void UseOwnSectionsLibrary();
    void PollModal();
    // Where a keyboard's keys go now.
    static QWidget* KeyboardFocus();
    // On the offscreen platform a window that closed (a menu, a dialog) can stay the
    // active one; a window system gives the activation back to the main window.
    void GiveActivationBack();
    // Presses at `from`, moves through `path` and releases at its last point (or at
    // `from`) after `holdMs` more. A press may start a loop of its own that follows the
    // mouse until the button comes up (a gesture tracker, a picture button), so the
    // moves and the release come from the event loop, where they reach such a loop as
    // they reach a plain widget.
    void PressMoveRelease(QWidget& widget, QPoint from, const std::vector<QPoint>& path, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers, int holdMs = 0);
    QMenu* OpenMenuBarMenu(const QString& title);
    void ChooseInMenu(QMenu& menu, const QStringList& path, int from);

    struct State;
    std::unique_ptr<State> state_;
    std::unique_ptr<TBWApp> app_;
    // What the document counted outside undo steps when the program had started.
    int changesAtStart_ = 0;
    struct Pending {
        bool popup;  // a right-button menu rather than a modal window
        std::function<void(QWidget&)> handle;
    };
    std::deque<Pending> pending_;
    std::vector<QPointer<QWidget>> handled_;
    QPointer<QWidget> unexpected_;
    int unexpectedTicks_ = 0;
    // An answered window that stays open once its answer is done: the answer missed.
    QPointer<QWidget> stuck_;
    int stuckTicks_ = 0;
    int answering_ = 0;  // answers under way (one may open the next window)
    QTimer poll_;
};

// A widget's own text, '&' taken out: a button's, a label's, a group box's title.
QString WidgetText(const QWidget& widget);
// A menu item's text without '&' and without the shortcut after a tab.
QString ItemText(const QString& text);

template <class W>
W* Journey::Find(QWidget& inside, const QString& text) const {
    for (W* w : inside.findChildren<W*>())
        if (w->isVisible() && WidgetText(*w) == text) return w;
    ADD_FAILURE() << "nothing reads \"" << text.toStdString() << "\" in " << inside.windowTitle().toStdString();
    return nullptr;
}

}  // namespace bw::journey
