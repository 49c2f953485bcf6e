/*
 * Draws the structure with the loads of the case the document shows, and turns double clicks and
 * plain right clicks into work for the load commands. The picture, the title and the choice of
 * menu each ask the document for its shown key at that moment, so the view keeps no copy of the
 * case. Drawing and document changes both refresh the frame's title through GetTitle. Selection
 * and other mouse work stays with the base class.
 */
#include "shell/ui/LoadView.h"

#include "controls/MouseKeys.h"
#include "core/strings/StringLists.h"
#include "mechanics/results/ResultQuantities.h"
#include "plot/LoadSymbols.h"
#include "resources/StringIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "views/ArrowSets.h"
#include "views/Picking.h"
#include "views/ViewList.h"
#include "views/ui/QtViewSliders.h"

namespace bw {

namespace {
constexpr int kLoadsToolBar = 30860;
// A double click finds what lies within two points.
constexpr int kPickTolerancePoints = 2;
}  // namespace

BWLoadView::BWLoadView(const std::string& section, TModelDocument& document, TWindowState& windows,
                       TLoadCommands& commands, QWidget* parent)
    : BWThreeDView(kLoadWindow, section, document, windows, parent), commands_(commands) {}

void BWLoadView::DrawModel(TDrawTarget& dc) {
    if (!State()) return;
    TModelDocument& document = Document();
    // The window's caption names the case shown as the picture does.
    if (!dc.IsPrinting() && !dc.IsPictureMode() && Frame()) Frame()->ShowViewTitle(GetTitle());
    // Without a symbol list the loads are left out, while the joint axes still follow their own
    // flag.
    const TSymbolList* symbols = Painter().Symbols();
    Painter().DrawCaptionedModel(dc, LoadCaption(document.Model(), document.ShownKey()), [&](const TModelScene& scene) {
        const TDisplayFlags& flags = WindowState().DisplayFlags();
        if (flags.jointAxes != 0) DrawJointAxes(dc, scene);
        if (flags.loads != 0 && symbols)
            DrawCaseLoads(dc, scene, *symbols, document.ShownKey(), ResultDisplayPreferences().momentArcs != 0);
    });
}

std::string BWLoadView::GetTitle() const {
    return GetFrameTitle() + ' ' + GetStrMenuText(texts::ShortCaptions::View) + " - " +
           LoadCaption(Document().Model(), Document().ShownKey());
}

// The base class handles the change first; the title is then set here as well, because a window
// that is not being drawn would otherwise keep the old case's name.
void BWLoadView::DocumentChanged(const TDocumentChange& change) {
    BWThreeDView::DocumentChanged(change);
    if (State() && Frame()) Frame()->ShowViewTitle(GetTitle());
}

int BWLoadView::CreateToolBars() {
    return AddOwnToolBar(kLoadsToolBar, GetStrMenuText(texts::BarTitles::Loads));
}

int BWLoadView::PopupMenu() const {
    return LoadPopupMenu(commands_.SelectedMembers(), commands_.SelectedJoints(),
                         ShownCaseOf(Document().Model(), Document().ShownKey()));
}

void BWLoadView::RightButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    if ((keyFlags & (kMouseShift | kMouseControl)) != 0) {
        BWThreeDView::RightButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    const int menu = PopupMenu();
    if (menu != LoadMenu::kNone && Menus()) ShowContextMenu(*Menus(), menu, x, y);
}

int BWLoadView::ClickAt(int x, int y, int keyFlags, bool doubleClick) {
    if (!doubleClick) return BWThreeDView::ClickAt(x, y, keyFlags, doubleClick);
    TPickResult picked;
    if (!Selection().PickItem(x, y, picked, kPickTolerancePoints, kDesignSingleMembers)) return 0;
    // Nothing picked, or a spring member: no loads editor, and no undo step.
    const int joint = picked.kind == kPickJoint ? picked.number : 0;
    // At most one of the two numbers is nonzero: picking joint 7 calls EditLoadsOf(7, 0), picking
    // member 7 calls EditLoadsOf(0, 7).
    const int member = picked.kind == kPickMember ? picked.number : 0;
    const int answer = commands_.EditLoadsOf(joint, member);
    // A zero answer leaves the picture as it is.
    if (answer != 0) InvalidateViewRect(nullptr, true);
    return answer;
}

}  // namespace bw
