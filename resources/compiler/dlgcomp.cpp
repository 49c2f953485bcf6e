// Compiles the dialog template files into a C++ source of constant tables and a
// header naming the templates and their controls.
// Usage: bw_dlgcomp <output.cpp> <output.h> <input.dlg>...
//
// A file holds any number of templates:
//   [dialog 745 GeneralSelection]
//   caption = General Selection
//   static 747 "&Select:" @0,0 hidden name=Prompt
//   listbox 748 "" @1,0 notify name=Single
//   button 1 "OK" default
// A control line is: kind id "text" [@row,col[,rowspan,colspan]] [in=groupId] [width=dlu]
// [height=dlu] [name=Name] [flags]. A named control needs a named dialog.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CompilerSupport.h"
#include "resources/dialogs/DialogData.h"

namespace {

using namespace bw::res;
using namespace bw::rescomp;

struct Control {
    int id = 0;
    int kind = 0;
    std::string text;
    unsigned flags = 0;
    int row = -1, column = 0, rowSpan = 1, columnSpan = 1;
    int inGroup = 0;
    int minWidth = 0;
    int minHeight = 0;
};

struct Template {
    std::string name;
    NameTable controlNames{"control"};
    std::string caption;
    std::vector<Control> controls;
    std::string where;
};

const std::map<std::string, int> kKinds = {
    {"static", kCtlStatic}, {"edit", kCtlEdit},       {"button", kCtlButton},
    {"radio", kCtlRadio},   {"check", kCtlCheck},     {"group", kCtlGroup},
    {"listbox", kCtlListBox}, {"combo", kCtlCombo},   {"progress", kCtlProgress},
    {"user", kCtlUser},
};

const std::map<std::string, unsigned> kFlags = {
    {"hidden", kFlagHidden},       {"disabled", kFlagDisabled}, {"default", kFlagDefault},
    {"notify", kFlagNotify},       {"multi", kFlagMulti},       {"multiline", kFlagMultiLine},
    {"readonly", kFlagReadOnly},   {"center", kFlagCenter},     {"groupstart", kFlagGroupStart},
    {"dropdown", kFlagDropDown},
};

struct Compiler : Diagnostics {
    std::map<int, Template> templates;
    NameTable dialogNames{"dialog"};

    static std::vector<std::string> Split(const std::string& s, char sep) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream in(s);
        while (std::getline(in, part, sep)) parts.push_back(part);
        return parts;
    }

    // Reads a quoted text at `at`; \" \\ and \n are the escapes.
    bool ReadQuoted(const std::string& line, size_t& at, std::string& text) {
        if (at >= line.size() || line[at] != '"') return false;
        ++at;
        text.clear();
        while (at < line.size() && line[at] != '"') {
            char c = line[at++];
            if (c == '\\' && at < line.size()) {
                char e = line[at++];
                text += e == 'n' ? '\n' : e;
            } else {
                text += c;
            }
        }
        if (at >= line.size()) return false;
        ++at;
        return true;
    }

    void ReadControl(Template& t, const std::string& line, const std::string& where) {
        std::istringstream head(line);
        std::string kind, idText;
        head >> kind >> idText;
        Control c;
        auto k = kKinds.find(kind);
        if (k == kKinds.end()) return Fail(where, "unknown control kind '" + kind + "'");
        c.kind = k->second;
        if (!ParseInt(idText, c.id)) return Fail(where, "bad control id '" + idText + "'");
        size_t at = line.find('"');
        if (at == std::string::npos || !ReadQuoted(line, at, c.text))
            return Fail(where, "expected a quoted text");
        std::istringstream rest(line.substr(at));
        std::string word;
        while (rest >> word) {
            if (word[0] == '@') {
                auto parts = Split(word.substr(1), ',');
                int v[4] = {0, 0, 1, 1};
                if (parts.size() != 2 && parts.size() != 4) return Fail(where, "bad cell '" + word + "'");
                for (size_t i = 0; i < parts.size(); ++i)
                    if (!ParseInt(parts[i], v[i])) return Fail(where, "bad cell '" + word + "'");
                c.row = v[0];
                c.column = v[1];
                c.rowSpan = v[2];
                c.columnSpan = v[3];
            } else if (word.rfind("width=", 0) == 0) {
                if (!ParseInt(word.substr(6), c.minWidth)) return Fail(where, "bad width '" + word + "'");
            } else if (word.rfind("height=", 0) == 0) {
                if (!ParseInt(word.substr(7), c.minHeight)) return Fail(where, "bad height '" + word + "'");
            } else if (word.rfind("name=", 0) == 0) {
                if (t.name.empty()) return Fail(where, "a named control in a dialog without a name");
                t.controlNames.Put(*this, word.substr(5), c.id, where);
            } else if (word.rfind("in=", 0) == 0) {
                if (!ParseInt(word.substr(3), c.inGroup)) return Fail(where, "bad group '" + word + "'");
            } else {
                auto f = kFlags.find(word);
                if (f == kFlags.end()) return Fail(where, "unknown flag '" + word + "'");
                c.flags |= f->second;
            }
        }
        for (const Control& other : t.controls)
            if (other.id == c.id && c.id != -1)
                return Fail(where, "control id " + idText + " given twice");
        t.controls.push_back(c);
    }

