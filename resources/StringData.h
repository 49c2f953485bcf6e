#pragma once
// The compiled-in string lists and string table (generated from strings/*.txt).

namespace bw::res {

struct StringList {
    int number;
    int count;                  // highest item number given
    const char* const* items;   // items[0] is item 1; missing items are ""
};

struct TableString {
    int number;
    const char* text;
};

// Both sorted by number.
extern const StringList kStringLists[];
extern const int kStringListCount;
extern const TableString kTableStrings[];
extern const int kTableStringCount;

}  // namespace bw::res
