#include "core/strings/CharSet.h"

#include <cstring>
#include <string>

namespace bw {
namespace {

constexpr std::size_t kMaxItemLength = 255;

struct KeyName {
    const char* name;
    unsigned char value;
};

constexpr KeyName kKeyNames[] = {
    {"space", 32},   {"enter", 13},    {"bs", 8},       {"tab", 9},       {"linefeed", 10},
    {"cr", 13},      {"leftkey", 37},  {"rightkey", 39}, {"upkey", 38},   {"downkey", 40},
    {"fullstop", 46}, {"ellipsis", 201}, {"comma", 44},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// One element of an item: a quoted character or a key name, or the range marker "..".
struct Element {
    bool marker = false;
    bool hasValue = false;
    unsigned char value = 0;
};

class ItemReader {
public:
    explicit ItemReader(const std::string& item) : item_(item) {}

    bool AtEnd() const { return at_ >= item_.size(); }

    Element Read() {
        Element element;
        if (item_.compare(at_, 2, "..") == 0) {
            at_ += 2;
            element.marker = true;
            return element;
        }
        const std::size_t start = at_;
        std::string name;
        bool nameRead = false;
        while (at_ < item_.size()) {
            const char c = item_[at_];
            if (c == '\'') {
                if (at_ + 1 < item_.size()) {
                    element.value = static_cast<unsigned char>(item_[at_ + 1]);
                    element.hasValue = true;
                }
                if (at_ + 2 < item_.size() && item_[at_ + 2] == '\'') {
                    at_ += 3;
                } else {
                    at_ = item_.size();  // never closed: the element runs to the end
                }
            } else if (c == '.' && at_ != start) {
                break;  // stay on the point, so that a ".." is read next
            } else if (IsLetter(c) && !nameRead) {
                while (at_ < item_.size() && (IsLetter(item_[at_]) || IsDigit(item_[at_]))) {
                    name += Lower(item_[at_++]);
                }
                nameRead = true;
            } else {
                ++at_;
            }
        }
        for (const KeyName& key : kKeyNames) {
            if (name == key.name) {
                element.value = key.value;
                element.hasValue = true;
            }
        }
        return element;
    }

private:
    const std::string& item_;
    std::size_t at_ = 0;
};

}  // namespace

TCharSet::TCharSet() : words_{} {}

TCharSet::TCharSet(const char* items) : words_{} { BuildCharSet(items); }

TCharSet TCharSet::Of(unsigned char c) {
    TCharSet set;
    set.Set(c, true);
    return set;
}

bool TCharSet::Contains(unsigned char c) const { return (words_[c / 32] >> (c % 32)) & 1u; }

void TCharSet::Set(unsigned char c, bool member) {
    const uint32_t bit = uint32_t{1} << (c % 32);
    if (member) {
        words_[c / 32] |= bit;
    } else {
        words_[c / 32] &= ~bit;
    }
}

void TCharSet::AddItem(const std::string& item) {
    ItemReader reader(item);
    const Element first = reader.Read();
    if (reader.AtEnd()) {
        if (first.hasValue) Set(first.value, true);
        return;
    }
    if (!reader.Read().marker) return;
    const Element last = reader.Read();
    if (!first.hasValue || !last.hasValue) return;
    // The bounds compare as signed bytes: a range across 127 is empty.
    const int from = static_cast<signed char>(first.value);
    const int to = static_cast<signed char>(last.value);
    for (int c = from; c <= to; ++c) Set(static_cast<unsigned char>(c), true);
}

void TCharSet::BuildCharSet(const char* items) {
    if (items == nullptr) return;
    std::string item;
    bool quoted = false;
    for (const char* s = items;; ++s) {
        const char c = *s;
        if (c == '\0' || (c == ',' && !quoted)) {
            AddItem(item);
            if (c == '\0') return;
            item.clear();
            continue;
        }
        // ''' is the quote character itself: its middle quote does not switch.
        if (c == '\'' && !(s != items && s[-1] == '\'' && s[1] == '\'')) quoted = !quoted;
        if (item.size() < kMaxItemLength) item += c;
    }
}

TCharSet& TCharSet::operator|=(const TCharSet& other) {
    for (int k = 0; k < 8; ++k) words_[k] |= other.words_[k];
    return *this;
}

TCharSet& TCharSet::operator-=(const TCharSet& other) {
    for (int k = 0; k < 8; ++k) words_[k] &= ~other.words_[k];
    return *this;
}

bool TCharSet::operator==(const TCharSet& other) const {
    return std::memcmp(words_, other.words_, sizeof words_) == 0;
}

const uint32_t* TCharSet::Words() const { return words_; }

}  // namespace bw
