#pragma once
// The Preferences dialog: how moments, diagrams and axial values are drawn, the member
// details' number of locations, perspective and the model windows' tips; with the plot
// pictures each preference is drawn into, which are freed when it changes.
#include <functional>

#include "controls/Dialog.h"
#include "core/settings/FontSpec.h"

namespace bw {

struct TPlotState;

struct TDrawingPreferences {
    int momentArcs = 1;       // moment loads and reactions as arcs, else as vectors
    int diagramFill = 1;      // diagrams filled, else lines
    int tensionFace = 1;      // moments on the tension face, else the compression face
    int tensionPositive = 0;  // tension positive, else compression positive
    int memberPoints = 9;     // locations of the member details
    bool perspective = false;
    bool tips = true;

    bool operator==(const TDrawingPreferences&) const = default;
};

// The member details are calculated at 1 to this many locations, as the settings keep them.
constexpr int kMostMemberPoints = 32767;

// The font printed reports and listings are printed in, and the font dialog that changes
// it (true on OK); without a font the dialog offers none.
struct TReportFontChoice {
    TFontSpec* font = nullptr;
    std::function<bool(TFontSpec&)> choose;
};

class TPreferencesDialog : public TDialog {
public:
    explicit TPreferencesDialog(TDrawingPreferences& preferences, TReportFontChoice reportFont = {});
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    void ShowReportFont();

    TDrawingPreferences& preferences_;
    TReportFontChoice reportFont_;
};

// True on OK, with the preferences as the user left them. A report font chosen is kept
// whether the dialog ends with OK or Cancel.
bool RunPreferencesDialog(TDrawingPreferences& preferences, TReportFontChoice reportFont = {});

// Frees the cached pictures of every diagram kind whose drawing follows a preference that
// differs between the two: the fill of every diagram but the deflected shape, the face
// of the moment diagrams, the sign of the axial and normal-stress diagrams; a change of
// perspective frees every picture.
void FreeChangedPreferencePictures(TPlotState& plot, const TDrawingPreferences& before,
                                   const TDrawingPreferences& after);

}  // namespace bw
