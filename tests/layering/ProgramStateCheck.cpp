// Fails on program-wide mutable state in the engine that its list does not name: objects
// defined at namespace scope that are not const (a pointer to const, `const T* p`, is not
// const itself; `struct S {...} s;` defines one too), `extern` declarations of such
// objects, static data members (declared in the class, defined as `int T::count = 0;`)
// and function-local statics that are not const, however many of them share a line. The
// model and what goes with it belong to the model document; what the list names is the
// state that stays one per program.
//
//   bw_program_state_check <source root> <list file> <folder>...
//
// The list holds one "path name" per line ('#' starts a comment); an entry the sources no
// longer have fails too, so that the list stays true.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Comments and string literals blanked, so that braces and words inside them are not read.
std::string Code(const std::string& text) {
    std::string out = text;
    enum { Plain, Line, Block, String, Char } state = Plain;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
            case Plain:
                if (c == '/' && next == '/') state = Line, out[i] = ' ';
                else if (c == '/' && next == '*') state = Block, out[i] = ' ';
                else if (c == '"') state = String;
                else if (c == '\'') state = Char;
                break;
            case Line:
                if (c == '\n') state = Plain;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') state = Plain, out[i] = out[i + 1] = ' ', ++i;
                else if (c != '\n') out[i] = ' ';
                break;
            case String:
            case Char:
                if (c == '\\') out[i] = ' ', out[++i] = ' ';
                else if (c == (state == String ? '"' : '\'')) state = Plain;
                else if (c != '\n') out[i] = ' ';
                break;
        }
    }
    return out;
}

const std::regex kNotAnObject(
    R"(^\s*(using|typedef|template|class|struct|enum|union|namespace|return|friend|static_assert|case|default|goto|break|continue|delete)\b)");
const std::regex kConst(R"(\bconst\b)");
const std::regex kConstexpr(R"(\bconstexpr\b)");
const std::regex kTemplateArguments(R"(<[^<>]*>)");
// What opens a class's braces (a struct, class, union or enum), with the words before the
// keyword captured: the objects the closing brace may be followed by are of that type.
const std::regex kTypeOpener(R"(^(.*?)\b(?:struct|class|union|enum)\b[^()]*$)");
const std::regex kStatic(R"(\bstatic\b)");
const std::regex kAccessLabel(R"(^\s*(?:(?:public|private|protected)\s*:(?!:)\s*)+)");
// "Type name;", "Type name = ...;", "Type name{...};", "Type T::name = ...;" with the name captured.
const std::regex kObject(
    R"(^\s*(?:extern\s+|static\s+|inline\s+|thread_local\s+)*[A-Za-z_][\w:<>,\s\*&]*?[\s\*&]((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)\s*(?:=.*|\{.*\}|\[[^\]]*\])?;\s*$)");
// What a brace after "Type name" starts: a brace initialiser, unless the words are a keyword's.
const std::regex kBraceInitialised(R"(^[\w:<>,\s\*&]*[\w>\*&]\s+[\w:]+\s*$)");
const std::regex kScopeWord(
    R"((^|\s)(namespace|class|struct|enum|union|extern|else|do|try|const|override|final|noexcept|mutable|case|default)\b)");

// Whether the declared object is const: constexpr, or const where it qualifies the object
// itself and not what a pointer points to (`T* const p`, not `const T* p`). Template
// arguments say nothing of the object.
bool IsConstObject(std::string declarator) {
    for (std::string shorter; (shorter = std::regex_replace(declarator, kTemplateArguments, "")) != declarator;)
        declarator = shorter;
    if (std::regex_search(declarator, kConstexpr)) return true;
    const std::size_t star = declarator.find_last_of('*');
    return std::regex_search(star == std::string::npos ? declarator : declarator.substr(star + 1), kConst);
}

// The code split into statements, each with whether it stands at namespace scope: a
// statement ends at a semicolon or where a brace opens or closes a scope, so that a
// one-line `namespace bw { int x = 0; }` or `int Next() { static int n; ... }` is read
// as its parts. Preprocessor lines are left out.
struct TStatement {
    std::string text;
    bool atNamespaceScope;
};

