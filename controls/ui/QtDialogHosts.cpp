/*
 * Runs dialogs and property sheets in Qt windows: modal ones block in exec() until they end,
 * modeless ones are opened, pumped by their caller and closed. The dialog or sheet object decides
 * when it ends and with what result; the windows only follow it. Open modeless windows are kept in
 * modeless_ by dialog address, together with the owner they disabled, so that closing can undo it.
 * The services object at the end installs the hosts and their companions for as long as it lives.
 */
#include "controls/ui/QtDialogHosts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/Progress.h"
#include "controls/PropertySheet.h"
#include "graphics/ui/FontAndColourDialogs.h"

namespace bw::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TQtDialogHosts::~TQtDialogHosts() = default;

// Prefers the active modal widget, then the active window, then a visible main window, then the
// first visible top-level widget. Null when nothing is visible.
QWidget* TQtDialogHosts::OwnerWindow() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    QWidget* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QMainWindow*>(w)) return w;
        if (!first) first = w;
    }
    return first;
}

// Returns -1 when there is no template or the dialog does not open, and kIdCancel when the window
// closes while the dialog has not ended.
int TQtDialogHosts::RunModal(TDialog& dialog) {
    if (!dialog.Template()) return -1;
    QWidget* owner = OwnerWindow();
    TDialogWindow window(dialog, owner);
    // The panel reports each user action here; once the dialog has ended, done() makes exec()
    // return.
    window.Panel()->afterUserAction = [&] {
        if (dialog.IsEnded()) window.done(dialog.Result());
    };
    dialog.Restart();
    if (!dialog.Open()) return -1;
    if (dialog.IsEnded()) return dialog.Result();  // its initialisation ended it
    if (const auto& over = dialog.CentreRequest()) window.Panel()->CentreOver(*over);
    else window.CentreOver(owner);
    // An update dialog brings its controls up to date whenever its loop falls idle.
    QMetaObject::Connection idle;
    if (auto* update = dynamic_cast<TUpdateDialog*>(&dialog))
        idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                                [update, &window] { update->UpdateControls(0, window.isVisible()); });
    // The hook may already end the dialog, so the check below keeps exec() from waiting on a
    // finished one.
    if (onModalShown) onModalShown(window);
    if (!dialog.IsEnded()) window.exec();
    // For a dialog that is not an update dialog the connection is empty, and disconnecting it does
    // nothing.
    QObject::disconnect(idle);
    return dialog.IsEnded() ? dialog.Result() : kIdCancel;
}

