/*
 * Manages the texts of the title items and moves the program-wide set to and from the settings
 * store. Offered texts fill slots 1 to 5 without gaps, which lets CountChoices find their end and
 * FindChoice search them; SetText puts a text not found there in slot 0. Loading and saving both
 * work on the one set that PrintTitleSettings owns.
 */
#include "print/PrintTitles.h"

#include "core/settings/Settings.h"

namespace bw {

namespace {
constexpr int kLastText = 5;
// Guards each read through `selected`, a public field that can hold a number outside the array.
bool IsTextIndex(int index) { return index >= 0 && index <= kLastText; }

// The selections kept between runs, by item.
struct TStoredSelection {
    TPrintTitles::Item item;
    const char* name;
};
// The title is missing here because its text is stored instead of a selection; the footer is not
// kept at all.
constexpr TStoredSelection kStoredSelections[] = {
    {TPrintTitles::kDate, "PrintTitleDateSel"},
    {TPrintTitles::kVersion, "PrintTitleAppNameSel"},
    {TPrintTitles::kPageNumber, "PrintTitlePageSel"},
    {TPrintTitles::kFileName, "PrintTitleDocNameSel"},
};
constexpr const char* kTitleText = "PrintTitleString";
constexpr const char* kTitleActive = "PrintTitleActive";
}  // namespace

void TPrintTitleItem::Init(int enable) {
    enabled = enable;
    texts = {};
    selected = 1;
}

void TPrintTitleItem::ClearChoices(bool keepFree) {
    // Copied first, because clearing the array empties slot 0 too.
    const std::string own = texts[0];
    texts = {};
    if (keepFree) texts[0] = own;
}

// Texts "A", "B", "", "D" in slots 1 to 4 count as 2: nothing after the gap is offered.
int TPrintTitleItem::CountChoices() const {
    int n = 0;
    while (n < kLastText && !texts[static_cast<size_t>(n + 1)].empty()) ++n;
    return n;
}

void TPrintTitleItem::AddChoice(const std::string& text) {
    const int n = CountChoices();
    if (n < kLastText) texts[static_cast<size_t>(n + 1)] = text;
}

std::string TPrintTitleItem::GetText() const {
    return IsTextIndex(selected) ? texts[static_cast<size_t>(selected)] : std::string();
}

void TPrintTitleItem::SetSelected(int index) {
    if (IsTextIndex(index)) selected = index;
}

int TPrintTitleItem::FindChoice(const std::string& text) const {
    const int n = CountChoices();
    for (int k = 1; k <= n; ++k)
        if (texts[static_cast<size_t>(k)] == text) return k;
    return 0;
}

void TPrintTitleItem::SetText(const std::string& text) {
    // FindChoice answers 0 for no match, so a match is also a true condition. Text 0 then keeps
    // its old content.
    if (const int offered = FindChoice(text)) {
        selected = offered;
        return;
    }
    texts[0] = text;
    selected = 0;
}

void TPrintTitleItem::Remember(const TPrintTitleItem& from) {
    enabled = from.IsActive() ? 1 : 0;
    selected = from.selected;
    // The own text is taken over only while it is selected; otherwise any earlier one here is
    // dropped.
    texts[0] = from.selected == 0 ? from.GetText() : std::string();
}

TPrintTitles& PrintTitleSettings() {
    static TPrintTitles settings;
    return settings;
}

void LoadPrintTitles(const std::string& section) {
    TPrintTitles& settings = PrintTitleSettings();
    TPrintTitleItem& title = settings.ItemAt(TPrintTitles::kTitle);
    // The title has no list of choices, so its stored text goes to slot 1 and is selected there,
    // even if it was typed into slot 0 in the last run.
    title.texts[1] = GetProfileText(section, kTitleText);
    title.selected = 1;
    title.enabled = GetProfileShort(section, kTitleActive, 0);
    for (const TStoredSelection& stored : kStoredSelections) {
        TPrintTitleItem& item = settings.ItemAt(stored.item);
        // A missing value keeps the current selection, and SetSelected ignores a stored number
        // outside 0..5.
        item.SetSelected(GetProfileInteger(section, stored.name, static_cast<int16_t>(item.selected)));
    }
}

void SavePrintTitles(const std::string& section) {
    const TPrintTitles& settings = PrintTitleSettings();
    const TPrintTitleItem& title = settings.ItemAt(TPrintTitles::kTitle);
    // Written even when the title is switched off, so the text is not lost.
    WriteProfileText(section, kTitleText, title.GetText());
    WriteProfileShort(section, kTitleActive, title.IsActive() ? 1 : 0);
    // A typed text (selection 0) lasts only for this run: the next begins with text 1.
    for (const TStoredSelection& stored : kStoredSelections) {
        const int selected = settings.ItemAt(stored.item).selected;
        if (selected > 0) WriteProfileInteger(section, stored.name, static_cast<int16_t>(selected));
    }
}

}  // namespace bw
