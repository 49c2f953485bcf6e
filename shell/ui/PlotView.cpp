#include "shell/ui/PlotView.h"

#include <algorithm>

#include "controls/MouseKeys.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/ViewExtents.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "platform/KeyState.h"
#include "plot/DiagramTables.h"
#include "plot/JointResults.h"
#include "plot/PlotCaptions.h"
#include "plot/PlotSettings.h"
#include "plot/PlotWindowDrawing.h"
#include "resources/StringIds.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/MenuManager.h"
#include "plot/PlotHelpers.h"
#include "views/HoverTexts.h"
#include "views/ModelTexts.h"
#include "views/Picking.h"
#include "views/ViewList.h"

namespace bw {

namespace {
constexpr int kActionsToolBar = 30830;
constexpr int kActionsBarTitle = 14;
constexpr int kDiagramMenu = 1003;
constexpr int kLengthName = 1;
// A model fitted into the window leaves this share of it around the frame for the
// diagrams and reactions drawn outside the members.
constexpr double kDiagramRoom = 0.7;

// What of the document changes what the window shows of the results.
constexpr uint32_t kPlotChanges = Change::PlotDisplay | Change::ResultsNew | Change::ResultsDiscarded |
                                  Change::CurrentCase | Change::Units | Change::NewModel;
}  // namespace

BWPlotView::BWPlotView(const std::string& section, TModelDocument& document, QWidget* parent)
    : BWThreeDView(kPlotWindow, section, document, parent),
      results_(document.Model(), document.Results(), &document.Steps(), &document.Request(), &document.ResultsFile()),
      actions_(document.Model(), document.Sections(), results_),
      overlaySource_(document.Model(), actions_, document.PlotState()),
      dialogCommands_(document, overlaySource_) {
    // The plot's own defaults come first; the stored settings load over them.
    InitPlotDefinitions(document.PlotState());
}

TPlotDrawing BWPlotView::Drawing() const {
    TModelDocument& document = Document();
    TPlotState& plot = document.PlotState();
    const ResultKey key = document.ShownKey();
    TPlotDrawing drawing{document.Model(), document.Results(), actions_, plot, document.DisplayFlags(),
                         document.Numbers(), key, FrameClipping()};
    drawing.steps = &document.Steps();
    drawing.table = ShownDiagramTable(plot, document.Model(), document.Results(), key);
    drawing.envelope = key.kind == 2 && results_.TimeHistoryCaseInfo(key);
    drawing.reactionTexts = &reactionTexts_;
    return drawing;
}

std::string BWPlotView::Caption() const {
    TModelDocument& document = Document();
    return PlotCaptionText(document.Model(), document.Results(), &document.ResultsFile(), document.ShownKey(),
                           document.PlotState(), document.PlotState().ViewMode, document.Numbers());
}

void BWPlotView::DrawModel(TDrawTarget& dc) {
    TViewState* state = State();
    if (!state) return;
    TModelDocument& document = Document();
    Painter().DrawCaptionedModel(dc, Caption(), [&](const TModelScene&) {
        if (!document.Results().ResultsUsable(document.ShownKey()) || document.PlotState().ShownDiagramKind <= 0)
            return;
        TPlotDrawing drawing = Drawing();
        TPlotState& plot = document.PlotState();
        TModelBox box = document.Extents();
        ComputeModelExtents(document.Model(), box);
        ComputeStandardDiagramHeight(plot, *state, box);
        if (plot.PlotAnimating == 0) plot.DiagramHeight = plot.StandardDiagramHeight;
        DrawPlotDiagrams(drawing, dc, *state, box);
    });
}

int BWPlotView::CreateToolBars() {
    return AddOwnToolBar(kActionsToolBar, GetStrMenuText(lists::PlotWindowTexts, kActionsBarTitle));
}

void BWPlotView::RightButtonDown(int x, int y, int keyFlags, bool doubleClick) {
    if ((keyFlags & (kMouseShift | kMouseControl)) != 0 || !Menus()) {
        BWThreeDView::RightButtonDown(x, y, keyFlags, doubleClick);
        return;
    }
    ShowContextMenu(*Menus(), kDiagramMenu, x, y);
}

void BWPlotView::KeyDown(int key, bool shift) {
    if (key != Qt::Key_F7) {
        BWThreeDView::KeyDown(key, shift);
        return;
    }
    TModelDocument& document = Document();
    const int kind = document.PlotState().ShownDiagramKind;
    if (TDiagramTable* table = ShownDiagramTable(document.PlotState(), document.Model(), document.Results(),
                                                 document.ShownKey()))
        table->ClearKind(kind, 0, true);
    InvalidateViewRect(nullptr, true);
}

bool BWPlotView::CommandNotify(int command) {
    return dialogCommands_.Run(command) || BWThreeDView::CommandNotify(command);
}

bool BWPlotView::OnUpdateCommand(int command, TCommandUI& ui) {
    return dialogCommands_.Update(command, ui) || BWThreeDView::OnUpdateCommand(command, ui);
}

void BWPlotView::DocumentChanged(const TDocumentChange& change) {
    BWThreeDView::DocumentChanged(change);
    if (TViewState* state = State(); state && (change.Has(Change::NewModel) || change.Has(Change::ZoomToExtents))) {
        const int shown = state->Projection();
        for (int type = kFrontView; type <= k3DView; ++type) {
            SetProjectionType(*state, type);
            ShrinkView(*state, kDiagramRoom);
        }
        SetProjectionType(*state, shown);
        Points().SetAllViewsChanged();
    }
    if ((change.kinds & kPlotChanges) != 0) InvalidateViewRect(nullptr, true);
}

void BWPlotView::LoadSettings(const std::string& section) {
    BWThreeDView::LoadSettings(section);
    LoadPlotSettings(Document().PlotState(), section, &overlaySource_);
}

void BWPlotView::SaveSettings(const std::string& section) {
    BWThreeDView::SaveSettings(section);
    SavePlotSettings(Document().PlotState(), section);
}

std::string BWPlotView::JointName(int joint, int flag) const {
    const std::string base = BWThreeDView::JointName(joint, flag);
    TModelDocument& document = Document();
    if (!document.Results().ResultsUsable(document.ShownKey()) || document.PlotState().ViewMode != 0) return base;
    const TPlotDrawing drawing = Drawing();
    const bool otherWay = plat::IsShiftDown() || plat::IsControlDown();
    if (document.PlotState().ShownDiagramKind == kDeflectionDiagram)
        return PlotJointText(drawing, joint, base, otherWay);
    if (document.ShownKey().kind == 1) return base;
    return ReactionHoverText(drawing, joint, base, otherWay);
}

std::string BWPlotView::MemberName(int member, int flag, int x, int y) const {
    const std::string base = BWThreeDView::MemberName(member, flag, x, y);
    TModelDocument& document = Document();
    const TPlotState& plot = document.PlotState();
    const TViewState* state = State();
    if (!state || !document.Results().ResultsUsable(document.ShownKey()) || plot.ShownDiagramKind <= 0 ||
        plot.ViewMode != 0)
        return base;
    const TFrameModel& model = document.Model();
    const TIntPoint a = state->ProjectToScreen(model.MemberEndPosition(member, 1));
    const TIntPoint b = state->ProjectToScreen(model.MemberEndPosition(member, 2));
    const double dx = b.x - a.x, dy = b.y - a.y, span = dx * dx + dy * dy;
    const double t = span > 0.0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / span, 0.0, 1.0) : 0.0;
    const double length = MemberLength(model, member);
    const int component = DiagramResultKind(plot.ShownDiagramKind);
    const std::string name = ResultQuantityName(component);
    const std::string unit = ResultUnitText(component);
    auto valueAt = [&](double position) {
        double v = 0.0;
        DisplayValueAt(model, actions_, document.ShownKey(), -member, component, position, v);
        return FormatResultValue(component, v, document.Numbers()) + " " + unit;
    };
    return base + ", " + GetStrMenuText(lists::OverlayTexts, kLengthName) + "=" +
           FormatLength(t * length, document.Numbers()) + " " + LengthUnitText() + ", " + name + "=" + valueAt(t * length) +
           ", " + name + "(1)=" + valueAt(0.0) + ", " + name + "(2)=" + valueAt(length);
}

}  // namespace bw
