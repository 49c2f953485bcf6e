#include "tests/journeys/Journey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "controls/ui/DialogPanel.h"
#include "controls/ui/QtDialogHosts.h"
#include "core/strings/StringLists.h"
#include "platform/qt/QtPlatform.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "shell/ui/Application.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/ThreeDView.h"
#include "tests/support/EditingTest.h"
#include "views/ViewStateProjection.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw::journey {

namespace {

constexpr int kPollMs = 20;
// A modal window that no handler takes is closed after this long.
constexpr int kUnexpectedTicks = 3000 / kPollMs;
// A desktop's main window.
constexpr QSize kDesktopSize{1600, 1000};
constexpr int kDragSteps = 8;
// Where a check box or radio button is clicked: on its box.
constexpr int kBoxClickX = 6;
// Moves come further apart than a gesture takes them (it drops those within 20 ms).
constexpr int kDragStepMs = 25;

QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

void SetVariable(const char* name, const std::string& value) { qputenv(name, QByteArray::fromStdString(value)); }

}  // namespace

std::string ExamplesFolder() { return BW_EXAMPLES_DIR; }

QString ItemText(const QString& text) {
    QString t = text.section(u'\t', 0, 0);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i + 1 < t.size()) ++i;
        out += t[i];
    }
    return out;
}

QString WidgetText(const QWidget& widget) {
    if (auto* b = qobject_cast<const QAbstractButton*>(&widget)) return ItemText(b->text());
    if (auto* l = qobject_cast<const QLabel*>(&widget)) return ItemText(l->text());
    if (auto* g = qobject_cast<const QGroupBox*>(&widget)) return ItemText(g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(&widget)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(&widget)) return c->currentText();
    return {};
}

// What the program's executable sets up before its application object, and the
// variables that name the user's folders, kept for the journey's life.
struct Journey::State {
    test::TempDir folder;
    QByteArray home = qgetenv("HOME");
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QByteArray cwd = QDir::currentPath().toLocal8Bit();
    std::unique_ptr<plat::qt::QtPlatform> platform;
    std::unique_ptr<ui::TQtControlsServices> controls;
};

Journey::Journey() : state_(std::make_unique<State>()) {
    test::TestApp();
    QApplication::setApplicationDisplayName(QString::fromStdString(LoadResourceString(programinfo::Title)));
    const std::filesystem::path home = state_->folder.path();
    std::filesystem::create_directories(home / ".config");
    SetVariable("HOME", home.string());
    SetVariable("XDG_CONFIG_HOME", (home / ".config").string());
    poll_.setInterval(kPollMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { PollModal(); });
    poll_.start();
}

Journey::~Journey() {
    if (app_) {
        test::ExpectNoChangesOutsideSteps(Document(), changesAtStart_);
        // A journey that failed half way may leave a window open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        app_->ExitInstance();
        app_.reset();
    }
    poll_.stop();
    state_->controls.reset();
    state_->platform.reset();
    QDir::setCurrent(QString::fromLocal8Bit(state_->cwd));
    qputenv("HOME", state_->home);
    qputenv("XDG_CONFIG_HOME", state_->config);
    EXPECT_TRUE(pending_.empty()) << pending_.size() << " expected window(s) never opened";
}

void Journey::Start(const std::string& model) {
    ASSERT_FALSE(app_) << "the program is running";
    // A second start replaces the services of the first: they go first, in the reverse
    // order of their making, so that each puts back what it found.
    state_->controls.reset();
    state_->platform.reset();
    state_->platform = std::make_unique<plat::qt::QtPlatform>();
    state_->controls = std::make_unique<ui::TQtControlsServices>();
    app_ = std::make_unique<TBWApp>();
    QStringList arguments{QStringLiteral("braceworks")};
    if (!model.empty()) arguments << QString::fromStdString(model);
    ASSERT_TRUE(app_->InitInstance(arguments));
    UseOwnSectionsLibrary();
    QMainWindow& main = Main();
    if (!main.isMaximized()) main.resize(kDesktopSize);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Settle(100);
    // Opening the model is no edit; everything the journey does from here on is one.
    changesAtStart_ = Document().ChangesOutsideSteps();
}