std::vector<TStatement> Statements(const std::string& code) {
    std::string plain;
    {
        std::istringstream lines(code);
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t first = line.find_first_not_of(" \t");
            if (first != std::string::npos && line[first] == '#') continue;
            plain += line + ' ';
        }
    }
    std::vector<TStatement> found;
    // For each open brace: whether it opened a namespace (or an extern "C" block), and for
    // a class's braces the words before its keyword (none for any other brace).
    struct TBrace {
        bool namespaceScope;
        std::optional<std::string> typePrefix;
    };
    std::vector<TBrace> braces;
    std::string statement;
    int parens = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (c == '{' && parens == 0) {
            // After a bracket the brace opens a body (a function's, a lambda's), whose
            // statics are read as a function's.
            const std::size_t last = statement.find_last_not_of(" \t");
            const bool body = last != std::string::npos && (statement[last] == ')' || statement[last] == ']');
            const bool initialiser = !body && (statement.find('=') != std::string::npos ||
                                               (std::regex_match(statement, kBraceInitialised) &&
                                                !std::regex_search(statement, kScopeWord)));
            if (initialiser) {
                // The initialiser's braces belong to the statement.
                int depth = 0;
                for (; i < plain.size(); ++i) {
                    statement += plain[i];
                    if (plain[i] == '{') ++depth;
                    if (plain[i] == '}' && --depth == 0) break;
                }
                continue;
            }
            TBrace brace{statement.find("namespace") != std::string::npos ||
                             statement.find("extern \"") != std::string::npos,
                         std::nullopt};
            std::smatch opener;
            if (!brace.namespaceScope && !body && std::regex_match(statement, opener, kTypeOpener))
                brace.typePrefix = opener[1].str();
            braces.push_back(brace);
            statement.clear();
            continue;
        }
        if (c == '}' && parens == 0) {
            std::optional<std::string> typePrefix;
            if (!braces.empty()) {
                typePrefix = braces.back().typePrefix;
                braces.pop_back();
            }
            statement.clear();
            // `struct S {...} s;` goes on as the declaration of s, with S's name for its type.
            if (typePrefix) statement = *typePrefix + " TClass ";
            continue;
        }
        statement += c;
        if (c == ';' && parens == 0) {
            const bool atNamespace =
                std::all_of(braces.begin(), braces.end(), [](const TBrace& b) { return b.namespaceScope; });
            found.push_back({std::regex_replace(statement, kAccessLabel, ""), atNamespace});
            statement.clear();
        }
    }
    return found;
}

// Every program-wide object the file defines or declares, by name.
std::vector<std::string> ProgramWideObjects(const std::string& text) {
    std::vector<std::string> found;
    for (const TStatement& s : Statements(Code(text))) {
        // A bracket before the initialiser makes a function's declaration.
        const std::string declarator = s.text.substr(0, s.text.find_first_of("={"));
        std::smatch m;
        if (std::regex_search(s.text, kNotAnObject) || declarator.find('(') != std::string::npos ||
            IsConstObject(declarator) || !std::regex_match(s.text, m, kObject))
            continue;
        // In a function or a class only statics outlive the call or the object; at namespace
        // scope every object does.
        if (s.atNamespaceScope || std::regex_search(declarator, kStatic)) found.push_back(m[1]);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: bw_program_state_check <source root> <list file> <folder>...\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::set<std::string> listed;
    {
        std::ifstream list(argv[2]);
        std::string line;
        while (std::getline(list, line)) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string path, name;
            if (words >> path >> name) listed.insert(path + " " + name);
        }
    }
    std::set<std::string> seen;
    int unlisted = 0;
    for (int a = 3; a < argc; ++a) {
        const fs::path folder = root / argv[a];
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            const std::string relative = fs::relative(p, root).generic_string();
            if (relative.find("/ui/") != std::string::npos || relative.rfind("platform/qt/", 0) == 0) continue;
            std::ifstream in(p);
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& name : ProgramWideObjects(text.str())) {
                const std::string key = relative + " " + name;
                seen.insert(key);
                if (listed.count(key)) continue;
                std::cout << relative << ": '" << name << "' is program-wide mutable state that "
                          << argv[2] << " does not name\n";
                ++unlisted;
            }
        }
    }
    int stale = 0;
    for (const std::string& key : listed) {
        if (seen.count(key)) continue;
        std::cout << "listed but gone: " << key << "\n";
        ++stale;
    }
    if (unlisted || stale) std::cout << unlisted << " unlisted, " << stale << " stale\n";
    return unlisted || stale ? 1 : 0;
}
