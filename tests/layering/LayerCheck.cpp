// Fails when the dependencies run upwards: a source that includes a header of a folder on
// its own level or above, a library that links one, two folders that include each other,
// or a reader of results that links the solver, directly or through what it links. The
// order of the folders and the readers are the data of one file; the links come from the
// build's manifest of its targets (see IncludeCheck.cpp).
//
// A folder's Qt half (its ui/ folder) keeps the order of the engine: it stands on its
// engine folder's level, above that folder, unless the layers file gives it a level of its
// own. It may include its own engine folder and what lies below; an engine folder never
// includes its Qt half.
//
// Usage: bw_layer_check <layers file> <manifest> <source root>
//
// The layers file, '#' starting a comment:
//   level <folder>...    one level, the lowest first; a folder is a path under the root
//   solver <folder>      the library that solves
//   reader <folder>...   libraries that only read results: they never link the solver
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Includes.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kQtHalf = "/ui";

struct Layers {
    std::map<std::string, int> level;  // listed folder -> level, 0 the lowest
    std::string solver;
    std::vector<std::string> readers;

    // The folder that holds `path`: the longest listed folder that does, or the Qt half
    // of one; empty when none does.
    std::string FolderOf(const std::string& path) const {
        std::string best;
        for (const auto& [folder, n] : level)
            if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) best = folder;
        if (!best.empty() && path.rfind(best + kQtHalf + "/", 0) == 0) return best + kQtHalf;
        return best;
    }
    // A Qt half not listed stands on its engine folder's level.
    int LevelOf(const std::string& folder) const {
        auto it = level.find(folder);
        return it != level.end() ? it->second : level.at(EngineOf(folder));
    }
    // The engine folder of a Qt half ("views/ui": "views"); any other folder is its own.
    std::string EngineOf(const std::string& folder) const {
        if (!folder.ends_with(kQtHalf)) return folder;
        const std::string engine = folder.substr(0, folder.size() - std::string(kQtHalf).size());
        return level.count(engine) ? engine : folder;
    }
};

bool ReadLayers(const std::string& path, Layers& layers) {
    std::ifstream in(path);
    std::string line;
    int next = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string kind, folder;
        if (!(words >> kind)) continue;
        std::vector<std::string> folders;
        while (words >> folder) folders.push_back(folder);
        if (kind == "level") {
            for (const std::string& f : folders) layers.level[f] = next;
            ++next;
        } else if (kind == "solver" && folders.size() == 1) {
            layers.solver = folders[0];
        } else if (kind == "reader") {
            layers.readers.insert(layers.readers.end(), folders.begin(), folders.end());
        } else {
            std::cerr << path << ": cannot read \"" << line << "\"\n";
            return false;
        }
    }
    return !layers.level.empty();
}

// Each target's libraries, from the manifest's "target" and "link" lines.
std::map<std::string, std::vector<std::string>> ReadLinks(const std::string& path) {
    std::map<std::string, std::vector<std::string>> links;
    std::ifstream in(path);
    std::string line, current;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string word = line.substr(0, space), value = line.substr(space + 1);
        if (word == "target") links[current = value];
        else if (word == "link" && !current.empty()) links[current].push_back(value);
    }
    return links;
}

// A folder's library: "views" builds bw_views, "views/ui" bw_views_ui, "app" none.
std::string LibraryOf(const std::string& folder) {
    std::string library = "bw_" + folder;
    std::replace(library.begin(), library.end(), '/', '_');
    return library;
}

bool IsSource(const std::string& relative) { return relative.ends_with(".cpp") || relative.ends_with(".h"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bw_layer_check <layers file> <manifest> <source root>\n";
        return 2;
    }
    Layers layers;
    if (!ReadLayers(argv[1], layers)) return 2;
    const auto links = ReadLinks(argv[2]);
    if (links.empty()) {
        std::cerr << argv[2] << ": no targets\n";
        return 2;
    }
    const fs::path root = argv[3];
    std::vector<std::string> faults;

    // Includes: only downwards, to a lower level, or from a Qt half to its own engine.
    std::set<std::pair<std::string, std::string>> includes;  // folder -> folder it includes
    for (const auto& [listed, n] : layers.level) {
        const fs::path dir = root / listed;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (!entry.is_regular_file() || !IsSource(relative)) continue;
            // Each source once: under its own listed folder, a Qt half not listed with its engine.
            const std::string from = layers.FolderOf(relative);
            if (from != listed && (from != listed + kQtHalf || layers.level.count(from))) continue;
            const int level = layers.LevelOf(from);
            for (const layering::Include& include : layering::ReadIncludes(entry.path().string())) {
                if (include.angled) continue;
                const std::string to = layers.FolderOf(include.name);
                if (to.empty() || to == from) continue;
                includes.insert({from, to});
                if (to == layers.EngineOf(from) || layers.LevelOf(to) < level) continue;
                faults.push_back(relative + ":" + std::to_string(include.line) + ": includes " + include.name +
                                 (layers.LevelOf(to) == level ? ", of a folder beside it" : ", of a higher folder"));
            }
        }
    }
    for (const auto& [from, to] : includes)
        if (from < to && includes.count({to, from})) faults.push_back(from + " and " + to + " include each other");

    // Links: a library links only libraries of lower folders, and a Qt half its engine's.
    std::map<std::string, std::string> folderOfLibrary;
    for (const auto& [folder, n] : layers.level) {
        folderOfLibrary[LibraryOf(folder)] = folder;
        if (!folder.ends_with(kQtHalf)) folderOfLibrary[LibraryOf(folder + kQtHalf)] = folder + kQtHalf;
    }
    for (const auto& [library, folder] : folderOfLibrary) {
        auto it = links.find(library);
        if (it == links.end()) continue;
        for (const std::string& link : it->second) {
            auto other = folderOfLibrary.find(link);
            if (other == folderOfLibrary.end() || other->second == layers.EngineOf(folder) ||
                layers.LevelOf(other->second) < layers.LevelOf(folder))
                continue;
            faults.push_back(library + " links " + link + ", which is not below it");
        }
    }

    // Readers: the solver is not among what they link, however far down.
    const std::string solver = LibraryOf(layers.solver);
    for (const std::string& reader : layers.readers) {
        // Each library reached, with the library it was first reached through.
        std::map<std::string, std::string> via{{LibraryOf(reader), ""}};
        std::vector<std::string> todo{LibraryOf(reader)};
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            auto it = links.find(next);
            if (it == links.end()) continue;
            for (const std::string& link : it->second)
                if (via.emplace(link, next).second) todo.push_back(link);
        }
        auto found = via.find(solver);
        if (found == via.end()) continue;
        std::string path = solver;
        for (std::string at = found->second; at != LibraryOf(reader); at = via.at(at)) path = at + " -> " + path;
        faults.push_back(LibraryOf(reader) + " reads results but links " + LibraryOf(reader) + " -> " + path);
    }

    std::sort(faults.begin(), faults.end());
    for (const std::string& fault : faults) std::cout << fault << "\n";
    if (!faults.empty()) std::cout << faults.size() << " dependency(ies) against the layers\n";
    return faults.empty() ? 0 : 1;
}
