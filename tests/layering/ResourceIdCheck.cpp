// Fails when C++ copies a resource id by hand instead of naming it through the
// generated headers: a constant that holds a string-list number, a dialog template
// number, a control id, a command number or a bitmap number, or a list number written as
// the first argument of a function that takes a list, or a command number written as a
// case label. The ids are read from the generated
// headers; the functions that take a list are those whose first parameter is
// `int list`.
//
// Usage: bw_resource_id_check <source root> <StringIds.h> <DialogIds.h> <CommandIds.h> <SymbolIds.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// name -> number of every "inline constexpr int Name = N;", with the namespace it is in.
struct Ids {
    std::map<int, std::string> lists, templates, controls, commands, bitmaps;
};

// With `only`, the constants of that namespace alone.
void ReadIds(const std::string& text, std::map<int, std::string>& into, const std::string& prefix,
             std::map<int, std::string>* templates = nullptr, const std::string& only = "") {
    static const std::regex kNamespace(R"(^namespace ([\w:]+) \{)");
    static const std::regex kConstant(R"(^inline constexpr int (\w+) = (\d+);)");
    std::istringstream lines(text);
    std::string line, space;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, kNamespace)) space = m[1];
        if (!std::regex_search(line, m, kConstant) || (!only.empty() && space != only)) continue;
        const int number = std::stoi(m[2]);
        const std::string name = prefix + (templates ? space + "::" : "") + std::string(m[1]);
        if (templates && m[1] == "kTemplate") (*templates)[number] = name;
        else into.emplace(number, name);
    }
}

bool Skipped(const fs::path& dir) {
    const std::string name = dir.filename().string();
    return (!name.empty() && name[0] == '.') || fs::exists(dir / "CMakeCache.txt");
}

std::vector<fs::path> Sources(const fs::path& root) {
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && Skipped(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) found.push_back(it->path());
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: bw_resource_id_check <source root> <StringIds.h> <DialogIds.h> <CommandIds.h> "
                     "<SymbolIds.h>\n";
        return 2;
    }
    const fs::path root = argv[1];
    Ids ids;
    ReadIds(ReadAll(argv[2]), ids.lists, "lists::");
    ReadIds(ReadAll(argv[3]), ids.controls, "dlg::", &ids.templates);
    ReadIds(ReadAll(argv[4]), ids.commands, "cmd::");
    ReadIds(ReadAll(argv[5]), ids.bitmaps, "bmp::", nullptr, "bw::bmp");
    if (ids.lists.empty() || ids.templates.empty() || ids.commands.empty() || ids.bitmaps.empty()) {
        std::cerr << "no ids read from the generated headers\n";
        return 2;
    }

    const std::vector<fs::path> sources = Sources(root);
    std::map<fs::path, std::string> texts;
    for (const fs::path& p : sources) texts[p] = ReadAll(p);

    // Functions whose first parameter is a string-list number.
    std::set<std::string> takesList;
    const std::regex declaration(R"(\b(\w+)\(\s*(?:const\s+)?int\s+list\b)");
    for (const auto& [path, text] : texts)
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            takesList.insert((*it)[1]);

    // A named integer constant or enumerator with a literal value.
    const std::regex constant(R"((?:constexpr\s+(?:unsigned\s+|const\s+)?(?:int|short|long|unsigned)\s+|^\s*)(\w+)\s*=\s*(\d+)\s*[;,])");
    const std::regex listName(R"(List|Texts|Names|Messages|Strings|Questions|Reasons)");
    const std::regex templateName(R"(Template|Dialog)");
    const std::regex controlName(R"(Id$|^k?Id[A-Z])");
    const std::regex bitmapName(R"(Bitmap|Strip)");
    const std::regex call(R"(\b(\w+)\(\s*(\d+)\s*[,)])");
    // A command handled by its number as a case label.
    const std::regex caseLabel(R"(\bcase\s+(\d+)\s*:(?!:))");

    std::vector<std::string> faults;
    for (const auto& entry : texts) {
        // Named, not bound: a lambda below uses them.
        const fs::path& path = entry.first;
        const std::string& text = entry.second;
        const std::string shown = fs::path(path).lexically_relative(root).string();
        if (shown.rfind("resources/compiler/", 0) == 0) continue;  // the compilers write the ids
        if (shown.rfind("tests/layering/fixtures/", 0) == 0) continue;  // bad code kept to be found
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            const std::string where = shown + ":" + std::to_string(number) + ": ";
            std::smatch m;
            if (std::regex_search(line, m, constant)) {
                const std::string name = m[1];
                const int value = std::stoi(m[2]);
                auto named = [&](const std::map<int, std::string>& known, bool byName) {
                    auto it = known.find(value);
                    if (it == known.end() || !byName) return false;
                    faults.push_back(where + name + " = " + std::to_string(value) + " copies " + it->second);
                    return true;
                };
                const bool usedAsList = [&] {
                    for (const std::string& f : takesList)
                        if (text.find(f + "(" + name) != std::string::npos) return true;
                    return false;
                }();
                named(ids.lists, usedAsList || std::regex_search(name, listName)) ||
                    named(ids.templates, std::regex_search(name, templateName)) ||
                    named(ids.controls, value >= 100 && std::regex_search(name, controlName)) ||
                    named(ids.commands, value >= 1000) || named(ids.bitmaps, std::regex_search(name, bitmapName));
            }
            for (std::sregex_iterator it(line.begin(), line.end(), caseLabel), end; it != end; ++it) {
                auto command = ids.commands.find(std::stoi((*it)[1]));
                if (command != ids.commands.end())
                    faults.push_back(where + "case " + std::string((*it)[1]) + ": copies " + command->second);
            }
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
                const int value = std::stoi((*it)[2]);
                auto list = ids.lists.find(value);
                if (takesList.count((*it)[1]) && list != ids.lists.end())
                    faults.push_back(where + std::string((*it)[1]) + "(" + std::to_string(value) + ", ...) copies " +
                                     list->second);
            }
        }
    }
    for (const std::string& fault : faults) std::cout << fault << "\n";
    if (!faults.empty()) std::cout << faults.size() << " hand-copied resource id(s)\n";
    return faults.empty() ? 0 : 1;
}
