/*
 * Runs two modal dialogs that edit settings held by the caller, and drops a window's rendered
 * scene when it is no longer needed. Each dialog fills its controls from the settings when it
 * opens and writes them back only in OnOK. The Render dialog checks both of its numbers before it
 * writes the first setting, so a refused entry changes nothing. The Symbol Display dialog is
 * driven by one table that pairs check boxes with switches.
 */
#include "views/DisplayDialogs.h"

#include <cstdint>

#include "controls/NumericEntry.h"
#include "core/strings/ErrorMessages.h"
#include "graphics/ViewState.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "views/SceneRenderer.h"

namespace bw {

namespace {

namespace render = dlg::Render;
namespace symbols = dlg::SymbolDisplay;

// Numbers in the Render dialog: plain, with one decimal.
constexpr TNumericsFormat kRenderNumbers{1, 0, 1};

// The pointer to member lets one table serve both directions, filling the boxes and storing them.
struct TFlagBox {
    int control;
    int32_t TDisplayFlags::*field;
};

// A switch without a row here is neither shown nor changed by the dialog, so a new check box needs
// its row to work.
constexpr TFlagBox kFlagBoxes[] = {
    {symbols::JointNumbers, &TDisplayFlags::jointNumbers},
    {symbols::Restraints, &TDisplayFlags::restraints},
    {symbols::Joints, &TDisplayFlags::joints},
    {symbols::JointReleases, &TDisplayFlags::jointReleases},
    {symbols::JointMasses, &TDisplayFlags::jointMasses},
    {symbols::JointLinks, &TDisplayFlags::jointLinks},
    {symbols::JointLabels, &TDisplayFlags::jointLabels},
    {symbols::JointAxes, &TDisplayFlags::jointAxes},
    {symbols::SectionNames, &TDisplayFlags::sectionNames},
    {symbols::SectionColours, &TDisplayFlags::sectionColours},
    {symbols::SectionShapes, &TDisplayFlags::sectionShapes},
    {symbols::SectionAxes, &TDisplayFlags::sectionAxes},
    {symbols::MemberNumbers, &TDisplayFlags::memberNumbers},
    {symbols::MemberLengths, &TDisplayFlags::memberLengths},
    {symbols::MemberAxes, &TDisplayFlags::memberAxes},
    {symbols::MemberReleases, &TDisplayFlags::memberReleases},
    {symbols::SelfWeights, &TDisplayFlags::selfWeights},
    {symbols::ShrinkMembers, &TDisplayFlags::shrinkMembers},
    {symbols::MemberMasses, &TDisplayFlags::memberMasses},
    {symbols::MemberLabels, &TDisplayFlags::memberLabels},
    {symbols::MemberOffsets, &TDisplayFlags::memberOffsets},
    {symbols::Loads, &TDisplayFlags::loads},
    {symbols::LoadValues, &TDisplayFlags::loadValues},
    {symbols::LoadShading, &TDisplayFlags::loadShading},
    {symbols::PlotValues, &TDisplayFlags::plotValues},
    {symbols::ForceReactions, &TDisplayFlags::forceReactions},
    {symbols::MomentReactions, &TDisplayFlags::momentReactions},
    {symbols::ReactionValues, &TDisplayFlags::reactionValues},
    {symbols::ReactionShading, &TDisplayFlags::reactionShading},
    {symbols::LateralRestraints, &TDisplayFlags::lateralRestraints},
    {symbols::RestraintLabels, &TDisplayFlags::restraintLabels},
    {symbols::DesignMemberNumbers, &TDisplayFlags::designMemberNumbers},
    {symbols::DesignMembers, &TDisplayFlags::designMembers},
    {symbols::DesignMemberLabels, &TDisplayFlags::designMemberLabels},
    {symbols::GroupNames, &TDisplayFlags::groupNames},
    {symbols::GroupColours, &TDisplayFlags::groupColours},
    {symbols::SaveSettings, &TDisplayFlags::saveSettings},
};

}  // namespace

// --- Rendering --------------------------------------------------------------------

void ToggleRendering(TRenderSettings& settings) { settings.RenderMembers = settings.RenderMembers != 0 ? 0 : 1; }

// The projection is asked about as well as the settings, so this also has to run after a change of
// projection. The scene is given up before the window is invalidated, so the repaint finds it
// already gone.
void RefreshRendering(const TRenderSettings& settings, const TViewState& state, TSceneRenderer& renderer,
                      bool invalidate) {
    if (!IsRendered(settings, state.Projection())) renderer.Reset();
    if (invalidate) InvalidateView(state);
}

// --- Render -----------------------------------------------------------------------

TRenderDialog::TRenderDialog(TRenderSettings& settings, bool plotWindow)
    : TDialog(render::kTemplate), settings_(settings), plotWindow_(plotWindow) {}

// The length is stored as a fraction and shown as a percentage, 0.85 as 85. Both texts are kept
// exactly as shown, because OnOK compares against them to tell whether a field was edited.
// EnableRenderFields comes after the check boxes are set, since it reads one of them.
bool TRenderDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    Item(render::RenderMembers).SetCheck(settings_.RenderMembers != 0 ? 1 : 0);
    Item(render::UseShading).SetCheck(settings_.UseShading != 0 ? 1 : 0);
    Item(render::DrawEdges).SetCheck(settings_.DrawEdges != 0 ? 1 : 0);
    shownScale_ = FormatReal(settings_.SectionScale, kRenderNumbers);
    shownLength_ = FormatReal(plotWindow_ ? 100.0 : settings_.RenderedLength * 100.0, kRenderNumbers);
    Item(render::SectionScale).SetText(shownScale_);
    Item(render::RenderedLength).SetText(shownLength_);
    EnableRenderFields();
    Item(render::SectionScale).FocusAndSelectAll();
    return true;
}