// The section commands write the library back to its file: each journey writes a copy of
// its own, never the build's, which other tests read meanwhile.
void Journey::UseOwnSectionsLibrary() {
    TBinaryDataFile& file = Document().Sections().file;
    const std::filesystem::path shared = file.GetPath();
    std::error_code error;
    if (shared.empty() || !std::filesystem::exists(shared, error)) return;
    const std::filesystem::path own = state_->folder.path() / shared.filename();
    std::filesystem::copy_file(shared, own, std::filesystem::copy_options::overwrite_existing, error);
    ASSERT_FALSE(error) << "the sections library could not be copied: " << error.message();
    file.SetPath(own.string());
}

void Journey::Quit() {
    ASSERT_TRUE(app_);
    test::ExpectNoChangesOutsideSteps(Document(), changesAtStart_);
    Main().close();
    Settle();
    app_->ExitInstance();
    app_.reset();
}

QMainWindow& Journey::Main() const { return *app_->GetMainFrame(); }

TChildFrame& Journey::Frame(int kind) const {
    TChildFrame* child = app_->ChildOfKind(kind);
    EXPECT_NE(child, nullptr) << "no window of kind " << kind;
    return *child;
}

QWidget& Journey::View(int kind) const { return *Frame(kind).View(); }

QString Journey::Title() const { return Main().windowTitle(); }

QImage Journey::Picture(QWidget& widget) const { return widget.grab().toImage(); }

void Journey::Keep(const QImage& picture, const std::string& name) const {
    const QByteArray folder = qgetenv("BW_JOURNEY_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QString::fromLocal8Bit(folder) + u'/' + QString::fromStdString(name) + QStringLiteral(".png"));
}

QImage Journey::Shot(QWidget& widget, const std::string& name) {
    Settle(50);
    const QImage picture = Picture(widget);
    Keep(picture, name);
    return picture;
}

QPoint Journey::OnScreen(int kind, const TPoint3D& point) const {
    auto* view = dynamic_cast<ThreeDView*>(&View(kind));
    if (view == nullptr || view->State() == nullptr) {
        ADD_FAILURE() << "window " << kind << " has no projection";
        return {};
    }
    const TViewState& state = *view->State();
    const TScreenPoint p = TViewStateProjection(state, kind == 1).ProjectToScreen(state.Projection(), point);
    return {p.x, p.y};
}

TModelDocument& Journey::Document() const { return app_->GetModelDocument().Data(); }

TWindowState& Journey::Windows() const { return app_->WindowState(); }

std::string Journey::Folder() const { return state_->folder.path().string(); }

std::string Journey::File(const std::string& name) const { return state_->folder.File(name); }

// --- input ---------------------------------------------------------------------------

QMenu* Journey::OpenMenuBarMenu(const QString& title) {
    QMenuBar* bar = Main().menuBar();
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || ItemText(a->text()) != title) continue;
        const QChar key = Mnemonic(a->text());
        if (key.isNull()) {
            ADD_FAILURE() << "the menu \"" << title.toStdString() << "\" has no accelerator";
            return nullptr;
        }
        // A letter two menus share only moves between them: the keyboard cannot open either.
        for (QAction* other : bar->actions())
            if (other != a && other->isVisible() && Mnemonic(other->text()) == key)
                ADD_FAILURE() << "Alt+" << key.toLatin1() << " is shared by \"" << title.toStdString() << "\" and \""
                              << ItemText(other->text()).toStdString() << "\"";
        QTest::keyClick(&Main(), key.toLatin1(), Qt::AltModifier);
        if (!WaitUntil([a] { return a->menu() && a->menu()->isVisible(); }, 2000)) {
            ADD_FAILURE() << "Alt+" << key.toLatin1() << " did not open \"" << title.toStdString() << "\"";
            return nullptr;
        }
        return a->menu();
    }
    ADD_FAILURE() << "the menu bar has no \"" << title.toStdString() << "\"";
    return nullptr;
}

