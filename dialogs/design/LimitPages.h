#pragma once
// Three small design pages: the size limits auto design keeps to (and the request to give
// the entries one section), the two deflection limits of the serviceability checks, and
// the seismic category.
#include <array>
#include <cstdint>

#include "dialogs/design/DesignSettingsPage.h"
#include "dialogs/design/SteelPageRules.h"

namespace bw {

class TConstraintsPage : public TDesignSettingsPage {
public:
    explicit TConstraintsPage(TMemberSheetData& data);
    int GetMainControlId() override;
    // The same-sections box always opens clear: a click on it is the user's word, even one
    // that clears it again.
    void OnCommand(int id) override;
    // One edit time for every entry of one OK, so that they stay one design group.
    bool OnApply() override;

protected:
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;
    bool ClearsResults() const override { return false; }

private:
    int32_t editTime_ = 0;
};

class TServiceabilityPage : public TDesignSettingsPage {
public:
    explicit TServiceabilityPage(TMemberSheetData& data);
    int GetMainControlId() override;

protected:
    void FillLists() override;
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;
    // The limits' texts know L alone, in the deflection unit.
    bool UsesEntryVariables() const override { return false; }

private:
    TDeflectionLimitList limits_;
};

class TSeismicPage : public TDesignSettingsPage {
public:
    explicit TSeismicPage(TMemberSheetData& data);
    int GetMainControlId() override;

protected:
    void FillLists() override;
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:
    int category_ = 0;
};

}  // namespace bw
