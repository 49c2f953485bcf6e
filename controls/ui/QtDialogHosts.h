#pragma once
// Runs the kit's dialogs as Qt windows: modal dialogs and property sheets with
// their own event loop, modeless dialogs shown with their owner disabled while the
// program works on, and the services the application installs at start-up.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "controls/ColourPicker.h"
#include "controls/Dialog.h"
#include "controls/PropertySheet.h"
#include "controls/ui/DialogPanel.h"
#include "controls/ui/QtTrackerInput.h"
#include "controls/ui/SystemThreadPriority.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtSystemSound.h"

namespace bw::ui {

class TQtDialogHosts : public TDialogHosts {
public:
    ~TQtDialogHosts() override;
    int RunModal(TDialog& dialog) override;
    int RunSheet(TPropertySheet& sheet) override;
    bool OpenModeless(TModelessUpdateDialog& dialog) override;
    void PumpModeless(TModelessUpdateDialog& dialog, int loopMode) override;
    void CloseModeless(TModelessUpdateDialog& dialog) override;

    // The window of an open modeless dialog; nullptr when none.
    TDialogWindow* ModelessWindow(const TDialog& dialog) const;
    // Called with every modal window and sheet just before its loop runs (tests
    // act on it from here).
    std::function<void(QDialog&)> onModalShown;
    // Called with each page of a sheet and its panel as the sheet is built, so that the
    // program can put widgets of its own into a page.
    std::function<void(TPropertyPage&, TDialogPanel&)> onPagePanel;

    // The window a new dialog belongs to: the modal window in front, else the active
    // window, else the first main window shown.
    static QWidget* OwnerWindow();

private:
    struct Modeless {
        std::unique_ptr<TDialogWindow> window;
        QPointer<QWidget> owner;
        bool ownerDisabled = false;
    };
    std::map<const TDialog*, Modeless> modeless_;
    plat::qt::HeldInput light_;
};

// The system's colour dialog over the window in front.
class TQtColourDialog : public TSystemColourDialog {
public:
    bool Pick(TColour& colour) override;
};

// The kit's Qt services for the life of the object: the dialog hosts, the busy
// state's input, the warning beep, the progress's thread priority, the mouse gestures'
// input and the colour dialog.
class TQtControlsServices {
public:
    TQtControlsServices();
    ~TQtControlsServices();
    TQtDialogHosts& Hosts() { return hosts_; }

private:
    TQtDialogHosts hosts_;
    plat::qt::QtBusyInput busy_;
    plat::qt::QtSystemSound sound_;
    TSystemThreadPriority priority_;
    TQtTrackerInput tracker_;
    TQtColourDialog colourDialog_;
    plat::ScopedService<TDialogHosts> hostsScope_;
    plat::ScopedService<plat::BusyInput> busyScope_;
    plat::ScopedService<plat::SystemSound> soundScope_;
    plat::ScopedService<TTrackerInput> trackerScope_;
    plat::ScopedService<TSystemColourDialog> colourDialogScope_;
    TThreadPriority* oldPriority_;
};

}  // namespace bw::ui
