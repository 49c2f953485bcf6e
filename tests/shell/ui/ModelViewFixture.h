#pragma once
// The shared model view made offscreen over a portal frame 12 m wide and 5 m high in the
// front plane, registered as the shell registers each model window.
#include <QApplication>
#include <memory>
#include <string>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/ViewExtents.h"
#include "shell/ui/ModelView.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/shell/ui/ViewTestFrames.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSupport.h"
#include "views/ViewList.h"

namespace bw::test {

class ModelViewFixture : public EditingTest<ControlsTest> {
protected:
    TModelDocument& EditedDocument() override { return document; }
    ModelViewFixture() : settings_(folder_.File("settings.conf")) {
        TestApp();
        document.Model().Initialise();
        AddViewTestPortal(document.Model());
    }
    ~ModelViewFixture() override { ApplicationViewList().Clear(); }

    // Registered as the shell registers each model window, at 600 x 400.
    std::unique_ptr<BWThreeDView> Make(int kind) {
        auto view = std::make_unique<BWThreeDView>(kind, WindowSection(kind), document, windows);
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
        view->RegisterInViewList();
        QApplication::processEvents();
        return view;
    }
    static std::string WindowSection(int kind) { return "Settings\\Window " + std::to_string(kind); }

    static double Width(const TViewExtents& e) { return e.xMax - e.xMin; }

    TModelDocument document;
    TWindowState windows{document};

private:
    SettingsFolder folder_;
    ScopedSettingsFile settings_;
};

}  // namespace bw::test
