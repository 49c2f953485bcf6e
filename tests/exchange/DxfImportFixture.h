#pragma once
// The headless world of the drawing import's tests: a settings file of the test's own, the
// import options as at a fresh start, an empty drawing store, the dialog hosts, message
// boxes and keys of the controls' tests, and a folder for files.
#include <fstream>
#include <string>

#include "core/settings/SettingsStore.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/ImportConfigurations.h"
#include "tests/controls/ControlsFixture.h"

namespace bw::test {

class DxfImportTest : public ControlsTest {
protected:
    DxfImportTest() : settings_(dir.File("settings.conf")) {
        ImportOptions().Reset();
        ClearDXFGeometry();
    }
    ~DxfImportTest() override {
        ImportOptions().Reset();
        ClearDXFGeometry();
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The user accepts the Import Options dialog as it stands.
    void AcceptImportOptions() {
        hosts.QueueScript([](TDialog& d) { d.UserOk(); });
    }

    TempDir dir;

private:
    ScopedSettingsFile settings_;
};

}  // namespace bw::test
