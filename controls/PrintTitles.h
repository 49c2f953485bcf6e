#pragma once
// The title items of printed pages as values: the page layout reads copies of
// them, so nothing it does reaches the print-titles object.
#include <array>
#include <string>

namespace bw {

struct TPrintTitleItem {
    int active = 0;
    // Text 0 is the user's own; 1..5 the offered choices (the first empty one ends them).
    std::array<std::string, 6> texts;
    int selection = 1;

    // texts[selection] when the selection is 0..5, otherwise "".
    std::string PrintedText() const;
    // Printed only when active and its printed text is not empty.
    bool Counts() const { return active != 0 && !PrintedText().empty(); }
};

// The six items in the order of the "Printing Titles" check boxes.
class TPrintTitles {
public:
    enum Item { kTitle = 0, kDate = 1, kVersion = 2, kPageNumber = 3, kFileName = 4, kFooter = 5 };
    TPrintTitleItem GetTitleItem() const { return items_[kTitle]; }
    TPrintTitleItem GetDateItem() const { return items_[kDate]; }
    TPrintTitleItem GetVersionItem() const { return items_[kVersion]; }
    TPrintTitleItem GetPageNumberItem() const { return items_[kPageNumber]; }
    TPrintTitleItem GetFileNameItem() const { return items_[kFileName]; }
    TPrintTitleItem GetFooterItem() const { return items_[kFooter]; }
    // The printing settings edit the items through this.
    TPrintTitleItem& ItemAt(int n) { return items_[static_cast<size_t>(n)]; }

private:
    std::array<TPrintTitleItem, 6> items_;
};

}  // namespace bw
