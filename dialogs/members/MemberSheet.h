#pragma once
// The member property sheet: one design entry (a design member, or minus a single
// member's number) shown on the Member page and, for a design member, the steel design
// pages, all sharing one TMemberSheetData. A page reads and writes the shared record when
// it is left and shown again; the model changes only when the sheet closes with OK.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/PropertySheet.h"
#include "model/design/DesignData.h"
#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

class TMemberSheetData {
public:
    // One entry: geometry and orientation may be changed.
    TMemberSheetData(TFrameModel& model, const TSectionLibrary& sections, int entry, const TNumericsFormat& numbers);
    // Every entry marked in `set`, shown through the first of them.
    TMemberSheetData(TFrameModel& model, const TSectionLibrary& sections, int set, bool single,
                     const TNumericsFormat& numbers);

    void Load();
    // Length and slope are stored only for one single member, the orientation only for
    // one entry.
    void SetLength(double length);
    void SetSlope(double slope);
    void SetOrientation(double orientation);
    // For one entry a group the library lacks gives no section, and a missing section
    // of a group that has sections the group's first.
    void SetSection(SectionRef ref);
    // One entry that is one member.
    bool IsSingleMember() const;

    TFrameModel& model;
    const TSectionLibrary& sections;
    const TNumericsFormat& numbers;  // the document's, that the pages write in
    double length = 0.0;
    double slope = 0.0;
    double orientation = 0.0;
    SectionRef section;
    TDesignRecord design;
    bool changed = false;
    int entry = 0;
    int set = 0;
    bool single = true;
};

class TMemberSheetPage : public TPropertyPage {
public:
    TMemberSheetPage(int templateId, TMemberSheetData& data) : TPropertyPage(templateId, data.numbers), data_(data) {}

    // The entries the sheet acts on: its one entry, or those with any member in its set,
    // in ascending order; 0 ends them.
    int FirstEntry() const;
    int NextEntry(int entry) const;
    bool IsValidEntry(int entry) const;
    // Marks every entry of the sheet in its set.
    int MarkEntries();

protected:
    TMemberSheetData& data_;

private:
    // The entry after design entry position k marked in the set; 0 when none.
    int MarkedFrom(int k) const;
};

// The Member page: geometry, section and label.
class TMemberPage : public TMemberSheetPage {
public:
    explicit TMemberPage(TMemberSheetData& data);

    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnSelChange(int id) override;
    bool ApplyPage(int save) override { return StoreControls(save != 0); }
    void ReloadPage() override { FillControls(); }
    bool OnApply() override;
    // True when OK wrote something.
    bool ModelChanged() const { return modelChanged_; }

private:
    void FillControls();
    void FillSectionCombos(bool force);
    void FillGroupCombo();
    void FillSectionCombo();
    bool GroupMatches() const;
    bool SectionMatches() const;
    void OnGroupChange();
    void OnSectionChange();
    bool StoreControls(bool changedRequest);

    std::string label_;
    bool lengthChanged_ = false;
    bool slopeChanged_ = false;
    bool orientationChanged_ = false;
    bool sectionChanged_ = false;
    bool labelChanged_ = false;
    bool modelChanged_ = false;
};

// The steel design pages of a design member, by template, in the order the design code
// shows them.
std::vector<int> DesignPageTemplates(int designCode);

// Makes the design page of a template; none while that page does not exist.
using TDesignPageMaker = std::function<std::unique_ptr<TMemberSheetPage>(int templateId, TMemberSheetData&)>;

struct TMemberSheetSetup {
    int designCode = 0;
    TDesignPageMaker designPages;
};

class TMemberSheet : public TPropertySheet {
public:
    explicit TMemberSheet(TMemberSheetData& data);
    // The Member page, then for a design member the design pages that exist.
    void AddPages(const TMemberSheetSetup& setup);
    const TMemberPage& MemberPage() const { return memberPage_; }

private:
    TMemberSheetData& data_;
    TMemberPage memberPage_;
    std::vector<std::unique_ptr<TMemberSheetPage>> designPages_;
};

// Runs the sheet on one entry; true when it closed with OK.
bool RunMemberPropertySheet(TFrameModel& model, const TSectionLibrary& sections, const TNumericsFormat& numbers,
                            int entry, const TMemberSheetSetup& setup = {});

}  // namespace bw