// Follows the check box and not the stored setting, so the fields react before OK. The length
// stays disabled for the plot window in either case.
void TRenderDialog::EnableRenderFields() {
    const bool on = Item(render::RenderMembers).GetCheck() == 1;
    for (int id : {render::UseShading, render::DrawEdges, render::SectionScaleLabel, render::SectionScale,
                   render::SectionScaleUnit})
        Item(id).Enable(on);
    for (int id : {render::RenderedLengthLabel, render::RenderedLength}) Item(id).Enable(on && !plotWindow_);
}

void TRenderDialog::OnCommand(int id) {
    if (id != render::RenderMembers) {
        TDialog::OnCommand(id);
        return;
    }
    EnableRenderFields();
    // The focus moves only when rendering was switched on, and after the fields were enabled,
    // because a disabled field does not take the keyboard focus.
    if (Item(render::RenderMembers).GetCheck() == 1) Item(render::SectionScale).SetFocus();
}

// With a setting of 85.67 shown as 85.7, an untouched field yields 85.67. The test compares texts,
// so typing the same 85.7 again counts as untouched too. False means that the text does not read
// as a number.
bool TRenderDialog::ReadField(int id, const std::string& shown, double value, double& out) const {
    const std::string text = Item(id).GetText();
    if (text == shown) {
        out = value;
        return true;
    }
    return ReadWholeRealText(text, out);
}

// Callers return straight after this, before EndDialog, so the dialog stays open with the field's
// text selected for retyping.
void TRenderDialog::Refuse(int focusId) {
    ShowErrorMessage(0, texts::General::NumbersMakeNoSense);
    Item(focusId).FocusAndSelectAll();
}

// Both numbers are checked even when rendering is off and their fields are disabled.
void TRenderDialog::OnOK() {
    double scale = 0.0;
    if (!ReadField(render::SectionScale, shownScale_, settings_.SectionScale, scale))
        return Refuse(render::SectionScale);
    // The plot window shows its whole members: its field holds exactly 100.
    const double fraction = plotWindow_ ? 1.0 : settings_.RenderedLength;
    double percent = 0.0;
    if (!ReadField(render::RenderedLength, shownLength_, fraction * 100.0, percent))
        return Refuse(render::RenderedLength);
    // The whole length, 100, is accepted; 0 and 100.5 are refused.
    if (percent > 100.0 || percent <= 0.0) return Refuse(render::SectionScale);
    // A scale of zero or less would draw every section at no size or turned inside out.
    if (scale <= 0.0) return Refuse(render::SectionScale);

    settings_.RenderMembers = Item(render::RenderMembers).GetCheck() == 1 ? 1 : 0;
    settings_.UseShading = Item(render::UseShading).GetCheck() == 1 ? 1 : 0;
    settings_.DrawEdges = Item(render::DrawEdges).GetCheck() == 1 ? 1 : 0;
    settings_.SectionScale = scale;
    // An untouched field stores the fraction itself, because multiplying by 100 and dividing again
    // could shift its last digits. An edited 85 is stored as 0.85. For the plot window the
    // untouched field stores 1.
    settings_.RenderedLength = Item(render::RenderedLength).GetText() == shownLength_ ? fraction : percent / 100.0;
    EndDialog(kIdOk);
}

bool RunRenderDialog(TRenderSettings& settings, bool plotWindow) {
    TRenderDialog dialog(settings, plotWindow);
    return dialog.RunModal();
}

// --- Symbol Display ---------------------------------------------------------------

TSymbolDisplayDialog::TSymbolDisplayDialog(TDisplayFlags& flags) : TDialog(symbols::kTemplate), flags_(flags) {}

// The group boxes are cleared after the table loop, which would otherwise check them again from
// the stored switches. They are hidden but still in the table, so OnOK reads them as unchecked and
// stores 0.
bool TSymbolDisplayDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (const TFlagBox& box : kFlagBoxes) Item(box.control).SetCheck(flags_.*box.field != 0 ? 1 : 0);
    for (int id : {symbols::GroupNames, symbols::GroupColours}) Item(id).SetCheck(0);
    for (int id : {symbols::Groups, symbols::GroupNames, symbols::GroupColours}) Item(id).Show(false);
    return true;
}

// Checking one colour box clears the other, while unchecking goes to the base class, so both can
// be off at once.
void TSymbolDisplayDialog::OnCommand(int id) {
    // Members are coloured by their section or by their group, never both.
    if (id == symbols::SectionColours && Item(id).GetCheck() == 1) Item(symbols::GroupColours).SetCheck(0);
    else if (id == symbols::GroupColours && Item(id).GetCheck() == 1) Item(symbols::SectionColours).SetCheck(0);
    else TDialog::OnCommand(id);
}

// Each switch is stored as exactly 0 or 1: another nonzero value shows as checked on opening and
// comes back as 1.
void TSymbolDisplayDialog::OnOK() {
    for (const TFlagBox& box : kFlagBoxes) flags_.*box.field = Item(box.control).GetCheck() == 1 ? 1 : 0;
    EndDialog(kIdOk);
}

bool RunSymbolDisplayDialog(TDisplayFlags& flags) {
    TSymbolDisplayDialog dialog(flags);
    return dialog.RunModal();
}

}  // namespace bw
