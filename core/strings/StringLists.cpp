#include "core/strings/StringLists.h"

#include <algorithm>
#include <atomic>

#include "resources/StringData.h"

namespace bw {

namespace {

bool ListInRange(int list) { return list >= 1 && list <= 32767; }
bool ItemInRange(int item) { return item >= 1 && item <= 399; }

const res::StringList* FindList(int list) {
    const res::StringList* begin = res::kStringLists;
    const res::StringList* end = begin + res::kStringListCount;
    const auto* it = std::lower_bound(begin, end, list, [](const res::StringList& l, int n) {
        return l.number < n;
    });
    return it != end && it->number == list ? it : nullptr;
}

// The checks fetch texts on several threads at once.
void CountLoad(long& loads) { std::atomic_ref<long>(loads).fetch_add(1, std::memory_order_relaxed); }

}  // namespace

const char* TStringModule::FindItem(int list, int item) const {
    CountLoad(loads_);
    const res::StringList* l = FindList(list);
    if (!l || item < 1 || item > l->count) return nullptr;
    return l->items[item - 1];
}

int TStringModule::ItemCount(int list) const {
    CountLoad(loads_);
    const res::StringList* l = FindList(list);
    return l ? l->count : -1;
}

const char* TStringModule::FindTableString(int k) const {
    CountLoad(loads_);
    const res::TableString* begin = res::kTableStrings;
    const res::TableString* end = begin + res::kTableStringCount;
    const auto* it = std::lower_bound(begin, end, k, [](const res::TableString& t, int n) {
        return t.number < n;
    });
    return it != end && it->number == k ? it->text : nullptr;
}

const TStringModule* StringListModule() {
    static const TStringModule module;
    return &module;
}

std::string StrMenuResourceName(int list) { return "IDR_STR_" + std::to_string(list); }

std::string UnescapeMenuText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '\'' || next == '"' || next == '\\') {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string LoadStrMenuItem(const TStringModule* module, int list, int item) {
    if (!module) return {};
    const char* raw = module->FindItem(list, item);
    return raw ? UnescapeMenuText(raw) : std::string();
}

std::string LookupStrMenuText(int list, int item) {
    return LoadStrMenuItem(StringListModule(), list, item);
}

std::string GetStrMenuText(int list, int item) {
    if (!ListInRange(list) || !ItemInRange(item)) return {};
    return LookupStrMenuText(list, item);
}

bool GetStrMenuCount(int list, int& count) {
    const TStringModule* module = StringListModule();
    if (!module || !ListInRange(list)) return false;
    const int n = module->ItemCount(list);
    if (n < 0) return false;
    count = n;
    return true;
}

std::string GetStrMenuTextOrFirst(int list, int choice) {
    std::string text = choice >= 0 && choice < 399 ? GetStrMenuText(list, choice + 1) : std::string();
    if (text.empty()) text = GetStrMenuText(list, 1);
    return text;
}

std::string LoadResourceString(int tableEntry) {
    if (tableEntry < 1 || tableEntry > 32767) return {};
    const TStringModule* module = StringListModule();
    const char* text = module ? module->FindTableString(tableEntry) : nullptr;
    return text ? std::string(text) : std::string();
}

std::string ProgramName() { return LoadResourceString(667); }

std::string ProgramVersionText() { return LoadResourceString(666); }

std::string GetResourceString(int k) {
    if (k < 1 || k > 32767 - 10000) return {};
    std::string text = LoadResourceString(k + 10000);
    // Read into a 512-character buffer; never cut a character in half.
    if (text.size() > 511) {
        size_t cut = 511;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

void SubstitutePlaceholders(std::string& text, const std::string& a0, const std::string& a1,
                            const std::string& a2, const std::string& a3) {
    const std::string* args[] = {&a0, &a1, &a2, &a3};
    for (int k = 0; k < 4; ++k) {
        const char mark[] = {'^', static_cast<char>('0' + k), '\0'};
        const size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 2, *args[k]);
    }
}

std::string FormatStrMenuText(int list, int item, const std::string& a0, const std::string& a1,
                              const std::string& a2, const std::string& a3) {
    std::string text = GetStrMenuText(list, item);
    SubstitutePlaceholders(text, a0, a1, a2, a3);
    return text;
}

}  // namespace bw
