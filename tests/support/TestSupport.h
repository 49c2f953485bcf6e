#pragma once
// Shared fixtures: a headless platform per test and temporary folders.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Headless.h"

namespace bw::test {

// Installs fresh headless message boxes and key state for one test.
class HeadlessPlatform {
public:
    HeadlessPlatform() : boxesScope_(boxes), keysScope_(keys) {}
    // The texts of the boxes shown so far, in order.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto& r : boxes.Shown()) texts.push_back(r.text);
        return texts;
    }
    plat::HeadlessMessageBoxes boxes;
    plat::HeadlessKeyState keys;

private:
    plat::ScopedService<plat::MessageBoxes> boxesScope_;
    plat::ScopedService<plat::KeyState> keysScope_;
};

// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The folder the running test program lies in; the build puts the shipped data beside it
// as it does beside the program.
std::string TestProgramFolder();

// The number of a process that has ended (a child that exited at once).
int EndedProcess();

// The whole content of a file, as bytes; empty when it cannot be read.
std::string FileText(const std::string& path);

// The four characters of a file type code, the first in the most significant byte:
// failure messages show the code as the files spell it.
std::string TypeCodeText(uint32_t code);

// Runs a shell command; its standard output and error together, its status in `status`.
std::string RunCommand(const std::string& command, int& status);
// The numbers after "<label> <n>" on the first line of `text` that starts so; empty
// when there is none.
std::vector<double> PrintedRow(const std::string& text, const std::string& label, int n);

}  // namespace bw::test
