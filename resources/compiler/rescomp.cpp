// Compiles the string-list text files into a C++ source of constant tables and a
// header naming the lists, their named items and the named string-table entries.
// Usage: bw_rescomp <output.cpp> <output.h> <input.txt>...
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CompilerSupport.h"

namespace {

using namespace bw::rescomp;

// Row m of the calculation log is string-table entry kLogRowBase + m.
constexpr int kLogRowBase = 10127;

struct Entry {
    std::string text;
    std::string where;
};

// A named run of string-table entries: [table Name] names entry numbers, [rows Name]
// calculation-log rows (entry number - kLogRowBase).
struct TableBlock {
    bool rows = false;
    std::string where;
    NameTable names{"entry"};
};

struct NamedItem {
    int list;
    std::string where;
};

struct Compiler : Diagnostics {
    std::map<int, std::map<int, Entry>> lists;
    std::map<int, Entry> table;
    NameTable listNames{"list"};
    std::map<int, NameTable> itemNames;        // by list
    std::vector<NamedItem> namedItems;         // to check that their list is named
    std::map<std::string, TableBlock> blocks;  // by name
    std::map<int, std::string> entryBlock;     // a named entry's block

    void Put(std::map<int, Entry>& into, int key, const std::string& text,
             const std::string& where) {
        auto [it, inserted] = into.try_emplace(key, Entry{text, where});
        if (!inserted && it->second.text != text)
            Fail(where, "item " + std::to_string(key) + " already given differently at " +
                            it->second.where);
    }

    // "[list N]" or "[list N Name]".
    bool ReadListHeader(const std::string& head, int& number, const std::string& where) {
        if (head.rfind("[list ", 0) != 0 || head.back() != ']') return false;
        std::istringstream words(head.substr(6, head.size() - 7));
        std::string numberText, name, extra;
        words >> numberText >> name >> extra;
        if (!extra.empty() || !ParseInt(numberText, number) || number < 1 || number > 32767) return false;
        if (!name.empty()) listNames.Put(*this, name, number, where);
        return true;
    }

    // "[table]", "[table Name]" or "[rows Name]"; the block of a named one, else nullptr.
    bool ReadTableHeader(const std::string& head, TableBlock*& block, std::string& name, const std::string& where) {
        block = nullptr;
        if (head == "[table]") return true;
        const bool rows = head.rfind("[rows ", 0) == 0;
        if ((!rows && head.rfind("[table ", 0) != 0) || head.back() != ']') return false;
        std::istringstream words(head.substr(rows ? 6 : 7, head.size() - (rows ? 7 : 8)));
        std::string extra;
        words >> name >> extra;
        if (name.empty() || !extra.empty()) return false;
        if (!IsIdentifier(name) || name == "lists" || name == "texts") {
            Fail(where, "bad name '" + name + "'");
            return true;
        }
        auto [it, inserted] = blocks.try_emplace(name);
        if (inserted) {
            it->second.rows = rows;
            it->second.where = where;
        } else if (it->second.rows != rows) {
            Fail(where, name + " already names a " + (rows ? "[table]" : "[rows]") + " block at " + it->second.where);
        }
        block = &it->second;
        return true;
    }

    // "K" or "K Name", the part of an item line before " = ".
    bool ReadKey(const std::string& head, int& key, std::string& name) {
        std::istringstream words(head);
        std::string numberText, extra;
        words >> numberText >> name >> extra;
        return extra.empty() && ParseInt(numberText, key);
    }

    void NameEntry(TableBlock* block, const std::string& blockName, int key, const std::string& name,
                   const std::string& where) {
        if (!block) return Fail(where, "a named entry needs a [table Name] or [rows Name] section");
        if (block->rows && key <= kLogRowBase)
            return Fail(where, "entry " + std::to_string(key) + " is no log row (rows start after " +
                                   std::to_string(kLogRowBase) + ")");
        auto [it, inserted] = entryBlock.try_emplace(key, blockName);
        if (!inserted && it->second != blockName)
            return Fail(where, "entry " + std::to_string(key) + " already named in " + it->second);
        block->names.Put(*this, name, block->rows ? key - kLogRowBase : key, where);
    }

