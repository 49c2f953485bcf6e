/*
 * Looks for the section library from the most explicit choice to the least, and answers message
 * boxes without waiting for a user.
 */
#include "buildtools/ToolSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bw::tools {

std::string FindSectionsLibrary(const std::string& named, const char* argv0) {
    if (!named.empty()) return named;
    if (const char* env = std::getenv("BW_SECTIONS_LIBRARY")) return env;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(argv0, ec).parent_path();
    // Tries the tool's own folder and up to three above it: for /a/b/c/tool that is /a/b/c, /a/b,
    // /a and /.
    for (int up = 0; up < 4 && !folder.empty(); ++up, folder = folder.parent_path()) {
        const std::filesystem::path candidate = folder / "share" / "braceworks" / "SectionsLibrary.slb";
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    }
    return {};
}

plat::Answer TStderrBoxes::Show(const plat::MessageRequest& request) {
    std::fprintf(stderr, "%s: %s\n", tool_.c_str(), request.text.c_str());
    ++shown_;
    // The count lets a tool such as make_examples exit with failure after any message.
    return plat::DefaultAnswer(request);
}

}  // namespace bw::tools
