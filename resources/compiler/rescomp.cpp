// Compiles the string-list text files into a C++ source of constant tables.
// Usage: bw_rescomp <output.cpp> <input.txt>...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string text;
    std::string where;
};

struct Compiler {
    std::map<int, std::map<int, Entry>> lists;
    std::map<int, Entry> table;
    int errors = 0;

    void Fail(const std::string& where, const std::string& what) {
        std::cerr << where << ": error: " << what << "\n";
        ++errors;
    }

    void Put(std::map<int, Entry>& into, int key, const std::string& text,
             const std::string& where) {
        auto [it, inserted] = into.try_emplace(key, Entry{text, where});
        if (!inserted && it->second.text != text)
            Fail(where, "item " + std::to_string(key) + " already given differently at " +
                            it->second.where);
    }

    static bool ParseInt(const std::string& s, int& value) {
        if (s.empty() || s.size() > 6) return false;
        value = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    }

    static std::string Trim(const std::string& s) {
        size_t b = s.find_first_not_of(" \t");
        if (b == std::string::npos) return {};
        size_t e = s.find_last_not_of(" \t");
        return s.substr(b, e - b + 1);
    }

    void ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Fail(path, "cannot open");
            return;
        }
        enum class Section { None, List, Table } section = Section::None;
        int listNumber = 0;
        std::map<int, Entry>* current = nullptr;
        // The item being read; stored once its continuation lines are in.
        struct Pending {
            std::map<int, Entry>* into = nullptr;
            int key = 0;
            Entry entry;
        } pending;
        auto flush = [&] {
            if (pending.into) Put(*pending.into, pending.key, pending.entry.text, pending.entry.where);
            pending.into = nullptr;
        };
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string where = path + ":" + std::to_string(lineNo);
            if (line.empty() || line[0] == '#') continue;
            if (line[0] == ' ' || line[0] == '\t') {
                std::string rest = Trim(line);
                if (rest.empty()) continue;
                if (rest[0] != '|' || !pending.into) {
                    Fail(where, "continuation without an item above");
                    continue;
                }
                size_t at = line.find('|') + 1;
                if (at < line.size() && line[at] == ' ') ++at;
                pending.entry.text += "\n" + line.substr(at);
                continue;
            }
            flush();
            if (line[0] == '[') {
                std::string head = Trim(line);
                if (head == "[table]") {
                    section = Section::Table;
                    current = &table;
                } else if (head.rfind("[list ", 0) == 0 && head.back() == ']' &&
                           ParseInt(Trim(head.substr(6, head.size() - 7)), listNumber) &&
                           listNumber >= 1 && listNumber <= 32767) {
                    section = Section::List;
                    current = &lists[listNumber];
                } else {
                    Fail(where, "bad section header '" + head + "'");
                    section = Section::None;
                    current = nullptr;
                }
                continue;
            }
            size_t eq = line.find(" = ");
            size_t textAt = eq + 3;
            if (eq == std::string::npos && line.size() >= 2 &&
                line.compare(line.size() - 2, 2, " =") == 0) {
                eq = line.size() - 2;  // an empty text
                textAt = line.size();
            }
            int key = 0;
            if (eq == std::string::npos || !ParseInt(Trim(line.substr(0, eq)), key)) {
                Fail(where, "expected 'number = text'");
                continue;
            }
            if (section == Section::None || !current) {
                Fail(where, "item outside a [list N] or [table] section");
                continue;
            }
            const int maxKey = section == Section::List ? 399 : 32767;
            if (key < 1 || key > maxKey) {
                Fail(where, "number " + std::to_string(key) + " out of range");
                continue;
            }
            pending.into = current;
            pending.key = key;
            pending.entry = Entry{line.substr(textAt), where};
        }
        flush();
    }

    static std::string Literal(const std::string& s) {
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

    std::string Generate() const {
        std::ostringstream out;
        out << "// Generated by bw_rescomp from resources/strings. Do not edit.\n"
            << "#include \"resources/StringData.h\"\n\nnamespace bw::res {\nnamespace {\n";
        for (const auto& [number, items] : lists) {
            const int count = items.empty() ? 0 : items.rbegin()->first;
            out << "const char* const kList" << number << "[] = {\n";
            for (int k = 1; k <= count; ++k) {
                auto it = items.find(k);
                out << "    " << Literal(it == items.end() ? "" : it->second.text) << ",\n";
            }
            if (count == 0) out << "    \"\",\n";
            out << "};\n";
        }
        out << "}  // namespace\n\nconst StringList kStringLists[] = {\n";
        for (const auto& [number, items] : lists) {
            const int count = items.empty() ? 0 : items.rbegin()->first;
            out << "    {" << number << ", " << count << ", kList" << number << "},\n";
        }
        if (lists.empty()) out << "    {0, 0, nullptr},\n";
        out << "};\nconst int kStringListCount = " << lists.size() << ";\n\n"
            << "const TableString kTableStrings[] = {\n";
        for (const auto& [number, entry] : table)
            out << "    {" << number << ", " << Literal(entry.text) << "},\n";
        if (table.empty()) out << "    {0, nullptr},\n";
        out << "};\nconst int kTableStringCount = " << table.size() << ";\n\n"
            << "}  // namespace bw::res\n";
        return out.str();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bw_rescomp <output.cpp> <input.txt>...\n";
        return 2;
    }
    Compiler compiler;
    for (int i = 2; i < argc; ++i) compiler.ReadFile(argv[i]);
    if (compiler.errors) return 1;
    const std::string text = compiler.Generate();
    // Leave an unchanged output alone so that dependants do not rebuild.
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream oldText;
        oldText << old.rdbuf();
        if (old && oldText.str() == text) return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    return out ? 0 : 1;
}
