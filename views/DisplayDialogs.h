#pragma once
// How a model window shows the model: the Render dialog sets one window's rendered
// members, the Symbol Display dialog the display switches the Frame, Load and Plot
// windows share; with the rendering toggle and what a window does when it stops rendering.
#include <string>

#include "controls/Dialog.h"
#include "core/numbers/NumberFormat.h"
#include "views/DisplayFlags.h"
#include "views/RenderSettings.h"

namespace bw {

class TSceneRenderer;
class TViewState;

void ToggleRendering(TRenderSettings& settings);
// A window that is not rendered gives its scene up; with invalidate the whole window is
// drawn again.
void RefreshRendering(const TRenderSettings& settings, const TViewState& state, TSceneRenderer& renderer,
                      bool invalidate);

// The plot window always renders its members whole.
class TRenderDialog : public TDialog {
public:
    TRenderDialog(TRenderSettings& settings, bool plotWindow);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    void EnableRenderFields();
    // Reads the field; a text left as it was shown keeps the value it showed, so that
    // the one decimal shown does not round the setting.
    bool ReadField(int id, const std::string& shown, double value, double& out) const;
    void Refuse(int focusId);

    TRenderSettings& settings_;
    bool plotWindow_;
    std::string shownScale_;
    std::string shownLength_;
};

// True on OK, which has changed the settings.
bool RunRenderDialog(TRenderSettings& settings, bool plotWindow);

// The group switches are never offered: their box stays hidden and OK turns them off.
class TSymbolDisplayDialog : public TDialog {
public:
    explicit TSymbolDisplayDialog(TDisplayFlags& flags);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    TDisplayFlags& flags_;
};

// True on OK, which has changed the switches.
bool RunSymbolDisplayDialog(TDisplayFlags& flags);

}  // namespace bw
