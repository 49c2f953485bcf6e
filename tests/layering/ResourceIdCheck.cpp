// Fails when C++ copies a resource id by hand instead of naming it through the
// generated headers: a constant that holds a string-list number, a dialog template
// number, a control id, a command number or a bitmap number, or a list number written as
// the first argument of a function that takes a list, or a command number written as a
// case label. The ids are read from the generated
// headers; the functions that take a list are those whose first parameter is
// `int list`.
//
// List items and log rows are named by the generated header too, so none is written as a
// number or as a constant defined as one (nor counted from one: kFirst + k):
// - the number after a list the code names (`lists::Name, 3`, in a call or a table), unless
//   the function takes another number there (an `int choice` after its `int list`);
// - the argument a function hands on as an item of a list it names (Word(3) when Word(int
//   k) reads lists::Name, k), a function's own or, declared here, any of its name and class;
// - a row argument: a parameter `int message` (or `int ...Message`) holds a log row;
// - what a variable or field named `...Item`, `message` or `...Message` is given;
// - what a function returns when one of those is its call (a switch that picks the item).
// A constant the code also uses otherwise (a design code, a stage) is the program's own
// value that a list follows, not a copy. Numbers outside 1..399 name no item.
//
// Usage: bw_resource_id_check <source root> <StringIds.h> <DialogIds.h> <CommandIds.h> <SymbolIds.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
        if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) found.push_back(it->path().lexically_normal());
    }
    return found;
}

// The code alone: comments and the insides of string and character literals become
// blanks, line breaks stay, so that offsets and line numbers are the file's.
std::string CodeOnly(const std::string& text) {
    std::string code = text;
    auto blank = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < code.size(); ++i)
            if (code[i] != '\n') code[i] = ' ';
    };
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            const size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? text.size() : end);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (text.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? text.size() : end + close.size();
            blank(i + 1, stop);
            i = stop;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A quote after a hexadecimal digit separates digits (0x7fff'ffff).
            const char quote = text[i];
            size_t j = i + 1;
            while (j < text.size() && text[j] != quote && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The arguments of the call or declaration whose '(' is at `open`, split at the commas
// outside brackets; empty when the parenthesis is not closed. A '<' right after a name
// opens template arguments (a comparison has blanks around it).
std::vector<std::string> Arguments(const std::string& code, size_t open, size_t* close = nullptr) {
    std::vector<std::string> args(1);
    std::vector<char> closers;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        const bool afterName = std::isalnum(static_cast<unsigned char>(code[i - 1])) || code[i - 1] == '_';
        if (c == '(' || c == '[' || c == '{') {
            closers.push_back(c == '(' ? ')' : c == '[' ? ']' : '}');
        } else if (c == '<' && afterName && i + 1 < code.size() && code[i + 1] != '<' && code[i + 1] != '=') {
            closers.push_back('>');
        } else if (c == ')' || c == ']' || c == '}' || (c == '>' && !closers.empty() && closers.back() == '>')) {
            while (!closers.empty() && closers.back() == '>' && c != '>') closers.pop_back();  // a comparison after all
            if (closers.empty()) {
                if (close) *close = i;
                return c == ')' ? args : std::vector<std::string>();
            }
            closers.pop_back();
        } else if (c == ',' && closers.empty()) {
            args.emplace_back();
            continue;
        } else if (c == ';' && closers.empty()) {
            return {};
        }
        args.back() += c;
    }
    return {};
}

std::string Trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\n") - b + 1);
}

// The call whose parentheses hold `offset`: its name, the argument `offset` is in, how many
// arguments it has and whether it is called on an object; no name for a brace list.
struct Callee {
    std::string name;
    size_t position = 0, arguments = 0;
    bool onObject = false;
};

Callee EnclosingCall(const std::string& code, size_t offset) {
    Callee callee;
    int depth = 0;
    size_t open = offset;
    while (open-- > 0) {
        const char c = code[open];
        if (c == ')' || c == ']' || c == '}') ++depth;
        else if ((c == '(' || c == '[' || c == '{') && depth-- == 0) break;
        else if (c == ',' && depth == 0) ++callee.position;
        else if (c == ';' && depth == 0) return {};
    }
    if (open == std::string::npos || code[open] != '(') return {};
    size_t end = open;
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(code[begin - 1])) || code[begin - 1] == '_')) --begin;
    callee.name = code.substr(begin, end - begin);
    callee.onObject = (begin >= 1 && code[begin - 1] == '.') || (begin >= 2 && code.compare(begin - 2, 2, "->") == 0);
    callee.arguments = Arguments(code, open).size();
    return callee;
}

