#pragma once
// Numbered string lists: every user-visible text is fetched by (list, item), a named one
// by its TTextId (texts::List::Item).
#include <string>

#include "resources/TextId.h"

namespace bw {

// The module the lists are read from. There is one: the texts compiled into
// the program. Counts its loads so that callers can see what a fetch cost.
class TStringModule {
public:
    // The raw (still escaped) item text; nullptr when the list or item is absent.
    const char* FindItem(int list, int item) const;
    // Number of items of a list; -1 when the list does not exist.
    int ItemCount(int list) const;
    // The string-table text numbered k; nullptr when absent.
    const char* FindTableString(int k) const;

    long LoadCount() const { return loads_; }

private:
    mutable long loads_ = 0;
};

const TStringModule* StringListModule();

std::string StrMenuResourceName(int list);
std::string UnescapeMenuText(const std::string& text);
std::string LoadStrMenuItem(const TStringModule* module, int list, int item);
std::string LookupStrMenuText(int list, int item);
std::string GetStrMenuText(int list, int item);
inline std::string GetStrMenuText(TTextId text) { return GetStrMenuText(text.list, text.item); }
bool GetStrMenuCount(int list, int& count);
std::string GetStrMenuTextOrFirst(int list, int choice);
std::string GetResourceString(int k);
std::string LoadResourceString(int tableEntry);
// The program's name and its version text ("Version 7.06"), as the About box shows them.
std::string ProgramName();
std::string ProgramVersionText();

// Replaces the first "^0", "^1", "^2" and "^3", in that order.
void SubstitutePlaceholders(std::string& text, const std::string& a0 = {},
                            const std::string& a1 = {}, const std::string& a2 = {},
                            const std::string& a3 = {});

// The text of (list, item) with its placeholders filled in.
std::string FormatStrMenuText(int list, int item, const std::string& a0 = {},
                              const std::string& a1 = {}, const std::string& a2 = {},
                              const std::string& a3 = {});
inline std::string FormatStrMenuText(TTextId text, const std::string& a0 = {}, const std::string& a1 = {},
                                     const std::string& a2 = {}, const std::string& a3 = {}) {
    return FormatStrMenuText(text.list, text.item, a0, a1, a2, a3);
}

}  // namespace bw
