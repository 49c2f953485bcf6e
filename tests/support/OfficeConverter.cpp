#include "tests/support/OfficeConverter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace bw::test {

namespace {

constexpr auto kTimeout = std::chrono::seconds(120);
constexpr const char* kOffice = "soffice";

std::optional<std::filesystem::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Runs the program to its end; its output goes to `log`. False when it failed or took too long.
bool Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
         const std::vector<std::string>& environment, const std::filesystem::path& log) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Its own process group, so that a hung soffice is stopped with its children.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return false;

    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool OfficeIsInstalled() { return FindOnPath(kOffice).has_value(); }

std::optional<std::string> ConvertWithOffice(const std::filesystem::path& file, const std::string& format,
                                             const std::string& importFilter) {
    const auto office = FindOnPath(kOffice);
    if (!office) return std::nullopt;
    // A folder of its own: the profile, the log and the converted file.
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-office-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    const std::filesystem::path dir(pattern);

    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 5) != "HOME=") environment.emplace_back(*e);
    environment.push_back("HOME=" + dir.string());
    std::vector<std::string> arguments{"-env:UserInstallation=file://" + (dir / "profile").string(), "--headless"};
    if (!importFilter.empty()) arguments.push_back("--infilter=" + importFilter);
    arguments.insert(arguments.end(), {"--convert-to", format, "--outdir", (dir / "out").string(),
                                       std::filesystem::absolute(file).string()});

    std::optional<std::string> converted;
    if (Run(*office, arguments, environment, dir / "soffice.log")) {
        // The converted file is named after the input, with the format's extension;
        // pictures the format keeps apart lie beside it.
        std::filesystem::path name = file.filename();
        name.replace_extension(format.substr(0, format.find(':')));
        std::ifstream in(dir / "out" / name, std::ios::binary);
        if (in) {
            std::stringstream bytes;
            bytes << in.rdbuf();
            converted = bytes.str();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return converted;
}

}  // namespace bw::test