// The argument that starts at `from`: up to the comma or closing bracket outside brackets.
std::string ItemAfter(const std::string& code, size_t from) {
    int depth = 0;
    size_t i = from;
    for (; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
        else if ((c == ',' || c == ';') && depth == 0) break;
    }
    return Trimmed(code.substr(from, i - from));
}

// A function's declaration: how many arguments it takes, and which of them hold an item
// or a log row.
struct TSignature {
    bool member = false;  // of a class: called as object.Name() or from the class itself
    size_t fewest = 0, most = 0;
    std::set<size_t> rows;
    std::set<size_t> listed;           // items (`int item`) of a list parameter before them
    std::set<size_t> otherNumbers;     // other numbers after a list parameter: a choice, a code
    std::set<size_t> numbers;          // the other int parameters
    std::set<size_t> passedToList;     // those a definition hands on as an item of a list it names
    bool defined = false;              // a definition, not a declaration alone
    std::string owner;                 // the class of a member, when it is known
    std::vector<std::string> returns;  // what a definition's return statements give
};
using TSignatures = std::map<std::string, std::vector<TSignature>>;

// The body of the function whose parameters close at `close`; empty for a declaration.
std::string Body(const std::string& code, size_t close) {
    static const std::regex kBefore(R"(^\)\s*(?:const\s*|noexcept\s*|override\s*|final\s*)*(?::[^{;]*)?\{)");
    if (close == std::string::npos) return {};
    std::smatch m;
    const std::string after = code.substr(close, 400);
    if (!std::regex_search(after, m, kBefore)) return {};
    const size_t open = close + m.length(0) - 1;
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '{') ++depth;
        else if (code[i] == '}' && --depth == 0) return code.substr(open, i - open + 1);
    }
    return {};
}

// The declarations among the calls: a parenthesis of "Type name" parameters.
TSignatures ReadSignatures(const std::string& code) {
    static const std::regex kOpen(R"(\b(\w+)\s*\()");
    static const std::regex kParam(R"(^(?:const\s+)?[\w:]+(?:<[^=]*>)?(?:\s*[*&]+\s*|\s+)(\w+)(\s*=.*)?$)");
    static const std::regex kIntParam(R"(^(?:const\s+)?int\s+(\w+)(?:\s*=.*)?$)");
    static const std::regex kItemName(R"(^(item|\w+Item)$)");
    static const std::regex kListName(R"(^(list|\w+List)$)");
    static const std::regex kRowName(R"(^(message|\w+Message)$)");
    static const std::regex kClass(R"(\b(?:class|struct)\s+(\w+)[^;{}()]*\{)");
    struct TClassBody {
        std::string name;
        size_t open, close;
    };
    std::vector<TClassBody> classes;
    for (std::sregex_iterator it(code.begin(), code.end(), kClass), end; it != end; ++it) {
        const size_t open = it->position(0) + it->length(0) - 1;
        int depth = 0;
        size_t close = open;
        for (; close < code.size(); ++close)
            if (code[close] == '{') ++depth;
            else if (code[close] == '}' && --depth == 0) break;
        classes.push_back({(*it)[1], open, close});
    }
    TSignatures found;
    for (std::sregex_iterator it(code.begin(), code.end(), kOpen), end; it != end; ++it) {
        const size_t at = it->position(0);
        size_t close = std::string::npos;
        const std::vector<std::string> params = Arguments(code, at + it->length(0) - 1, &close);
        TSignature signature;
        if (at >= 2 && code.compare(at - 2, 2, "::") == 0) {
            size_t from = at - 2;
            while (from > 0 && (std::isalnum(static_cast<unsigned char>(code[from - 1])) || code[from - 1] == '_'))
                --from;
            signature.owner = code.substr(from, at - 2 - from);
        }
        for (const TClassBody& body : classes)
            if (at > body.open && at < body.close) signature.owner = body.name;
        signature.member = !signature.owner.empty();
        bool declares = !params.empty() && !Trimmed(params[0]).empty(), afterList = false;
        const std::string body = declares ? Body(code, close) : std::string();
        signature.defined = !body.empty();
        static const std::regex kReturn(R"(\breturn\s+([^;]+);)");
        for (std::sregex_iterator r(body.begin(), body.end(), kReturn), end; r != end; ++r)
            signature.returns.push_back(Trimmed((*r)[1]));
        for (size_t i = 0; i < params.size() && declares; ++i) {
            std::smatch m;
            const std::string param = Trimmed(params[i]);
            declares = std::regex_match(param, m, kParam);
            if (declares && !m[2].matched) signature.fewest = i + 1;
            const bool isInt = std::regex_match(param, m, kIntParam);
            const std::string name = isInt ? std::string(m[1]) : "";
            if (!isInt) {
                afterList = false;
                continue;
            }
            if (std::regex_match(name, kRowName)) {
                signature.rows.insert(i);
            } else if (afterList) {
                (std::regex_match(name, kItemName) ? signature.listed : signature.otherNumbers).insert(i);
            } else {
                signature.numbers.insert(i);
                if (std::regex_search(body, std::regex("\\blists::\\w+\\s*,\\s*" + name + "\\s*[,)]")))
                    signature.passedToList.insert(i);
            }
            afterList = std::regex_match(name, kListName);
        }
        if (!declares) continue;
        signature.most = params.size();
        found[(*it)[1]].push_back(signature);
    }
    return found;
}

