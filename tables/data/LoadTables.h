#pragma once
// The Joint Loads, Member Loads and Thermal Loads sheets: the loads of the current
// static load case (the current result key's index when its kind is 0; no rows
// otherwise). Loads are stored only in ordinary cases.
#include <string>

#include "tables/data/DataSheetTable.h"

namespace bw {

class TGridCore;
class TLoadCase;
struct TLoadKindCode;
struct TNumericsFormat;
struct TThermalLoad;

class TLoadSheetTable : public TDataSheetTable {
public:
    using TDataSheetTable::TDataSheetTable;

    int GetRowCount() override;
    int GetRowState(int row, TRowInfo& info) override;
    void GetCellStyle(int row, int column, TCellData& cell) override;

    // Shows the loads of `loads` (a dialog's working copy) in place of the current case:
    // every row shows, cells store only when `editable`, and an edit tells the owner
    // nothing, since the model is not touched.
    void BindToCase(TLoadCase* loads, bool editable) {
        bound_ = loads;
        boundEditable_ = editable;
    }

protected:
    // The case the sheet shows; none for a key of another kind or a case not in the model.
    TLoadCase* CurrentCase() const;
    virtual int LoadCount(const TLoadCase& loadCase) const = 0;
    // How the Frame window shows the load's joint or member.
    virtual TRecordShow LoadShow(const TLoadCase& loadCase, int load) const = 0;
    virtual void GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const = 0;
    virtual void StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) = 0;
    // Static results go and the Load window redraws.
    void LoadChanged(bool redrawLoadWindow = true);

private:
    void StoreDataCell(int row, int column, TCellData& cell) final;

    TLoadCase* bound_ = nullptr;
    bool boundEditable_ = false;
};

class TJointLoadsTable : public TLoadSheetTable {
public:
    using TLoadSheetTable::TLoadSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

protected:
    int LoadCount(const TLoadCase& loadCase) const override;
    TRecordShow LoadShow(const TLoadCase& loadCase, int load) const override;
    void GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const override;
    void StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;
};

class TMemberLoadsTable : public TLoadSheetTable {
public:
    using TLoadSheetTable::TLoadSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

protected:
    int LoadCount(const TLoadCase& loadCase) const override;
    TRecordShow LoadShow(const TLoadCase& loadCase, int load) const override;
    void GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const override;
    void StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;

private:
    // True when it stored.
    bool StoreDistance(TLoadCase& loadCase, int load, int column, TCellData& cell);
    bool StoreMagnitude(TLoadCase& loadCase, int load, int column, TCellData& cell);
};

class TThermalLoadsTable : public TLoadSheetTable {
public:
    using TLoadSheetTable::TLoadSheetTable;
    static void AddColumns(TGridCore& grid);
    static void RenewUnitLines(TGridCore& grid);

protected:
    int LoadCount(const TLoadCase& loadCase) const override;
    TRecordShow LoadShow(const TLoadCase& loadCase, int load) const override;
    void GetLoadText(const TLoadCase& loadCase, int load, int column, std::string& text) const override;
    void StoreLoadCell(TLoadCase& loadCase, int load, int column, TCellData& cell) override;
    void AddChoices(int row, int column, TChoiceList& list) override;
};

// A member load's magnitude in the unit of its form: force, moment or distributed force;
// empty for an invalid kind.
std::string FormatLoadMagnitude(const TLoadKindCode& kind, double value, const TNumericsFormat& numbers);
// A thermal load's depth, or "-" when the top and bottom temperatures are the same and the
// depth is not used.
std::string ThermalDepthText(const TThermalLoad& load, const TNumericsFormat& numbers);

// What the Data window's title adds for sheet `tab` (1-based): " - Case: '<name>'"
// on the load sheets (tabs 4 to 6) while a static load case is current; else nothing.
std::string LoadSheetTitleSuffix(const TFrameModel& model, const ResultKey& key, int tab);

}  // namespace bw
