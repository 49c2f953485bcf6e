#pragma once
// The one Qt application of an interface test program, on the offscreen platform.
#include <QApplication>

namespace bw::test {

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "bw_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Makes the application before any widget of a fixture.
struct AppFirst {
    AppFirst() { TestApp(); }
};

}  // namespace bw::test
