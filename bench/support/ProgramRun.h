#pragma once
// The program run in a benchmark as its executable runs: Qt's application on the
// offscreen platform, freed blocks kept as the program keeps them, a home folder of the
// benchmark's own (a fresh settings file), and the platform and controls services that
// its windows work through.
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "controls/ui/QtDialogHosts.h"
#include "core/containers/Allocation.h"
#include "platform/qt/QtPlatform.h"

namespace bw::bench {

// Qt's application once per process; `home` (and its .config) the user's home.
inline void RunAsTheProgram(const std::filesystem::path& home) {
    static int argc = 1;
    static char name[] = "braceworks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: destroyed at exit, after Qt's own statics of its input devices
    // have gone, it crashed every run as it ended.
    static const QApplication* qtApp = new QApplication(argc, argv);
    (void)qtApp;
    KeepFreedBlocksForReuse(kProgramKeptBlockBytes);
    qputenv("HOME", home.string().c_str());
    qputenv("XDG_CONFIG_HOME", (home / ".config").string().c_str());
}

// A folder of the benchmark's own in the temporary folder, for its files and as the
// program's home (with its .config); removed with everything in it at the end.
struct TProgramHome {
    explicit TProgramHome(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / ".config");
    }
    ~TProgramHome() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    TProgramHome(const TProgramHome&) = delete;
    TProgramHome& operator=(const TProgramHome&) = delete;
    std::filesystem::path folder;
};

// The whole number in the environment variable `name` when it is at least `least`,
// else `fallback`: the size a benchmark runs at.
inline int SizeFromEnvironment(const char* name, int fallback, int least = 1) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value >= least ? value : fallback;
}

// What the program's main window works through, while it lives.
struct TProgramServices {
    plat::qt::QtPlatform platform;
    ui::TQtControlsServices controls;
};

}  // namespace bw::bench
