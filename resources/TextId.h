#pragma once
// A text of the string lists named by the generated header (texts::List::Item): the list
// and the item travel together, so that an item is never read from another list.

namespace bw {

struct TTextId {
    int list = 0;
    int item = 0;

    // The item `offset` places after this one, for a run of items that C++ counts through.
    constexpr TTextId operator+(int offset) const { return {list, item + offset}; }
    friend constexpr bool operator==(const TTextId&, const TTextId&) = default;
};

}  // namespace bw
