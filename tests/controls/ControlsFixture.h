#pragma once
// A headless world for the kit's tests: message boxes, keys, busy input with a
// manual clock, the status bar and the dialog hosts, all fresh per test.
#include <gtest/gtest.h>

#include "controls/BusyState.h"
#include "controls/Dialog.h"
#include "controls/Progress.h"
#include "platform/HeadlessBusy.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : inputScope_(input), statusScope_(status), hostsScope_(hosts) {
        input.UseManualClock(100000);
        ResetBusyState();
    }
    ~ControlsTest() override {
        EndProgress();
        ResetBusyState();
    }

    // Texts of the message boxes shown so far.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& r : platform.boxes.Shown()) texts.push_back(r.text);
        return texts;
    }
    // Runs the dialog with the script playing the user; the dialog's result.
    int Run(TDialog& dialog, THeadlessDialogHosts::Script script) {
        hosts.QueueScript(std::move(script));
        return dialog.RunModal() ? kIdOk : kIdCancel;
    }

    HeadlessPlatform platform;
    plat::HeadlessBusyInput input;
    plat::HeadlessStatusBar status;
    THeadlessDialogHosts hosts;

private:
    plat::ScopedService<plat::BusyInput> inputScope_;
    plat::ScopedService<plat::StatusBar> statusScope_;
    plat::ScopedService<TDialogHosts> hostsScope_;
};

}  // namespace bw::test