    void ReadFile(const std::string& path) {
        enum class Section { None, List, Table } section = Section::None;
        int listNumber = 0;
        std::map<int, Entry>* current = nullptr;
        TableBlock* block = nullptr;
        std::string blockName;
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
        ReadLines(*this, path, [&](std::string& line, const std::string& where) {
            if (line.empty() || line[0] == '#') return;
            if (line[0] == ' ' || line[0] == '\t') {
                std::string rest = Trim(line);
                if (rest.empty()) return;
                if (rest[0] != '|' || !pending.into) {
                    Fail(where, "continuation without an item above");
                    return;
                }
                size_t at = line.find('|') + 1;
                if (at < line.size() && line[at] == ' ') ++at;
                pending.entry.text += "\n" + line.substr(at);
                return;
            }
            flush();
            if (line[0] == '[') {
                std::string head = Trim(line);
                if (ReadTableHeader(head, block, blockName, where)) {
                    section = Section::Table;
                    current = &table;
                } else if (ReadListHeader(head, listNumber, where)) {
                    section = Section::List;
                    current = &lists[listNumber];
                } else {
                    Fail(where, "bad section header '" + head + "'");
                    section = Section::None;
                    current = nullptr;
                }
                return;
            }
            size_t eq = line.find(" = ");
            size_t textAt = eq + 3;
            if (eq == std::string::npos && line.size() >= 2 &&
                line.compare(line.size() - 2, 2, " =") == 0) {
                eq = line.size() - 2;  // an empty text
                textAt = line.size();
            }
            int key = 0;
            std::string name;
            if (eq == std::string::npos || !ReadKey(line.substr(0, eq), key, name)) {
                Fail(where, "expected 'number = text' or 'number Name = text'");
                return;
            }
            if (section == Section::None || !current) {
                Fail(where, "item outside a [list N] or [table] section");
                return;
            }
            const int maxKey = section == Section::List ? 399 : 32767;
            if (key < 1 || key > maxKey) {
                Fail(where, "number " + std::to_string(key) + " out of range");
                return;
            }
            if (!name.empty() && section == Section::List) {
                itemNames.try_emplace(listNumber, "item").first->second.Put(*this, name, key, where);
                namedItems.push_back({listNumber, where});
            } else if (!name.empty()) {
                NameEntry(block, blockName, key, name, where);
            }
            pending.into = current;
            pending.key = key;
            pending.entry = Entry{line.substr(textAt), where};
        });
        flush();
    }

    // A list may be named in another file than the one naming its items.
    void CheckAll() {
        for (const NamedItem& item : namedItems)
            if (ListName(item.list).empty())
                Fail(item.where, "a named item needs a named list: [list " + std::to_string(item.list) + " Name]");
    }

    std::string ListName(int number) const { return listNames.NameOf(number); }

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

    std::string GenerateHeader() const {
        std::ostringstream out;
        out << "// Generated by bw_rescomp from resources/strings. Do not edit.\n"
               "// The string lists by name (lists::Shell), their named items (texts::Shell::Ready,\n"
               "// a TTextId), the named string-table entries and the calculation-log rows.\n"
               "#pragma once\n\n#include \"resources/TextId.h\"\n\nnamespace bw::lists {\n\n"
            << listNames.Declarations("") << "\n}  // namespace bw::lists\n\nnamespace bw::texts {\n\n"
            << "// Row m of the calculation log is string-table entry kLogRowBase + m.\n"
            << "inline constexpr int kLogRowBase = " << kLogRowBase << ";\n";
        for (const auto& [list, names] : itemNames) {
            const std::string listName = ListName(list);
            out << "\nnamespace " << listName << " {\n";
            names.ForEachByNumber([&](int item, const std::string& name) {
                out << "inline constexpr TTextId " << name << "{::bw::lists::" << listName << ", " << item << "};\n";
            });
            out << "}  // namespace " << listName << "\n";
        }
        out << "\n}  // namespace bw::texts\n";
        for (const auto& [name, block] : blocks) {
            out << "\nnamespace bw::" << name << " {\n\n";
            block.names.ForEachByNumber([&](int number, const std::string& entry) {
                out << "inline constexpr int " << entry << " = " << number << ";\n";
            });
            out << "\n}  // namespace bw::" << name << "\n";
        }
        return out.str();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunCompiler<Compiler>(argc, argv, "usage: bw_rescomp <output.cpp> <output.h> <input.txt>...");
}
