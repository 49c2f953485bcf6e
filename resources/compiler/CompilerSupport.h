// What the resource compilers share: error reporting, the line reader, the number,
// trim and literal helpers, and a driver that leaves an unchanged output alone.
// Header-only so that each compiler stays a single-source build tool.
#pragma once

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace bw::rescomp {

struct Diagnostics {
    int errors = 0;

    void Fail(const std::string& where, const std::string& what) {
        std::cerr << where << ": error: " << what << "\n";
        ++errors;
    }
};

// Calls `each(line, where)` for every line of `path`, a trailing CR removed and
// `where` naming "path:line". False (and an error) when the file cannot be opened.
inline bool ReadLines(Diagnostics& diagnostics, const std::string& path,
                      const std::function<void(std::string& line, const std::string& where)>& each) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.Fail(path, "cannot open");
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        each(line, path + ":" + std::to_string(lineNo));
    }
    return true;
}

// Decimal digits only, at most `maxDigits` of them (so that the value cannot overflow).
inline bool ParseInt(const std::string& s, int& value, size_t maxDigits = 6) {
    if (s.empty() || s.size() > maxDigits) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

inline std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A C++ string literal for `s`; bytes outside printable ASCII go as octal escapes.
inline std::string Literal(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c >= 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\%03o", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Leaves an unchanged output alone so that dependants do not rebuild.
inline bool WriteIfChanged(const std::string& path, const std::string& text) {
    {
        std::ifstream old(path, std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (old && oldText.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A name that C++ can use as it stands.
inline bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The symbolic names of one kind of number (lists, commands, ...): each number has
// at most one name and each name one number.
class NameTable {
public:
    explicit NameTable(std::string kind) : kind_(std::move(kind)) {}

    void Put(Diagnostics& diagnostics, const std::string& name, int number, const std::string& where) {
        if (!IsIdentifier(name)) return diagnostics.Fail(where, "bad name '" + name + "'");
        auto [byName, newName] = numbers_.try_emplace(name, number, where);
        if (!newName && byName->second.first != number)
            return diagnostics.Fail(where, kind_ + " name " + name + " already names " +
                                               std::to_string(byName->second.first) + " at " + byName->second.second);
        auto [byNumber, newNumber] = names_.try_emplace(number, name, where);
        if (!newNumber && byNumber->second.first != name)
            return diagnostics.Fail(where, kind_ + " " + std::to_string(number) + " already named " +
                                               byNumber->second.first + " at " + byNumber->second.second);
    }

    // "inline constexpr int Name = number;" lines, by name.
    std::string Declarations(const std::string& indent) const {
        std::ostringstream out;
        for (const auto& [name, entry] : numbers_)
            out << indent << "inline constexpr int " << name << " = " << entry.first << ";\n";
        return out.str();
    }

    bool Empty() const { return names_.empty(); }
    // The name of `number`; empty when it has none.
    std::string NameOf(int number) const {
        auto it = names_.find(number);
        return it == names_.end() ? std::string() : it->second.first;
    }
    // Calls `each(number, name)` in the order of the numbers.
    template <class Each>
    void ForEachByNumber(Each each) const {
        for (const auto& [number, entry] : names_) each(number, entry.first);
    }

private:
    std::string kind_;
    std::map<std::string, std::pair<int, std::string>> numbers_;  // name -> number, where
    std::map<int, std::pair<std::string, std::string>> names_;    // number -> name, where
};

// main() of a compiler: `<output.cpp> <output.h> <input>...`; the Compiler reads
// each input with ReadFile (then, if it has one, runs CheckAll), counts its errors and
// writes its tables with Generate and the header of its symbolic names with GenerateHeader.
template <class Compiler>
int RunCompiler(int argc, char** argv, const char* usage) {
    if (argc < 3) {
        std::cerr << usage << "\n";
        return 2;
    }
    Compiler compiler;
    for (int i = 3; i < argc; ++i) compiler.ReadFile(argv[i]);
    // What can be checked only once every file is in.
    if constexpr (requires { compiler.CheckAll(); }) compiler.CheckAll();
    if (compiler.errors) return 1;
    return WriteIfChanged(argv[1], compiler.Generate()) && WriteIfChanged(argv[2], compiler.GenerateHeader()) ? 0
                                                                                                             : 1;
}

}  // namespace bw::rescomp
