#pragma once
// The New Section and Edit Section dialogs: a section's name, its own shape chosen by
// picture and its field values typed into the properties grid. Both write into the
// library only at OK and mark it modified; the caller writes the library file.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/PictureButton.h"
#include "dialogs/sections/SectionFieldTable.h"
#include "sections/OutlineProperties.h"
#include "sections/SectionOutline.h"
#include "sections/SectionRef.h"

namespace bw {

class TSectionLibrary;
class TSymbolList;

// The thirteen picture radio buttons of a section's own shape: button k (1..12) stands
// for shape kind k, button 13 (the question mark) for no own shape.
class TSectionShapeButtons {
public:
    static constexpr int kCount = 13;
    void Attach(TDialog& dialog, int firstId, const TSymbolList& symbols);
    // Checks the button of shape kind `shape`; button 13 for anything outside 1..12.
    void Check(TDialog& dialog, int shape) const;
    // The kind of the checked button; 0 for button 13 or none.
    int Chosen(TDialog& dialog) const;

private:
    int firstId_ = 0;
    std::array<TPictureButton, kCount> buttons_;
};

// What Add Section hands the New Section dialog and gets back.
struct TNewSectionRequest {
    TOutlineProperties properties;  // values for the group's fields, with an outline
    TSectionOutline outline;        // given to the new section when it has elements
    int group = 0;                  // in: the group offered first; out: the section's group
    int section = 0;                // out: the section written
    int shape = 0;                  // the own shape offered first
    bool replaced = false;          // out: an existing section of that name was overwritten
};

class TNewSectionDialog : public TDialog {
public:
    TNewSectionDialog(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                      const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnSelChange(int id) override;
    void OnOK() override;

    TSectionFieldTable& Fields() { return table_; }
    // The grid's hook: the rows changed with the group.
    std::function<void()> fieldsChanged;

private:
    TSectionLibrary& library_;
    TNewSectionRequest& request_;
    const TSymbolList& symbols_;
    std::vector<int> groupAt_;  // the group number of each list position
    std::vector<float> values_;
    TSectionFieldTable table_;
    TSectionShapeButtons shapes_;
};

class TEditSectionDialog : public TDialog {
public:
    // `changed` becomes 1 once the dialog has shown the section.
    TEditSectionDialog(TSectionLibrary& library, SectionRef section, int& changed, const TSymbolList& symbols,
                       const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

    TSectionFieldTable& Fields() { return table_; }
    std::function<void()> fieldsChanged;

private:
    TSectionLibrary& library_;
    SectionRef section_;
    int& changed_;
    const TSymbolList& symbols_;
    std::vector<float> values_;
    TSectionFieldTable table_;
    TSectionShapeButtons shapes_;
};

// The value checks of a new section in group g with own shape `shape`, property by
// property; false at the first refusal, after its message.
bool CheckNewSectionValues(const TSectionLibrary& library, const std::vector<float>& values, int g, int shape);
// "Replace existing '<name>'?"; true on Yes.
bool AskReplaceSection(const std::string& name);

bool RunNewSection(TSectionLibrary& library, TNewSectionRequest& request, const TSymbolList& symbols,
                   const TNumericsFormat& numbers);
bool RunEditSection(TSectionLibrary& library, SectionRef section, int& changed, const TSymbolList& symbols,
                    const TNumericsFormat& numbers);

}  // namespace bw