// The integer constants defined with a literal value: name -> (innermost namespace, value)
// of each definition.
struct TLiteralConstant {
    std::string space;
    int value;
};
using TLiteralConstants = std::multimap<std::string, TLiteralConstant>;

void ReadLiteralConstants(const std::string& code, TLiteralConstants& into) {
    static const std::regex kDefinition(
        R"(\bconstexpr\s+(?:unsigned\s+|const\s+)?(?:int|short|long|unsigned|int\d+_t)\s+([^;]*);)");
    static const std::regex kInit(R"((?:^|,)\s*(\w+)\s*=\s*(\d+)\s*(?=,|$))");
    // An array of numbers: the constant stands for its first.
    static const std::regex kNumberArray(
        R"(\bconstexpr\s+(?:int|std::array<int,\s*\w+>)\s+(\w+)(?:\[\w*\])?\s*(?:=\s*)?\{+\s*(\d+)\s*,[\d\s,}]*;)");
    static const std::regex kEnum(R"(\benum\b[^{;]*\{([^}]*)\})");
    static const std::regex kEnumValue(R"(^\s*(\w+)\s*(?:=\s*(\S+))?\s*$)");
    static const std::regex kScope(R"(^\s*(?:namespace|struct|class|enum(?:\s+class)?)\s+(?:\w+::)*(\w+)[^;]*\{)");
    std::istringstream lines(code);
    std::string line, statement, enumeration;
    std::vector<std::pair<std::string, int>> scopes;  // name, brace depth inside it
    int depth = 0;
    std::smatch m;
    while (std::getline(lines, line)) {
        const bool opens = std::regex_search(line, m, kScope);
        if (opens) scopes.push_back({m[1], depth + 1});
        const std::string space = scopes.empty() ? "" : scopes.back().first;
        // The enumerators of an enumeration that gives a number: the others count on from it.
        if (enumeration.empty() && std::regex_search(line, std::regex(R"(\benum\b)"))) enumeration = " ";
        if (!enumeration.empty()) enumeration += line + "\n";
        if (!enumeration.empty() && enumeration.find('}') != std::string::npos) {
            if (std::regex_search(enumeration, m, kEnum)) {
                std::vector<std::pair<std::string, int>> values;
                bool numbered = false;
                int next = 0;
                std::stringstream body(m[1].str());
                for (std::string part; std::getline(body, part, ',');) {
                    std::smatch v;
                    if (!std::regex_match(part, v, kEnumValue)) break;
                    if (v[2].matched) {
                        const std::string given = v[2];
                        if (!std::all_of(given.begin(), given.end(), [](char c) { return c >= '0' && c <= '9'; }))
                            break;
                        next = std::stoi(given);
                        numbered = true;
                    }
                    values.push_back({v[1], next++});
                }
                if (numbered)
                    for (const auto& [name, value] : values) into.insert({name, {space, value}});
            }
            enumeration.clear();
        }
        statement = statement.empty() && line.find("constexpr") == std::string::npos ? "" : statement + line + "\n";
        if (!statement.empty() && statement.find(';') != std::string::npos) {
            std::string flat = statement;
            std::replace(flat.begin(), flat.end(), '\n', ' ');
            if (std::regex_search(flat, m, kNumberArray)) into.insert({m[1], {space, std::stoi(m[2])}});
            for (std::sregex_iterator d(statement.begin(), statement.end(), kDefinition), end; d != end; ++d) {
                std::string inits = (*d)[1];
                std::replace(inits.begin(), inits.end(), '\n', ' ');
                for (std::sregex_iterator i(inits.begin(), inits.end(), kInit); i != end; ++i)
                    into.insert({(*i)[1], {space, std::stoi((*i)[2])}});
            }
            statement.clear();
        }
        depth +=
            static_cast<int>(std::count(line.begin(), line.end(), '{') - std::count(line.begin(), line.end(), '}'));
        while (!scopes.empty() && scopes.back().second > depth) scopes.pop_back();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: bw_resource_id_check <source root> <StringIds.h> <DialogIds.h> <CommandIds.h> "
                     "<SymbolIds.h>\n";
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]).lexically_normal();
    Ids ids;
    ReadIds(ReadAll(argv[2]), ids.lists, "lists::", nullptr, "bw::lists");
    ReadIds(ReadAll(argv[3]), ids.controls, "dlg::", &ids.templates);
    ReadIds(ReadAll(argv[4]), ids.commands, "cmd::");
    ReadIds(ReadAll(argv[5]), ids.bitmaps, "bmp::", nullptr, "bw::bmp");
    if (ids.lists.empty() || ids.templates.empty() || ids.commands.empty() || ids.bitmaps.empty()) {
        std::cerr << "no ids read from the generated headers\n";
        return 2;
    }

    const std::vector<fs::path> sources = Sources(root);
    std::map<fs::path, std::string> raw, texts;
    for (const fs::path& p : sources) {
        raw[p] = ReadAll(p);
        texts[p] = CodeOnly(raw[p]);
    }

    // Functions whose first parameter is a string-list number.
    std::set<std::string> takesList;
    const std::regex declaration(R"(\b(\w+)\(\s*(?:const\s+)?int\s+list\b)");
    for (const auto& [path, text] : texts)
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            takesList.insert((*it)[1]);
    // What each file declares, and the files it includes: a file sees the functions and
    // constants of the headers it includes (directly or not) and its own.
    struct TDeclared {
        TSignatures signatures;
        TLiteralConstants constants;
        std::vector<fs::path> includes;
    };
    std::map<fs::path, TDeclared> declared;
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const auto& [path, text] : texts) {
        TDeclared& d = declared[path];
        d.signatures = ReadSignatures(text);
        ReadLiteralConstants(text, d.constants);
        std::istringstream lines(raw[path]);
        std::string line;
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_search(line, m, include)) {
                for (const fs::path& candidate : {path.parent_path() / std::string(m[1]), root / std::string(m[1])})
                    if (texts.count(candidate.lexically_normal())) {
                        d.includes.push_back(candidate.lexically_normal());
                        break;
                    }
            }
    }
    // The parameters that some definition hands on as an item of a list it names, by the
    // function's name and class.
    std::map<std::string, std::set<size_t>> listItemParameters;
    for (const auto& [path, d] : declared)
        for (const auto& [name, signatures] : d.signatures)
            for (const TSignature& signature : signatures)
                listItemParameters[signature.owner + "::" + name].insert(signature.passedToList.begin(),
                                                                         signature.passedToList.end());
    auto visible = [&](const fs::path& path) {
        std::set<fs::path> seen{path};
        std::vector<fs::path> open{path};
        while (!open.empty()) {
            const fs::path next = open.back();
            open.pop_back();
            for (const fs::path& included : declared[next].includes)
                if (seen.insert(included).second) open.push_back(included);
        }
        return seen;
    };

    // A named integer constant or enumerator with a literal value.
    const std::regex constant(R"((?:constexpr\s+(?:unsigned\s+|const\s+)?(?:int|short|long|unsigned)\s+|^\s*)(\w+)\s*=\s*(\d+)\s*[;,])");
    const std::regex listName(R"(List|Texts|Names|Messages|Strings|Questions|Reasons)");
    const std::regex templateName(R"(Template|Dialog)");
    const std::regex controlName(R"(Id$|^k?Id[A-Z])");
    const std::regex bitmapName(R"(Bitmap|Strip)");
    const std::regex call(R"(\b(\w+)\(\s*(\d+)\s*[,)])");
    // A command handled by its number as a case label.
    const std::regex caseLabel(R"(\bcase\s+(\d+)\s*:(?!:))");
    // An item held by a name that says so, or by a column table's row, given as a number.
    const std::regex numberAssigned(R"(\b(\w*[iI]tem|message|\w+Message)\s*=(?!=)\s*([^;{}]+);)");
    const std::regex listItem(R"(\b(lists::\w+)\s*,)");
    const std::regex callOpen(R"(\b(\w+)\s*\()");
    const std::regex wholeNumber(R"(^\d+$)");
    const std::regex callStart(R"(^(\w+)\s*\()");
    const std::regex qualifiedName(R"(^(?:(\w+)::)*(\w+)$)");
    const std::regex identifier(R"((?:\w+::)*[A-Za-z_]\w*)");

    std::vector<std::string> faults;
    // A constant passed as an item or row: the fault, kept aside until the constant's other
    // uses are known.
    struct TCopy {
        std::string fault, constant;
    };
    std::vector<TCopy> copies;
    std::map<std::string, int> copiedUses;
    for (const auto& entry : texts) {
        // Named, not bound: a lambda below uses them.
        const fs::path& path = entry.first;
        const std::string& text = entry.second;
        const std::string shown = fs::path(path).lexically_relative(root).string();
        if (shown.rfind("resources/compiler/", 0) == 0) continue;  // the compilers write the ids
        if (shown.rfind("tests/layering/fixtures/", 0) == 0) continue;  // bad code kept to be found
        std::vector<size_t> lineStarts{0};
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') lineStarts.push_back(i + 1);
        auto whereAt = [&](size_t offset) {
            const size_t line = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin();
            return shown + ":" + std::to_string(line) + ": ";
        };

        // A file's own declarations of a name stand in for those it includes.
        TSignatures signatures;
        TLiteralConstants constants;
        for (const fs::path& seen : visible(path)) {
            for (const auto& [name, declarations] : declared[seen].signatures)
                signatures[name].insert(signatures[name].end(), declarations.begin(), declarations.end());
            constants.insert(declared[seen].constants.begin(), declared[seen].constants.end());
        }
        for (const auto& [name, own] : declared[path].signatures) signatures[name] = own;
        auto matching = [](const std::vector<TSignature>& all, size_t arguments, bool onObject) {
            std::vector<TSignature> found;
            for (const TSignature& signature : all)
                if (arguments >= signature.fewest && arguments <= signature.most && (signature.member || !onObject))
                    found.push_back(signature);
            return found;
        };
        // The value of an argument that is a constant defined as a literal: a qualified name
        // by the namespace (or class) that defines it, a bare one from this file or a header.
        auto literalValue = [&](const std::string& arg, int& value) {
            std::smatch m;
            if (!std::regex_match(arg, m, qualifiedName)) return false;
            const std::string space = m[1].matched ? std::string(m[1]) : "";
            auto [first, last] = constants.equal_range(m[2]);
            for (auto it = first; it != last; ++it)
                if (space.empty() || it->second.space == space) {
                    value = it->second.value;
                    return true;
                }
            return false;
        };
        // An item or row argument: a number, a literal constant, or a choice between them.
        // A call's result is checked as what the function returns (`via` names it then).
        std::function<void(size_t, const std::string&, const std::string&, const char*, const std::string&)>
            checkNumber;
        checkNumber = [&](size_t at, const std::string& function, const std::string& arg, const char* kind,
                          const std::string& via) {
            std::vector<std::string> parts;
            std::string part;
            int depth = 0;
            for (size_t i = 0; i < arg.size(); ++i) {
                depth += arg[i] == '(' ? 1 : arg[i] == ')' ? -1 : 0;
                const bool scope =
                    arg[i] == ':' && ((i + 1 < arg.size() && arg[i + 1] == ':') || (i > 0 && arg[i - 1] == ':'));
                if ((arg[i] == '?' || arg[i] == ':') && !scope && depth == 0) {
                    parts.push_back(Trimmed(part));
                    part.clear();
                } else {
                    part += arg[i];
                }
            }
            parts.push_back(Trimmed(part));
            if (parts.size() == 3) parts.erase(parts.begin());  // the condition of a choice
            for (const std::string& p : parts) {
                int value = 0;
                const std::string shownCall = !via.empty()                        ? via + " returns " + p
                                              : function.rfind("lists::", 0) == 0 ? function + ", " + p
                                              : function.back() == '='            ? function + " " + p
                                                                                  : function + "(" + p + ")";
                std::smatch called;
                size_t closed = std::string::npos;
                if (via.empty() && std::regex_search(p, called, callStart) &&
                    !Arguments(p, called.length(0) - 1, &closed).empty() && closed + 1 == p.size()) {
                    // A function that picks the item: what it returns is the argument.
                    auto fn = signatures.find(called[1]);
                    if (fn != signatures.end())
                        for (const TSignature& signature : fn->second)
                            for (const std::string& returned : signature.returns)
                                checkNumber(at, function, returned, kind, shownCall);
                }
                if (std::regex_match(p, wholeNumber)) {
                    // No list holds an item 0 or above 399, and no row is 0: a bound, not a text.
                    const long n = std::stol(p);
                    if (n > 0 && (n <= 399 || std::string(kind) != "item"))
                        faults.push_back(whereAt(at) + shownCall + ": a literal " + kind);
                } else if (literalValue(p, value)) {
                    copies.push_back(
                        {whereAt(at) + shownCall + ": " + kind + " " + std::to_string(value) + " copied by hand", p});
                    ++copiedUses[p];
                } else {
                    // A first item or row counted from: kFirst + k, or 10 + k (an offset 1 is no
                    // first item, nor a factor: 2 * k).
                    std::string term;
                    int level = 0;
                    for (size_t i = 0; i <= p.size(); ++i) {
                        const char c = i < p.size() ? p[i] : '+';
                        level += c == '(' ? 1 : c == ')' ? -1 : 0;
                        if ((c == '+' || c == '-') && level == 0 && !Trimmed(term).empty()) {
                            const std::string t = Trimmed(term);
                            if (std::regex_match(t, wholeNumber) && std::stol(t) > 1 && term != p)
                                faults.push_back(whereAt(at) + shownCall + ": a literal first " + kind + " " + t);
                            term.clear();
                        } else {
                            term += c;
                        }
                    }
                    for (std::sregex_iterator n(p.begin(), p.end(), identifier), end; n != end; ++n) {
                        const size_t from = n->position(0), to = from + n->length(0);
                        const size_t next = p.find_first_not_of(' ', to);
                        const bool call = next != std::string::npos && p[next] == '(';
                        const bool member =
                            from > 0 && (p[from - 1] == '.' || (from > 1 && p.compare(from - 2, 2, "->") == 0));
                        if (!call && !member && literalValue(n->str(), value)) {
                            copies.push_back({whereAt(at) + shownCall + ": " + kind + " " + std::to_string(value) +
                                                  " copied by hand as " + n->str(),
                                              n->str()});
                            ++copiedUses[n->str()];
                        }
                    }
                }
            }
        };
        for (std::sregex_iterator it(text.begin(), text.end(), callOpen), end; it != end; ++it) {
            auto fn = signatures.find((*it)[1]);
            if (fn == signatures.end()) continue;
            std::vector<std::string> args = Arguments(text, it->position(0) + it->length(0) - 1);
            if (args.size() == 1 && Trimmed(args[0]).empty()) args.clear();
            // An item of the function's own list; one after a list the call names is found below,
            // and one of a list the function is handed is any item (the first, say).
            const size_t at = it->position(0);
            const bool onObject = (at >= 1 && text[at - 1] == '.') || (at >= 2 && text.compare(at - 2, 2, "->") == 0);
            // What the definitions the call sees hand on; a function declared here and defined
            // elsewhere, what the definitions of its name (and class) do.
            const std::vector<TSignature> candidates = matching(fn->second, args.size(), onObject);
            std::set<size_t> items, rows;
            for (const TSignature& signature : candidates) {
                const std::set<size_t>& handedOn =
                    signature.defined ? signature.passedToList : listItemParameters[signature.owner + "::" + fn->first];
                for (size_t number : signature.numbers)
                    if (handedOn.count(number)) items.insert(number);
                rows.insert(signature.rows.begin(), signature.rows.end());
            }
            for (size_t i = 0; i < args.size(); ++i) {
                if (items.count(i)) checkNumber(at, fn->first, Trimmed(args[i]), "item", "");
                if (rows.count(i)) checkNumber(at, fn->first, Trimmed(args[i]), "log row", "");
            }
        }
        // The number after a list the code names is an item, unless the function it goes to
        // takes another number there (a choice, a code).
        // What a variable or field named for an item or a row is given; a constant is found
        // where it is used, a loop counts through items.
        for (std::sregex_iterator it(text.begin(), text.end(), numberAssigned), end; it != end; ++it) {
            const size_t start = text.rfind('\n', it->position(0)) + 1;
            const std::string line = text.substr(start, text.find('\n', it->position(0)) - start);
            if (line.find("for (") != std::string::npos || line.find("constexpr") != std::string::npos) continue;
            const std::string name = (*it)[1];
            checkNumber(it->position(0), name + " =", Trimmed((*it)[2]),
                        std::regex_search(name, std::regex("[iI]tem$")) ? "item" : "log row", "");
        }
        for (std::sregex_iterator it(text.begin(), text.end(), listItem), end; it != end; ++it) {
            const Callee callee = EnclosingCall(text, it->position(0));
            const std::string item = ItemAfter(text, it->position(0) + it->length(0));
            auto fn = signatures.find(callee.name);
            bool other = false;
            if (fn != signatures.end())
                for (const TSignature& signature : matching(fn->second, callee.arguments, callee.onObject))
                    other = other || signature.otherNumbers.count(callee.position + 1);
            if (!other) checkNumber(it->position(0), (*it)[1], item, "item", "");
        }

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
    // A constant the code uses for more than naming texts is a value of the program's own
    // (a design code, a stage) whose numbers the list follows: it names no text by number.
    // (Tests that compare with the constant do not make it one.)
    auto usesOf = [&](const std::string& constant) {
        int uses = 0;
        for (const auto& file : texts)
            if (file.first.lexically_relative(root).begin()->string() != "tests")
                for (size_t at = file.second.find(constant); at != std::string::npos;
                     at = file.second.find(constant, at + 1)) {
                const std::string& text = file.second;
                const auto wordChar = [&](size_t i) {
                    return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
                };
                if ((at > 0 && (wordChar(at - 1) || text[at - 1] == ':')) || wordChar(at + constant.size())) continue;
                size_t next = text.find_first_not_of(" \t", at + constant.size());
                if (next != std::string::npos && text[next] == '[')
                    next = text.find_first_not_of(" \t", text.find(']', next) + 1);
                const bool definition =
                    next != std::string::npos && ((text[next] == '=' && text[next + 1] != '=') || text[next] == '{');
                if (!definition) ++uses;
            }
        return uses;
    };
    for (const TCopy& copy : copies)
        if (usesOf(copy.constant) <= copiedUses[copy.constant]) faults.push_back(copy.fault);
    for (const std::string& fault : faults) std::cout << fault << "\n";
    if (!faults.empty()) std::cout << faults.size() << " hand-copied resource id(s)\n";
    return faults.empty() ? 0 : 1;
}
