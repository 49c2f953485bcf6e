#pragma once
// The titles and footers of printed pages: the title item, the set of six, the one set
// of the user's choices for the whole program, and their registry values.
#include <array>
#include <string>

namespace bw {

struct TPrintTitleItem {
    int enabled = 1;
    // Text 0 is the user's own; 1..5 the offered choices (the first empty one ends them).
    std::array<std::string, 6> texts;
    int selected = 1;

    void Init(int enable);
    // Empties the texts; with keepFree the user's own text 0 stays.
    void ClearChoices(bool keepFree);
    int CountChoices() const;
    // A sixth offered text is dropped.
    void AddChoice(const std::string& text);
    // texts[selected] when the selection is 0..5, otherwise "".
    std::string GetText() const;
    void SetSelected(int index);
    // The first offered text (1..5) equal to `text`, case-sensitive; 0 when none.
    int FindChoice(const std::string& text) const;
    // An offered text is selected; any other becomes the user's own text 0.
    void SetText(const std::string& text);
    // Printed only when enabled and its selected text is not empty.
    bool IsActive() const { return enabled != 0 && !GetText().empty(); }
    // Keeps of `from` what the program-wide set keeps: whether it printed, the selection
    // and the user's own text; the offered texts stay as they were.
    void Remember(const TPrintTitleItem& from);
};

// The six items, always in this order.
class TPrintTitles {
public:
    enum Item { kTitle = 0, kDate = 1, kVersion = 2, kPageNumber = 3, kFileName = 4, kFooter = 5 };
    static constexpr int kCount = 6;

    TPrintTitleItem GetTitleItem() const { return items_[kTitle]; }
    TPrintTitleItem GetDateItem() const { return items_[kDate]; }
    TPrintTitleItem GetVersionItem() const { return items_[kVersion]; }
    TPrintTitleItem GetPageNumberItem() const { return items_[kPageNumber]; }
    TPrintTitleItem GetFileNameItem() const { return items_[kFileName]; }
    TPrintTitleItem GetFooterItem() const { return items_[kFooter]; }
    TPrintTitleItem& ItemAt(int n) { return items_[static_cast<size_t>(n)]; }
    const TPrintTitleItem& ItemAt(int n) const { return items_[static_cast<size_t>(n)]; }

private:
    std::array<TPrintTitleItem, kCount> items_;
};

// The user's choices for the whole run of the program; every item starts enabled with
// text 1 selected.
TPrintTitles& PrintTitleSettings();

// Read at start-up and written at exit, in the application's settings section. Only the
// title text, whether the title prints and four selections are kept between runs.
void LoadPrintTitles(const std::string& section);
void SavePrintTitles(const std::string& section);

}  // namespace bw
