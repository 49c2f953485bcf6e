/*
 * Starts a program with posix_spawn and polls it until it ends or its time is up, and looks
 * programs up on the PATH. The caller hands over the complete environment, usually made from
 * CurrentEnvironment with changes; nothing is added to it here.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string_view>
#include <thread>

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace bw::test {

// The first folder with an executable match wins. An empty entry means the current folder, so
// "/usr/bin::/bin" looks in "." second.
std::optional<std::filesystem::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    return environment;
}

bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::filesystem::path& output,
                std::chrono::milliseconds timeout) {
    // The arrays only borrow the strings of the parameters, which outlive the spawn call. By
    // convention the first argument is the program itself, and both arrays must end in a null
    // pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order added, so standard output already points to the file here.
    // Sharing one descriptor's offset keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Its own process group, so that a hung program is stopped with its children.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 gives the child a group numbered by its own pid, which the kill of -pid below relies
    // on.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn answers the error number itself, 0 for success.
    if (spawned != 0) return false;

    // Looked at every millisecond, so that a benchmark's yardstick ends when the program does.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    // With WNOHANG waitpid answers 0 as long as the child is still running.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // Past the deadline the whole group is killed, and the second waitpid collects the child
        // so that no zombie stays behind.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A program ended by a signal fails here just like one with a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bw::test
