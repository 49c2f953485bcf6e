#pragma once
// The Qt world for the kit's interface tests: one application on the offscreen
// platform, the kit's Qt services, a visible main window as the owner, and fresh
// headless message boxes per test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "controls/BusyState.h"
#include "controls/Progress.h"
#include "controls/ui/QtDialogHosts.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class QtControlsTest : public ::testing::Test {
protected:
    QtControlsTest() {
        main.resize(900, 700);
        main.show();
        QApplication::setActiveWindow(&main);
        ResetBusyState();
    }
    ~QtControlsTest() override {
        EndProgress();
        ResetBusyState();
    }

    // Runs `act` on the modal window once its loop runs.
    void OnModal(std::function<void(QDialog&)> act) {
        services.Hosts().onModalShown = [act](QDialog& window) {
            QTimer::singleShot(0, &window, [act, &window] { act(window); });
        };
    }

    // Saves a picture of the window when BW_DIALOG_SHOTS names a folder.
    static void Shot(QWidget& w, const QString& name) {
        const QString dir = qEnvironmentVariable("BW_DIALOG_SHOTS");
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(name + ".png"));
    }

    AppFirst appFirst_;
    HeadlessPlatform platform;
    QMainWindow main;
    ui::TQtControlsServices services;
};

}  // namespace bw::test
