/*
 * Gives the tests throwaway folders, an ended process number, whole file contents and command
 * output, on POSIX calls. RunCommand collects a tool's text and status, and PrintedRow then picks
 * one labelled row of numbers out of such text. The helpers share no state.
 */
#include "tests/support/TestSupport.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace bw::test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory answers false when the name is already taken, so another number is drawn;
    // other errors throw.
    for (;;) {
        path_ = base / ("bw-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TestProgramFolder() {
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return n > 0 ? std::filesystem::path(std::string(path, static_cast<std::size_t>(n))).parent_path().string()
                 : std::string();
}

int EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so the number no longer names even a zombie.
    return child;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TypeCodeText(uint32_t code) {
    std::string text(4, ' ');
    // 0x41424344 gives "ABCD": the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) text[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    return text;
}

std::string RunCommand(const std::string& command, int& status) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::string out;
    status = -1;
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    // release() keeps the pointer's deleter from closing the pipe a second time.
    status = pclose(pipe.release());
    return out;
}

std::vector<double> PrintedRow(const std::string& text, const std::string& label, int n) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string word;
        int number = 0;
        if (!(fields >> word >> number) || word != label || number != n) continue;
        std::vector<double> values;
        for (double x = 0; fields >> x;) values.push_back(x);
        return values;
    }
    return {};
}

}  // namespace bw::test
