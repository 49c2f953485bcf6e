/*
 * Scans a source as plain text, line by line and without preprocessing, so an include in a block
 * comment or a disabled #if branch is returned too.
 */
#pragma once
// The #include lines of a source file, as the layering checks read them.
#include <fstream>
#include <string>
#include <vector>

namespace layering {

struct Include {
    std::string name;
    bool angled = false;
    int line = 0;
};

// A file that cannot be opened gives an empty list, just like one without includes.
inline std::vector<Include> ReadIncludes(const std::string& path) {
    std::vector<Include> found;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        at = line.find_first_of("\"<", at + 7);
        // An include that names a macro has no delimiter to read.
        if (at == std::string::npos) continue;
        const char close = line[at] == '<' ? '>' : '"';
        const size_t end = line.find(close, at + 1);
        if (end == std::string::npos) continue;
        // For `#include <map>`, at is 9 and end 13, so three characters from 10 give "map".
        found.push_back({line.substr(at + 1, end - at - 1), close == '>', number});
    }
    return found;
}

}  // namespace layering
