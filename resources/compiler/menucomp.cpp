// Compiles the menu, tool-bar, accelerator and prompt files into a C++ source
// of constant tables and a header naming the commands.
// Usage: bw_menucomp <output.cpp> <output.h> <input.txt>...
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CompilerSupport.h"

namespace {

using namespace bw::rescomp;

struct MenuEntry {
    std::string kind;  // Popup, Item, Separator, End
    int command = 0;
    std::string text;
};

struct ToolBar {
    std::string title;
    std::vector<std::pair<int, std::string>> buttons;
};

struct Compiler : Diagnostics {
    std::map<int, std::vector<MenuEntry>> menus;
    std::map<int, ToolBar> toolBars;
    std::map<int, std::vector<std::pair<int, std::string>>> accelerators;
    std::map<int, std::pair<std::string, std::string>> prompts;  // command -> text, where
    NameTable commandNames{"command"};

    // Command and section numbers are 1 to 65535.
    static bool ParseInt(const std::string& s, int& value) {
        return bw::rescomp::ParseInt(s, value, 5) && value >= 1 && value <= 65535;
    }

    // "\t" is a tab, "\n" a line feed and "\\" a backslash; any other backslash stays.
    static std::string Unescape(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 't' || s[i + 1] == 'n' || s[i + 1] == '\\')) {
                out += s[i + 1] == 't' ? '\t' : s[i + 1] == 'n' ? '\n' : '\\';
                ++i;
            } else {
                out += s[i];
            }
        }
        return out;
    }

    // Splits "word rest" at the first blank.
    static std::pair<std::string, std::string> Split(const std::string& s) {
        size_t at = s.find(' ');
        if (at == std::string::npos) return {s, {}};
        return {s.substr(0, at), Trim(s.substr(at + 1))};
    }

    void ReadFile(const std::string& path) {
        enum class Section { None, Menu, ToolBar, Accelerators, Prompts, Commands } section = Section::None;
        std::vector<MenuEntry>* menu = nullptr;
        ToolBar* bar = nullptr;
        std::vector<std::pair<int, std::string>>* keys = nullptr;
        int depth = 0;
        std::string menuWhere;
        auto closeMenu = [&] {
            if (section == Section::Menu && depth != 0) Fail(menuWhere, "popup without end");
            depth = 0;
        };
        ReadLines(*this, path, [&](std::string& raw, const std::string& where) {
            const std::string line = Trim(raw);
            if (line.empty() || line[0] == '#') return;
            if (line[0] == '[') {
                closeMenu();
                const std::string head = line;
                int n = 0;
                auto numbered = [&](const std::string& word) {
                    const std::string prefix = "[" + word + " ";
                    return head.rfind(prefix, 0) == 0 && head.back() == ']' &&
                           ParseInt(Trim(head.substr(prefix.size(), head.size() - prefix.size() - 1)), n);
                };
                if (head == "[prompts]") {
                    section = Section::Prompts;
                } else if (head == "[commands]") {
                    section = Section::Commands;
                } else if (numbered("menu")) {
                    if (menus.count(n)) Fail(where, "menu " + std::to_string(n) + " given twice");
                    section = Section::Menu;
                    menu = &menus[n];
                    menuWhere = where;
                } else if (numbered("toolbar")) {
                    if (toolBars.count(n)) Fail(where, "tool bar " + std::to_string(n) + " given twice");
                    section = Section::ToolBar;
                    bar = &toolBars[n];
                } else if (numbered("accelerators")) {
                    if (accelerators.count(n)) Fail(where, "accelerators " + std::to_string(n) + " given twice");
                    section = Section::Accelerators;
                    keys = &accelerators[n];
                } else {
                    Fail(where, "bad section header '" + head + "'");
                    section = Section::None;
                }
                return;
            }
            auto [word, rest] = Split(line);
            int command = 0;
            switch (section) {
                case Section::None:
                    Fail(where, "entry outside a section");
                    break;
                case Section::Menu:
                    if (word == "popup" && !rest.empty()) {
                        menu->push_back({"Popup", 0, Unescape(rest)});
                        ++depth;
                    } else if (word == "end" && rest.empty()) {
                        if (depth == 0) Fail(where, "end without popup");
                        else {
                            menu->push_back({"End", 0, {}});
                            --depth;
                        }
                    } else if (word == "separator" && rest.empty()) {
                        if (depth == 0) Fail(where, "separator outside a popup");
                        menu->push_back({"Separator", 0, {}});
                    } else if (word == "item") {
                        auto [number, text] = Split(rest);
                        if (!ParseInt(number, command) || text.empty()) Fail(where, "expected 'item COMMAND TEXT'");
                        else if (depth == 0) Fail(where, "item outside a popup");
                        else menu->push_back({"Item", command, Unescape(text)});
                    } else {
                        Fail(where, "expected popup, item, separator or end");
                    }
                    break;
                case Section::ToolBar:
                    if (word == "title" && !rest.empty()) {
                        bar->title = Unescape(rest);
                    } else if (word == "separator" && rest.empty()) {
                        bar->buttons.push_back({0, {}});
                    } else if (word == "button") {
                        auto [number, image] = Split(rest);
                        if (!ParseInt(number, command) || image.empty()) Fail(where, "expected 'button COMMAND IMAGE'");
                        else bar->buttons.push_back({command, image});
                    } else {
                        Fail(where, "expected title, button or separator");
                    }
                    break;
                case Section::Accelerators:
                    if (!ParseInt(rest, command)) Fail(where, "expected 'KEYS COMMAND'");
                    else keys->push_back({command, word});
                    break;
                case Section::Commands:
                    if (!ParseInt(rest, command)) Fail(where, "expected 'NAME COMMAND'");
                    else commandNames.Put(*this, word, command, where);
                    break;
                case Section::Prompts: {
                    if (!ParseInt(word, command) || rest.empty()) {
                        Fail(where, "expected 'COMMAND TEXT'");
                        break;
                    }
                    auto [it, inserted] = prompts.try_emplace(command, Unescape(rest), where);
                    if (!inserted && it->second.first != Unescape(rest))
                        Fail(where, "prompt " + word + " already given differently at " + it->second.second);
                    break;
                }
            }
        });
        closeMenu();
    }

    std::string Generate() const {
        std::ostringstream out;
        out << "// Generated by bw_menucomp from resources/menus. Do not edit.\n"
            << "#include \"resources/MenuData.h\"\n\nnamespace bw::res {\nnamespace {\n";
        for (const auto& [number, items] : menus) {
            out << "const MenuItemData kMenu" << number << "[] = {\n";
            for (const auto& e : items)
                out << "    {MenuItemKind::" << e.kind << ", " << e.command << ", " << Literal(e.text) << "},\n";
            if (items.empty()) out << "    {MenuItemKind::End, 0, \"\"},\n";
            out << "};\n";
        }
        for (const auto& [number, bar] : toolBars) {
            out << "const ToolButtonData kBar" << number << "[] = {\n";
            for (const auto& [command, image] : bar.buttons)
                out << "    {" << command << ", " << Literal(image) << "},\n";
            if (bar.buttons.empty()) out << "    {0, \"\"},\n";
            out << "};\n";
        }
        for (const auto& [number, entries] : accelerators) {
            out << "const AcceleratorData kKeys" << number << "[] = {\n";
            for (const auto& [command, keys] : entries) out << "    {" << command << ", " << Literal(keys) << "},\n";
            if (entries.empty()) out << "    {0, \"\"},\n";
            out << "};\n";
        }
        out << "}  // namespace\n\nconst MenuData kMenus[] = {\n";
        for (const auto& [number, items] : menus)
            out << "    {" << number << ", " << items.size() << ", kMenu" << number << "},\n";
        if (menus.empty()) out << "    {0, 0, nullptr},\n";
        out << "};\nconst int kMenuCount = " << menus.size() << ";\n\nconst ToolBarData kToolBars[] = {\n";
        for (const auto& [number, bar] : toolBars)
            out << "    {" << number << ", " << Literal(bar.title) << ", " << bar.buttons.size() << ", kBar" << number
                << "},\n";
        if (toolBars.empty()) out << "    {0, \"\", 0, nullptr},\n";
        out << "};\nconst int kToolBarCount = " << toolBars.size()
            << ";\n\nconst AcceleratorTable kAcceleratorTables[] = {\n";
        for (const auto& [number, entries] : accelerators)
            out << "    {" << number << ", " << entries.size() << ", kKeys" << number << "},\n";
        if (accelerators.empty()) out << "    {0, 0, nullptr},\n";
        out << "};\nconst int kAcceleratorTableCount = " << accelerators.size()
            << ";\n\nconst PromptData kPrompts[] = {\n";
        for (const auto& [command, prompt] : prompts) out << "    {" << command << ", " << Literal(prompt.first) << "},\n";
        if (prompts.empty()) out << "    {0, \"\"},\n";
        out << "};\nconst int kPromptCount = " << prompts.size() << ";\n\n}  // namespace bw::res\n";
        return out.str();
    }

    std::string GenerateHeader() const {
        return "// Generated by bw_menucomp from resources/menus. Do not edit.\n"
               "// The command numbers by name.\n"
               "#pragma once\n\nnamespace bw::cmd {\n\n" +
               commandNames.Declarations("") + "\n}  // namespace bw::cmd\n";
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunCompiler<Compiler>(argc, argv, "usage: bw_menucomp <output.cpp> <output.h> <input.txt>...");
}