void Journey::ChooseInMenu(QMenu& menu, const QStringList& path, int from) {
    const QString& name = path[from];
    QAction* target = nullptr;
    int sharing = 0;
    const QList<QAction*> actions = menu.actions();
    for (QAction* a : actions)
        if (a->isVisible() && !a->isSeparator() && ItemText(a->text()) == name) target = a;
    if (target == nullptr || !target->isEnabled()) {
        ADD_FAILURE() << "\"" << name.toStdString() << "\" is " << (target ? "disabled" : "not in the menu");
        QTest::keyClick(&menu, Qt::Key_Escape);
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
        return;
    }
    const QChar key = Mnemonic(target->text());
    // A menu counts its disabled items too when it looks for a letter's item. A letter two
    // items share reaches neither at one key: every menu's letters are distinct.
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator() || key.isNull() || Mnemonic(a->text()) != key) continue;
        if (++sharing > 1)
            ADD_FAILURE() << "the letter " << key.toLatin1() << " is shared by \"" << name.toStdString() << "\" and \""
                          << ItemText(a->text()).toStdString() << "\"";
    }
    QPointer<QMenu> sub = target->menu();
    if (!key.isNull() && sharing == 1) {
        QTest::keyClick(&menu, key.toLatin1());
    } else {
        // The arrow keys to the item, as a user does where letters are shared.
        for (int i = 0; i < actions.size() * 2 && menu.activeAction() != target; ++i)
            QTest::keyClick(&menu, Qt::Key_Down);
        EXPECT_EQ(menu.activeAction(), target) << "the arrow keys did not reach \"" << name.toStdString() << "\"";
        QTest::keyClick(&menu, sub ? Qt::Key_Right : Qt::Key_Return);
    }
    if (sub == nullptr) return;
    if (!WaitUntil([sub] { return sub && sub->isVisible(); }, 2000)) {
        ADD_FAILURE() << "\"" << name.toStdString() << "\" did not open its menu";
        return;
    }
    if (from + 1 < path.size()) ChooseInMenu(*sub, path, from + 1);
}

void Journey::Menu(const QStringList& path) {
    ASSERT_FALSE(path.isEmpty());
    // The idle pass enables the items for the window that is active now.
    Settle(20);
    GiveActivationBack();
    QMenu* menu = OpenMenuBarMenu(path.front());
    if (menu == nullptr) return;
    if (path.size() == 1) return;
    ChooseInMenu(*menu, path, 1);
    Settle();
}

void Journey::ContextMenu(QWidget& widget, QPoint at, const QStringList& path, Qt::KeyboardModifiers modifiers) {
    // The menu opens at this click, ahead of the windows queued for what its item opens.
    pending_.push_front({true, [this, path](QWidget& popup) {
                            auto* menu = qobject_cast<QMenu*>(&popup);
                            ASSERT_NE(menu, nullptr) << "the right button opened no menu";
                            // Chosen from the menu's own loop: an item that opens a dialog
                            // then runs it where the next handler can meet it.
                            QTimer::singleShot(0, menu, [this, menu, path] { ChooseInMenu(*menu, path, 0); });
                        }});
    Click(widget, at, Qt::RightButton, modifiers);
    Settle();
}

void Journey::ButtonMenu(QWidget& widget, const QStringList& path) {
    pending_.push_back({true, [this, path](QWidget& popup) {
                            auto* menu = qobject_cast<QMenu*>(&popup);
                            ASSERT_NE(menu, nullptr) << "the button opened no menu";
                            ChooseInMenu(*menu, path, 0);
                        }});
    Click(widget, widget.rect().center());
    Settle();
}

QStringList Journey::ContextMenuItems(QWidget& widget, QPoint at, const QStringList& path) {
    QStringList items;
    pending_.push_front({true, [this, path, &items](QWidget& popup) {
                            auto* menu = qobject_cast<QMenu*>(&popup);
                            ASSERT_NE(menu, nullptr) << "the right button opened no menu";
                            if (!path.isEmpty()) ChooseInMenu(*menu, path, 0);
                            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                                for (QAction* a : open->actions())
                                    if (!a->isSeparator()) items << ItemText(a->text());
                            for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
                                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                        }});
    Click(widget, at, Qt::RightButton);
    Settle();
    return items;
}

void Journey::Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    // The program's keys (F2, Ctrl+Z) are the main window's: it must be the active one.
    GiveActivationBack();
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
    Settle(20);
}

void Journey::Type(QWidget& widget, const QString& text) {
    QTest::keyClicks(&widget, text);
    Settle(20);
}

void Journey::Key(int key, Qt::KeyboardModifiers modifiers) {
    GiveActivationBack();
    QTest::keyClick(KeyboardFocus(), static_cast<Qt::Key>(key), modifiers);
    Settle(20);
}

void Journey::Type(const QString& text) {
    GiveActivationBack();
    for (const QChar c : text) QTest::keyClick(KeyboardFocus(), c.toLatin1());
    Settle(20);
}

