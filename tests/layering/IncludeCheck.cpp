// Fails when a source includes a header of a library that its target does not
// link, directly or through the libraries it links, or includes Qt without
// linking Qt. The build writes what it knows of its targets (their sources and
// link lines) into a manifest; a header belongs to every target that lists it.
// A header that no target lists (a test fixture, say) is read as part of each
// file that includes it.
//
// Usage: bw_include_check <manifest> <source root> <build root>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Includes.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    std::vector<std::string> sources;
    std::vector<std::string> links;
};

using layering::Include;
using layering::ReadIncludes;

bool IsQt(const std::string& library) {
    return library.rfind("Qt6::", 0) == 0 || library.rfind("Qt::", 0) == 0;
}

// Qt's own headers: <QString>, <QtCore/QString>, <QtWidgets>.
bool IsQtHeader(const std::string& name) {
    return name.size() > 1 && name[0] == 'Q' && (std::isupper(static_cast<unsigned char>(name[1])) ||
                                                 name.rfind("Qt", 0) == 0);
}

class Checker {
public:
    Checker(std::string root, std::string build) : root_(std::move(root)), build_(std::move(build)) {}

    bool ReadManifest(const std::string& path) {
        std::ifstream in(path);
        if (!in) return false;
        std::string line;
        Target* current = nullptr;
        std::string currentName;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            const std::string word = line.substr(0, space), value = line.substr(space + 1);
            if (word == "target") {
                currentName = value;
                current = &targets_[value];
            } else if (current && word == "source") {
                const std::string source = fs::path(value).lexically_normal().string();
                current->sources.push_back(source);
                owners_[source].insert(currentName);
            } else if (current && word == "link") {
                current->links.push_back(value);
            }
        }
        return !targets_.empty();
    }

    int Run() {
        for (const auto& [name, target] : targets_) {
            const std::set<std::string> reach = Reach(name);
            std::set<std::string> seen;
            for (const std::string& source : target.sources)
                if (source.ends_with(".cpp") || source.ends_with(".h")) Scan(name, reach, source, seen);
        }
        std::sort(faults_.begin(), faults_.end());
        faults_.erase(std::unique(faults_.begin(), faults_.end()), faults_.end());
        for (const std::string& fault : faults_) std::cout << fault << "\n";
        if (!faults_.empty()) std::cout << faults_.size() << " include(s) outside the dependencies\n";
        return faults_.empty() ? 0 : 1;
    }

private:
    // The target and every project target it links, directly or not; "Qt" when
    // any of them links Qt.
    std::set<std::string> Reach(const std::string& name) {
        std::set<std::string> reach;
        std::vector<std::string> todo{name};
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            if (!reach.insert(next).second) continue;
            auto it = targets_.find(next);
            if (it == targets_.end()) continue;
            for (const std::string& link : it->second.links) {
                if (IsQt(link)) reach.insert("Qt");
                else todo.push_back(link);
            }
        }
        return reach;
    }

    std::string Resolve(const Include& include, const std::string& from) const {
        std::vector<fs::path> bases;
        if (!include.angled) bases.push_back(fs::path(from).parent_path());
        bases.push_back(root_);
        bases.push_back(build_);
        for (const fs::path& base : bases) {
            const fs::path candidate = (base / include.name).lexically_normal();
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
        return {};
    }

    std::string Shown(const std::string& path) const {
        const std::string relative = fs::path(path).lexically_relative(root_).string();
        return relative.empty() || relative.rfind("..", 0) == 0 ? path : relative;
    }

    // `file` is read as part of target `name`.
    void Scan(const std::string& name, const std::set<std::string>& reach, const std::string& file,
              std::set<std::string>& seen) {
        if (!seen.insert(file).second) return;
        for (const Include& include : ReadIncludes(file)) {
            const std::string where = name + ": " + Shown(file) + ":" + std::to_string(include.line) + ": ";
            if (include.angled && IsQtHeader(include.name)) {
                if (!reach.count("Qt")) faults_.push_back(where + "includes Qt's <" + include.name + "> but links no Qt");
                continue;
            }
            const std::string path = Resolve(include, file);
            if (path.empty()) {
                if (!include.angled) faults_.push_back(where + "includes \"" + include.name + "\", which is nowhere");
                continue;
            }
            auto owner = owners_.find(path);
            if (owner == owners_.end()) {
                // Neither the tree's nor the build's: a system header found by name.
                if (include.angled && path.rfind(root_, 0) != 0 && path.rfind(build_, 0) != 0) continue;
                Scan(name, reach, path, seen);
                continue;
            }
            const std::set<std::string>& libraries = owner->second;
            if (std::none_of(libraries.begin(), libraries.end(),
                             [&](const std::string& l) { return reach.count(l) != 0; })) {
                std::string list;
                for (const std::string& l : libraries) list += (list.empty() ? "" : ", ") + l;
                faults_.push_back(where + "includes " + Shown(path) + " of " + list + ", which " + name +
                                  " does not link");
            }
        }
    }

    std::string root_, build_;
    std::map<std::string, Target> targets_;
    std::map<std::string, std::set<std::string>> owners_;
    std::vector<std::string> faults_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bw_include_check <manifest> <source root> <build root>\n";
        return 2;
    }
    Checker checker(fs::path(argv[2]).lexically_normal().string(), fs::path(argv[3]).lexically_normal().string());
    if (!checker.ReadManifest(argv[1])) {
        std::cerr << argv[1] << ": no targets\n";
        return 2;
    }
    return checker.Run();
}
