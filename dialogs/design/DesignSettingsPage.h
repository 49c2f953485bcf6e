#pragma once
// The protocol every steel design settings page follows, whether it is a page of the
// member property sheet (one design entry) or runs alone for the entries selected in the
// Frame window. A page keeps its own fields; Load shows the sheet's working copy, Store
// reads the controls back into it, and OK writes the page's fields into every entry the
// sheet acts on and clears that entry's check results.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dialogs/members/MemberSheet.h"

namespace bw {

class TDesignSettingsPage : public TMemberSheetPage {
public:
    TDesignSettingsPage(int templateId, TMemberSheetData& data) : TMemberSheetPage(templateId, data) {}

    // Lists, Load, the controls filled, then the focus on GetMainControlId's field.
    bool OnInitDialog() override;
    // Store, with the expression variables of the working copy's entry defined.
    bool ApplyPage(int save) override;
    // Load, when the page is shown again after another page stored.
    void ReloadPage() override;
    // The apply step: nothing while the sheet's apply flag is clear; otherwise the controls
    // are read and stored again, and for each entry the sheet acts on that gets a design
    // record, WriteEntry with that entry's variables defined, then its results cleared.
    bool OnApply() override;

protected:
    // Fills the page's fixed lists once, before the first Load.
    virtual void FillLists() {}
    // The working copy (data_.design, data_.length) into the page's fields and controls.
    virtual void Load() = 0;
    // Reads the page's controls (expressions may use the entry's variables) and, when all of
    // them read, writes the values into the working copy; false after the message of the
    // field that failed, with nothing written.
    virtual bool Store() = 0;
    // Writes the page's own fields into the design record of entry (an entry id, see
    // TMemberSheetPage), the entry's variables defined, so that a text such as "L/2" is
    // evaluated for each entry. With several entries only the fields the user changed are
    // to be written (Changed), so that one edit does not copy the first entry's other values.
    // A length sets its typed-length flag (DesignLength) only where it moves by 0.0001 m
    // or more (NearlyEqual4).
    virtual void WriteEntry(TDesignRecord& record, int entry) = 0;
    // Pages that set no check data (the constraints) keep the entries' results.
    virtual bool ClearsResults() const { return true; }
    // Pages whose texts are plain numbers define no entry variables.
    virtual bool UsesEntryVariables() const { return true; }

    // True when the user changed control id (its text, check or choice) since the page
    // opened; MarkChanged for what the control states do not show (a grid's rows).
    bool Changed(int id) const;
    void MarkChanged(int id) { changed_[id] = true; }
    // More than one entry is acted on: the sheet runs on the selection and it holds several.
    bool ActsOnSeveralEntries() const;
    // WriteEntry writes the field of control id: always for one entry, else once changed.
    bool WritesField(int id) const { return !ActsOnSeveralEntries() || Changed(id); }

    // Defines the expression variables of an entry id (design member or minus a member).
    void DefineEntryVariables(int entry) const;

private:
    struct TShownState {
        std::string text;
        int check = 0;
        int curSel = -1;
    };
    // What the controls show now becomes the reference Changed compares with; edits seen
    // so far are kept.
    void TakeShownStates();
    void NoteEdits();

    std::map<int, TShownState> shown_;
    std::map<int, bool> changed_;
};

// Runs one design page alone on the entries with a member selected in the Frame window
// (selection set 1), its working copy loaded from the first of them and its apply flag
// set. On OK every member of each entry acted on is selected; true for OK. False, without
// a dialog, when the template has no page.
bool RunDesignPageAlone(int templateId, TFrameModel& model, const TSectionLibrary& sections,
                        const TNumericsFormat& numbers);
// The same for the page `make` builds on the working copy.
using TDesignPageFactory = std::function<std::unique_ptr<TDesignSettingsPage>(TMemberSheetData&)>;
bool RunDesignPageAlone(const TDesignPageFactory& make, TFrameModel& model, const TSectionLibrary& sections,
                        const TNumericsFormat& numbers);

}  // namespace bw