QWidget* Journey::KeyboardFocus() {
    // An open menu holds the keyboard.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

void Journey::Fill(QWidget& field, const QString& text) {
    Click(field, field.rect().center());
    QWidget* target = &field;
    if (auto* combo = qobject_cast<QComboBox*>(&field); combo && combo->lineEdit()) target = combo->lineEdit();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // A character beyond ASCII has no key of its own: it comes as an input method sends it,
    // a key event carrying the text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Settle(20);
}

std::string Journey::Sample(const std::string& name) const {
    const std::string copy = File(name);
    std::filesystem::copy_file(ExamplesFolder() + "/" + name, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

void Journey::SetCheck(QWidget& dialog, int id, bool on) {
    auto* box = qobject_cast<QAbstractButton*>(Control(dialog, id));
    ASSERT_NE(box, nullptr) << id;
    if (box->isChecked() != on) Click(*box, {6, box->height() / 2});
    EXPECT_EQ(box->isChecked(), on) << WidgetText(*box).toStdString();
}

void Journey::Choose(QWidget& dialog, int id, const QString& entry) {
    auto* combo = qobject_cast<QComboBox*>(Control(dialog, id));
    ASSERT_NE(combo, nullptr) << id;
    const int target = combo->findText(entry);
    ASSERT_GE(target, 0) << entry.toStdString();
    combo->setFocus();
    while (combo->currentIndex() < target) Key(*combo, Qt::Key_Down);
    while (combo->currentIndex() > target) Key(*combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), entry);
}

void Journey::Click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    PressMoveRelease(widget, at, {}, button, modifiers);
}

void Journey::DoubleClick(QWidget& widget, QPoint at) {
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
    Settle(20);
}

void Journey::Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   int holdMs) {
    std::vector<QPoint> path;
    for (int i = 1; i <= kDragSteps; ++i) path.push_back(from + (to - from) * i / kDragSteps);
    QTest::mouseMove(&widget, from);
    PressMoveRelease(widget, from, path, button, modifiers, holdMs);
}

bool Journey::ChooseProjection(int kind, int button) {
    auto* view = dynamic_cast<ThreeDView*>(&View(kind));
    if (view == nullptr || view->ViewButton() == nullptr) {
        ADD_FAILURE() << "window " << kind << " has no View button";
        return false;
    }
    auto opened = std::make_shared<bool>(false);
    WhenOpens([this, opened, button](QWidget& dialog) {
        *opened = true;
        if (QWidget* choice = Control(dialog, button)) Click(*choice, choice->rect().center());
    });
    // Where the button is drawn, over the view's corner.
    Click(*view, view->ViewButton()->geometry().center());
    Settle(100);
    if (!*opened) {
        ADD_FAILURE() << "the View button opened no dialog";
        pending_.pop_back();
    }
    return *opened;
}

void Journey::Hold(QWidget& widget, QPoint at, int ms) {
    PressMoveRelease(widget, at, {}, Qt::LeftButton, Qt::NoModifier, ms);
}

void Journey::PressMoveRelease(QWidget& widget, QPoint from, const std::vector<QPoint>& path, Qt::MouseButton button,
                               Qt::KeyboardModifiers modifiers, int holdMs) {
    QPointer<QWidget> target(&widget);
    auto released = std::make_shared<bool>(false);
    // The hand moves the mouse over the screen: a window that moves under it meanwhile
    // (bars shown or hidden by the press) does not take the mouse along.
    const auto onScreen = [&widget](QPoint p) { return widget.mapToGlobal(p); };
    int due = 0;
    for (const QPoint& p : path) {
        due += kDragStepMs;
        QTimer::singleShot(due, [target, at = onScreen(p)] {
            if (target) QTest::mouseMove(target, target->mapFromGlobal(at));
        });
    }
    const QPoint to = onScreen(path.empty() ? from : path.back());
    QTimer::singleShot(due + holdMs, [target, released, button, modifiers, to] {
        if (target) QTest::mouseRelease(target, button, modifiers, target->mapFromGlobal(to));
        *released = true;
    });
    QTest::mousePress(&widget, button, modifiers, from);
    EXPECT_TRUE(WaitUntil([released] { return *released; }, due + holdMs + 5000)) << "the button never came up";
    Settle(20);
}

void Journey::GiveActivationBack() {
    QWidget* active = QApplication::activeWindow();
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    // A menu here has closed: an open one is the active popup.
    if (active != nullptr && active->isVisible() && !qobject_cast<QMenu*>(active)) return;
    Main().activateWindow();
    QApplication::setActiveWindow(&Main());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Main()));
}

void Journey::Hover(QWidget& widget, QPoint at) {
    GiveActivationBack();
    // The pointer goes where the mouse moves, as a window system moves it (the offscreen
    // platform leaves it where it was).
    QCursor::setPos(widget.mapToGlobal(at));
    QTest::mouseMove(&widget, at);
    Settle(20);
}

