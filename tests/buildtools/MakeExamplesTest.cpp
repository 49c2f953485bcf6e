// The sample models in examples/ are what make_examples writes: run again into a fresh
// folder it gives the same files, byte for byte. A change to the model file, the shipped
// sections or the generator that changes them fails here until the examples are written
// again (build/buildtools/make_examples examples) and committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/TestSupport.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// The models and load libraries in the folder (not the result files a run leaves beside them).
std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".bwd" || e.path().extension() == ".llb") names.insert(e.path().filename().string());
    return names;
}

TEST(MakeExamples, WritesTheCommittedExamplesAgain) {
    test::TempDir dir;
    const std::string command = std::string(BW_MAKE_EXAMPLES) + " --library " + BW_SHIPPED_LIBRARY + " " +
                                dir.path().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::set<std::string> written = FileNames(dir.path());
    ASSERT_EQ(written, FileNames(BW_EXAMPLES_DIR));
    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        const std::string fresh = test::FileText(dir.File(name));
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == test::FileText((fs::path(BW_EXAMPLES_DIR) / name).string()))
            << "examples/" << name << " is not what make_examples writes now";
    }
}

}  // namespace
}  // namespace bw