    void ReadFile(const std::string& path) {
        Template* current = nullptr;
        const bool read = ReadLines(*this, path, [&](std::string& line, const std::string& where) {
            size_t b = line.find_first_not_of(" \t");
            if (b == std::string::npos || line[b] == '#') return;
            line = line.substr(b);
            if (line[0] == '[') {
                int number = 0;
                std::string numberText, name, extra;
                if (line.rfind("[dialog ", 0) == 0 && line.back() == ']') {
                    std::istringstream words(line.substr(8, line.size() - 9));
                    words >> numberText >> name >> extra;
                }
                if (!extra.empty() || !ParseInt(numberText, number) || number < 1) {
                    Fail(where, "bad section header '" + line + "'");
                    current = nullptr;
                    return;
                }
                auto [it, inserted] = templates.try_emplace(number);
                if (!inserted) Fail(where, "dialog " + std::to_string(number) + " already given at " + it->second.where);
                it->second.where = where;
                if (!name.empty()) {
                    dialogNames.Put(*this, name, number, where);
                    it->second.name = name;
                }
                current = &it->second;
                return;
            }
            if (!current) {
                Fail(where, "line outside a [dialog N] section");
                return;
            }
            if (line.rfind("caption =", 0) == 0) {
                current->caption = line.size() > 10 ? line.substr(10) : std::string();
                return;
            }
            ReadControl(*current, line, where);
        });
        if (!read) return;
        for (auto& [number, t] : templates)
            for (const Control& c : t.controls) {
                if (!c.inGroup) continue;
                bool found = false;
                for (const Control& g : t.controls) found |= g.id == c.inGroup && g.kind == kCtlGroup;
                if (!found) Fail(t.where, "control " + std::to_string(c.id) + " names no group box");
            }
    }

    std::string Generate() const {
        std::ostringstream out;
        out << "// Generated by bw_dlgcomp from resources/dialogs. Do not edit.\n"
            << "#include \"resources/dialogs/DialogData.h\"\n\nnamespace bw::res {\nnamespace {\n";
        for (const auto& [number, t] : templates) {
            out << "const DialogControl kDialog" << number << "[] = {\n";
            for (const Control& c : t.controls)
                out << "    {" << c.id << ", " << c.kind << ", " << Literal(c.text) << ", " << c.flags << "u, "
                    << c.row << ", " << c.column << ", " << c.rowSpan << ", " << c.columnSpan << ", "
                    << c.inGroup << ", " << c.minWidth << ", " << c.minHeight << "},\n";
            if (t.controls.empty()) out << "    {0, 0, \"\", 0u, -1, 0, 1, 1, 0, 0, 0},\n";
            out << "};\n";
        }
        out << "}  // namespace\n\nconst DialogTemplate kDialogTemplates[] = {\n";
        for (const auto& [number, t] : templates)
            out << "    {" << number << ", " << Literal(t.caption) << ", kDialog" << number << ", "
                << t.controls.size() << "},\n";
        if (templates.empty()) out << "    {0, \"\", nullptr, 0},\n";
        out << "};\nconst int kDialogTemplateCount = " << templates.size() << ";\n\n"
            << "const DialogTemplate* FindDialogTemplate(int n) {\n"
            << "    int lo = 0, hi = kDialogTemplateCount - 1;\n"
            << "    while (lo <= hi) {\n"
            << "        const int mid = (lo + hi) / 2;\n"
            << "        if (kDialogTemplates[mid].number == n) return &kDialogTemplates[mid];\n"
            << "        if (kDialogTemplates[mid].number < n) lo = mid + 1; else hi = mid - 1;\n"
            << "    }\n    return nullptr;\n}\n\n"
            << "}  // namespace bw::res\n";
        return out.str();
    }

    // A namespace per named dialog: its template number and its named controls.
    std::string GenerateHeader() const {
        std::ostringstream out;
        out << "// Generated by bw_dlgcomp from resources/dialogs. Do not edit.\n"
            << "// The dialog templates and their controls by name: dlg::Units::kTemplate, dlg::Units::SetList.\n"
            << "#pragma once\n\nnamespace bw::dlg {\n";
        for (const auto& [number, t] : templates) {
            if (t.name.empty()) continue;
            out << "\nnamespace " << t.name << " {\ninline constexpr int kTemplate = " << number << ";\n"
                << t.controlNames.Declarations("") << "}  // namespace " << t.name << "\n";
        }
        out << "\n}  // namespace bw::dlg\n";
        return out.str();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return RunCompiler<Compiler>(argc, argv, "usage: bw_dlgcomp <output.cpp> <output.h> <input.dlg>...");
}
