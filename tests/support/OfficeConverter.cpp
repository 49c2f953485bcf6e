/*
 * Runs soffice on one file inside a new temporary folder and answers the bytes of the file it
 * wrote there. Profile, log and result all lie in that folder, which is removed once the run is
 * over, whether or not it succeeded.
 */
#include "tests/support/OfficeConverter.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/Program.h"

namespace bw::test {

namespace {

constexpr auto kTimeout = std::chrono::seconds(120);
constexpr const char* kOffice = "soffice";

}  // namespace

bool OfficeIsInstalled() { return FindOnPath(kOffice).has_value(); }

std::optional<std::string> ConvertWithOffice(const std::filesystem::path& file, const std::string& format,
                                             const std::string& importFilter) {
    const auto office = FindOnPath(kOffice);
    if (!office) return std::nullopt;
    // A folder of its own: the profile, the log and the converted file.
    std::string pattern = (std::filesystem::temp_directory_path() / "bw-office-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern names the folder only after this call.
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    const std::filesystem::path dir(pattern);

    std::vector<std::string> environment;
    // The inherited HOME is left out so that the one added below is the only entry of that name.
    for (std::string& e : CurrentEnvironment())
        if (e.substr(0, 5) != "HOME=") environment.push_back(std::move(e));
    environment.push_back("HOME=" + dir.string());
    std::vector<std::string> arguments{"-env:UserInstallation=file://" + (dir / "profile").string(), "--headless"};
    if (!importFilter.empty()) arguments.push_back("--infilter=" + importFilter);
    arguments.insert(arguments.end(), {"--convert-to", format, "--outdir", (dir / "out").string(),
                                       std::filesystem::absolute(file).string()});

    std::optional<std::string> converted;
    if (RunProgram(*office, arguments, environment, dir / "soffice.log", kTimeout)) {
        // The converted file is named after the input, with the format's extension;
        // pictures the format keeps apart lie beside it.
        std::filesystem::path name = file.filename();
        // A format may carry a filter name after a colon: "txt:Text" gives the extension "txt".
        // Without a colon find answers npos and the whole of "html" is taken.
        name.replace_extension(format.substr(0, format.find(':')));
        std::ifstream in(dir / "out" / name, std::ios::binary);
        // A run that ended well but left no file under this name still counts as a failed
        // conversion.
        if (in) {
            std::stringstream bytes;
            bytes << in.rdbuf();
            converted = bytes.str();
        }
    }
    // With an error code remove_all reports a failure instead of throwing, so leftovers cannot
    // change the result.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return converted;
}

}  // namespace bw::test