// Sheet pages count from 1 and tabs from 0, hence the shifts by one. The tabs are added without
// titles, which are filled in from the captions after Start(). The tab signal is connected only
// later, so adding the first tab does not ask the sheet to change page.
int TQtDialogHosts::RunSheet(TPropertySheet& sheet) {
    QWidget* owner = OwnerWindow();
    QDialog window(owner);
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    std::vector<TDialogPanel*> panels;
    for (int n = 1; n <= sheet.GetPageCount(); ++n) {
        auto* panel = new TDialogPanel(*sheet.GetPage(n), tabs);
        if (onPagePanel) onPagePanel(*sheet.GetPage(n), *panel);
        panels.push_back(panel);
        tabs->addTab(panel, QString());
    }
    // No Apply and no Help: OK and Cancel only.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    layout->addWidget(buttons);

    sheet.Start();
    if (sheet.GetPageCount() == 0) return kIdCancel;
    window.setWindowTitle(Q(sheet.Caption()));
    for (int n = 1; n <= sheet.GetPageCount(); ++n) tabs->setTabText(n - 1, WithoutMnemonic(Q(sheet.GetPage(n)->Caption())));

    // setCurrentIndex() emits currentChanged at once, and the flag keeps that from asking the
    // sheet again. With page 1 active, a click on the third tab gives index 2; if SetActivePage(3)
    // refuses, the tab returns to index 0.
    bool reverting = false;
    QObject::connect(tabs, &QTabWidget::currentChanged, &window, [&](int index) {
        if (reverting) return;
        // The page shown decides whether it may be left; when not, the tab goes back.
        if (!sheet.SetActivePage(index + 1)) {
            reverting = true;
            tabs->setCurrentIndex(sheet.ActivePage() - 1);
            reverting = false;
        }
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, [&] {
        if (sheet.PressOk()) window.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, [&] { window.reject(); });
    // The Cancel button, Escape and the close box all come through here.
    QObject::connect(&window, &QDialog::rejected, &window, [&] {
        if (!sheet.IsEnded()) sheet.PressCancel();
    });
    window.adjustSize();
    // The window's own centre is subtracted to get its top left corner: over 100,100 to 500,400
    // the centre is 299,249, and a 200 by 100 window, whose centre is 99,49, moves to 200,200.
    if (const auto& over = sheet.CentreRequest())
        window.move(QRect(over->left, over->top, over->right - over->left, over->bottom - over->top).center() -
                    window.rect().center());
    else if (owner && owner->isVisible())
        window.move(owner->frameGeometry().center() - window.rect().center());
    if (onModalShown) onModalShown(window);
    window.exec();
    // Ends the sheet before its result is read, even if the loop stopped without a rejected
    // signal.
    if (!sheet.IsEnded()) sheet.PressCancel();
    return sheet.Result();
}

// The entry is stored only at the end; when Open() fails, the window goes with the local entry and
// the owner has not been touched.
bool TQtDialogHosts::OpenModeless(TModelessUpdateDialog& dialog) {
    if (!dialog.Template()) return false;
    Modeless entry;
    entry.owner = OwnerWindow();
    // A window of its own, so that disabling the owner leaves it usable.
    entry.window = std::make_unique<TDialogWindow>(dialog, nullptr);
    TDialogWindow& window = *entry.window;
    if (dialog.Caption().empty())
        window.SetCaptionless();
    else  // no system menu and no close box
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Set before show(), as Qt does not apply a changed modality to a visible window.
    window.setWindowModality(Qt::ApplicationModal);
    if (!dialog.Open()) return false;
    window.CentreOver(entry.owner);
    // Only an owner that was enabled is disabled and noted, so closing does not enable one that
    // was disabled before.
    if (entry.owner && entry.owner->isEnabled()) {
        entry.owner->setEnabled(false);
        entry.ownerDisabled = true;
    }
    window.show();
    // Paints at once, without waiting for the caller's first pump.
    window.repaint();
    modeless_[&dialog] = std::move(entry);
    return true;
}

void TQtDialogHosts::PumpModeless(TModelessUpdateDialog& dialog, int loopMode) {
    auto it = modeless_.find(&dialog);
    if (it == modeless_.end()) return;
    if (loopMode == 1) {
        // The owner is disabled and the window modal: what runs here is the
        // window's own business and the paints of the others.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        dialog.UpdateControls(0, it->second.window->isVisible());
        return;
    }
    // The light pass: key presses are lost, only the dialog paints.
    light_.Collect(it->second.window.get(), false);
    light_.keys.clear();
    // Dropped like the keys, so that neither carries over into a later pass.
    light_.leftClick = false;
}

// The entry leaves the map first, so lookups made during the closing no longer find the dialog.
// Whether the window was active is read before hide() changes it, and the owner is enabled before
// it is activated, because a disabled window could not take input.
void TQtDialogHosts::CloseModeless(TModelessUpdateDialog& dialog) {
    auto it = modeless_.find(&dialog);
    if (it == modeless_.end()) return;
    Modeless entry = std::move(it->second);
    modeless_.erase(it);
    const bool wasActive = entry.window->isActiveWindow();
    entry.window->hide();
    if (entry.ownerDisabled && entry.owner) entry.owner->setEnabled(true);
    if (entry.owner && wasActive) entry.owner->activateWindow();
    entry.window.reset();
    light_.RepaintHeld();
}

TDialogWindow* TQtDialogHosts::ModelessWindow(const TDialog& dialog) const {
    auto it = modeless_.find(&dialog);
    return it == modeless_.end() ? nullptr : it->second.window.get();
}

bool TQtColourDialog::Pick(TColour& colour) { return PickSystemColour(colour, TQtDialogHosts::OwnerWindow()); }

TQtControlsServices::TQtControlsServices()
    : hostsScope_(hosts_),
      busyScope_(busy_),
      soundScope_(sound_),
      trackerScope_(tracker_),
      colourDialogScope_(colourDialog_),
      oldPriority_(SetThreadPrioritySeam(&priority_)) {}

// Puts the old priority handler back while priority_ still exists, as members are destroyed after
// this body.
TQtControlsServices::~TQtControlsServices() { SetThreadPrioritySeam(oldPriority_); }

}  // namespace bw::ui
