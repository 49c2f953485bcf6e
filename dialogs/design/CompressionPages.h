#pragma once
// The Compression page (effective length factors, helped by pictures of a column's end
// conditions, and the buckling lengths) and the Combined page (the moment factors).
#include <array>
#include <string>

#include "controls/PictureButton.h"
#include "dialogs/design/DesignSettingsPage.h"

namespace bw {

class TCompressionPage : public TDesignSettingsPage {
public:
    explicit TCompressionPage(TMemberSheetData& data);

    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
    int GetMainControlId() override;

protected:
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:
    // Per axis (0 major, 1 minor) its factor field and its first picture.
    static int FactorField(int axis);
    static int FirstPicture(int axis);
    // Checks the axis' picture of that factor, or none.
    void ShowPicture(int axis, double k);

    std::array<TPictureButton, 12> pictures_;
};

class TCombinedPage : public TDesignSettingsPage {
public:
    explicit TCombinedPage(TMemberSheetData& data);
    int GetMainControlId() override;

protected:
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;
    bool UsesEntryVariables() const override { return false; }

private:
    double cmx_ = 0.0;
    double cmy_ = 0.0;
};

}  // namespace bw