void Journey::Wheel(QWidget& widget, QPoint at, int notches) {
    // The wheel turns under the mouse: the event goes to the widget drawn there.
    QWidget* window = widget.window();
    const QPoint inWindow = widget.mapTo(window, at);
    QWidget* under = window->childAt(inWindow);
    if (under == nullptr) under = window;
    const QPoint local = under->mapFrom(window, inWindow);
    QTest::mouseMove(&widget, at);
    QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &event);
    Settle(20);
}

void Journey::Press(QAbstractButton* button) {
    if (button == nullptr) return;  // Button() has said what is missing
    // A check box or radio button takes clicks on its box and its text only, which a
    // wide one does not reach to its middle.
    const bool boxed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint at = boxed ? QPoint(std::min(kBoxClickX, button->width() / 2), button->height() / 2)
                            : button->rect().center();
    Click(*button, at);
}

void Journey::Settle(int ms) {
    // A loop that waits for events as the program's own does, so that its idle pass (the
    // menus' and bars' states, the title) runs; processing events alone never goes idle.
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 1), &loop, &QEventLoop::quit);
    loop.exec();
}

bool Journey::WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms) return done();
        Settle(10);
    }
    return true;
}

// --- modal windows -------------------------------------------------------------------

void Journey::WhenOpens(std::function<void(QWidget&)> handle) { pending_.push_back({false, std::move(handle)}); }

void Journey::PollModal() {
    std::erase_if(handled_, [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
    const bool popup = !pending_.empty() && pending_.front().popup;
    QWidget* open = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (open == nullptr || !open->isVisible()) return;
    if (std::find(handled_.begin(), handled_.end(), open) != handled_.end()) {
        if (answering_ > 0) return;
        if (stuck_ != open) {
            stuck_ = open;
            stuckTicks_ = 0;
            return;
        }
        if (++stuckTicks_ < kUnexpectedTicks) return;
        ADD_FAILURE() << "a window the journey answered stayed open: " << open->windowTitle().toStdString();
        stuck_.clear();
        if (auto* d = qobject_cast<QDialog*>(open)) d->reject();
        else open->close();
        return;
    }
    if (!pending_.empty()) {
        handled_.emplace_back(open);
        auto handle = std::move(pending_.front().handle);
        pending_.pop_front();
        unexpected_.clear();
        ++answering_;
        handle(*open);
        --answering_;
        return;
    }
    if (unexpected_ != open) {
        unexpected_ = open;
        unexpectedTicks_ = 0;
        return;
    }
    if (++unexpectedTicks_ < kUnexpectedTicks) return;
    QString text = open->windowTitle();
    for (QLabel* l : open->findChildren<QLabel*>())
        if (l->isVisible()) text += QStringLiteral(" | ") + l->text();
    ADD_FAILURE() << "a window opened that the journey did not expect: " << text.toStdString();
    unexpected_.clear();
    if (auto* d = qobject_cast<QDialog*>(open)) d->reject();
    else open->close();
}

QWidget* Journey::Control(QWidget& dialog, int id) {
    ui::TDialogPanel* panel = nullptr;
    if (auto* window = qobject_cast<ui::TDialogWindow*>(&dialog)) panel = window->Panel();
    else if (auto* tabs = dialog.findChild<QTabWidget*>()) panel = dynamic_cast<ui::TDialogPanel*>(tabs->currentWidget());
    if (panel == nullptr) {
        ADD_FAILURE() << "\"" << dialog.windowTitle().toStdString() << "\" is not one of the program's dialogs";
        return nullptr;
    }
    QWidget* control = panel->Control(id);
    if (control == nullptr) ADD_FAILURE() << "the dialog has no control " << id;
    return control;
}

QAbstractButton* Journey::Button(QWidget& window, const QString& text) const {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && ItemText(b->text()) == text) return b;
    ADD_FAILURE() << "\"" << window.windowTitle().toStdString() << "\" has no button \"" << text.toStdString() << "\"";
    return nullptr;
}

void Journey::AnswerFileDialog(QWidget& dialog, const std::string& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr) << "\"" << dialog.windowTitle().toStdString() << "\" is not a file dialog";
    // The folder's listing arrives while the name is typed: its completions' popup would take
    // the Return, and a folder it selected on the way would be opened in place of the file.
    name->setCompleter(nullptr);
    Fill(*name, QString::fromStdString(path));
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) view->clearSelection();
    Key(*name, Qt::Key_Return);
}

}  // namespace bw::journey
