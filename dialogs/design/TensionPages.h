#pragma once
// The Tension settings of design entries: the holes that reduce the net area and the
// factor applied to it. For the AS4100 and NZS3404 codes the web and flange holes by number
// and diameter or by total height, and the correction factor kt from its list
// (TTensionHolesPage); for the other codes the hole areas and the area reduction
// coefficient U as typed (TTensionPage).
#include <string>

#include "dialogs/design/DesignSettingsPage.h"

namespace bw {

class TTensionPage : public TDesignSettingsPage {
public:
    explicit TTensionPage(TMemberSheetData& data);
    int GetMainControlId() override;
    void DoDataExchange(TDataExchange& dx) override;

protected:
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:

    std::string flange_, web_, factor_;
};

class TTensionHolesPage : public TDesignSettingsPage {
public:
    explicit TTensionHolesPage(TMemberSheetData& data);
    int GetMainControlId() override;
    void DoDataExchange(TDataExchange& dx) override;
    void OnEditChange(int id) override;

protected:
    void FillLists() override;
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:
    // The holes of the web or of the flanges: their texts and what they stand for. A total
    // height above 0 was typed as such; 0 or less is minus number x diameter.
    struct THoles {
        int countId, diameterId, heightId;
        std::string count, diameter, height;
        int keptCount = 0;
        double keptDiameter = 0.0, keptHeight = 0.0;
    };
    void LoadSide(THoles& side, int count, double diameter, double height);
    void CountOrDiameterEdited(THoles& side);
    void HeightEdited(THoles& side);
    // Writes the side's holes into the record from its texts evaluated for the entry.
    void WriteSide(const THoles& side, int16_t& count, float& diameter, float& height) const;
    double ChosenFactor() const;

    THoles web_, flange_;
    int ktItem_ = 1;
    // The factor as it was stored: kept unless the user picks one from the list, since
    // the list cannot show every value.
    double storedKt_ = 1.0;
};

}  // namespace bw
