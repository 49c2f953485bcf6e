#pragma once
// Another program run to its end without a shell, for the tests that read back what the
// program wrote and for the benchmarks whose yardstick is a command-line tool.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

// The program's path when it is on the PATH.
std::optional<std::filesystem::path> FindOnPath(const std::string& name);

// This process's environment, one "NAME=value" each.
std::vector<std::string> CurrentEnvironment();

// Runs the program with no input and both of its output streams into `output`, in a
// process group of its own that is stopped when it takes longer than `timeout`. False
// when it could not start, failed or took too long.
bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, const std::filesystem::path& output,
                std::chrono::milliseconds timeout);

}  // namespace bw::test
