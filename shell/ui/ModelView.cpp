#include "shell/ui/ModelView.h"

#include "graphics/ViewExtents.h"
#include "views/ModelBoxExtents.h"
#include "views/RotationPreview.h"
#include "views/StructureDrawing.h"
#include "views/ViewList.h"

namespace bw {

namespace {

TStructureSwitches SwitchesOf(const TDisplayFlags& flags) {
    TStructureSwitches s;
    s.joints = flags.joints != 0;
    s.shrinkMembers = flags.shrinkMembers != 0;
    s.memberOffsets = flags.memberOffsets != 0;
    s.sectionColours = flags.sectionColours != 0;
    s.groupColours = flags.groupColours != 0;
    s.designMembers = flags.designMembers != 0;
    return s;
}

TStructureColours ColoursOf(const TColourSettings& settings) {
    TStructureColours c;
    c.background = settings.GetNamedColour(NamedColour::Background);
    c.clipping = settings.GetNamedColour(NamedColour::Clipping);
    c.memberOffsets = settings.GetNamedColour(NamedColour::MemberOffsets);
    c.designMembers = settings.GetNamedColour(NamedColour::DesignMembers);
    c.springMembers = settings.GetNamedColour(NamedColour::SpringMembers);
    return c;
}

}  // namespace

BWThreeDView::BWThreeDView(int kind, const std::string& section, TModelDocument& document, QWidget* parent)
    : ThreeDView(kind, section, parent), document_(document) {}

BWThreeDView::~BWThreeDView() {
    if (subscribed_) document_.Unsubscribe(*this);
}

void BWThreeDView::CreateView() {
    ThreeDView::CreateView();
    document_.Subscribe(*this);
    subscribed_ = true;
    FitModel();
}

void BWThreeDView::FitModel() {
    TViewState* state = State();
    if (!state || document_.Model().Joints.Count() == 0) return;
    document_.ComputeExtents();
    const int type = state->Projection();
    for (int t = kFrontView; t <= k3DView; ++t) {
        state->SetProjection(t);
        ZoomViewToRect(*state, ViewExtentsOf(document_.Extents()));
    }
    state->SetProjection(type);
    InvalidateView(*state);
}

void BWThreeDView::DocumentChanged(const TDocumentChange& change) {
    if (change.Has(Change::NewModel)) FitModel();
}

TClipping BWThreeDView::FrameClipping() const {
    TClipping clipping;
    const auto* frame = dynamic_cast<const BWThreeDView*>(ApplicationViewList().ViewOfKind(kFrameWindow));
    if (!frame) frame = this;
    if (frame->State()) clipping.mode = frame->State()->ClipFrameStyle();
    clipping.frame = &frame->points_;
    return clipping;
}

void BWThreeDView::DrawModel(TDrawTarget& dc) {
    TViewState* state = State();
    // The joints move on the screen with every zoom, pan and turn.
    const TViewStateProjection projection(*state, WindowKind() == kFrameWindow);
    points_.UpdateAll(document_.Model(), projection);
    TStructureScene scene(document_.Model(), document_.Sections(), {WindowKind(), *state, points_}, FrameClipping());
    scene.switches = SwitchesOf(document_.DisplayFlags());
    scene.colours = ColoursOf(document_.Colours());
    // A copied picture is the structure alone, on whatever the pasting program has.
    if (!dc.IsPictureMode()) dc.FillRectColour(ClientRect(), ViewBackground());
    DrawFrameStructure(dc, scene);
}

void BWThreeDView::DrawPreview(TDrawTarget& target) {
    TViewState* state = State();
    if (!state) return;
    if (document_.Model().Members.Count() == 0) return ThreeDView::DrawPreview(target);
    TPreviewScene scene(document_.Model(), FrameClipping(), document_.Extents(), document_.ClipMask().visibleBox);
    scene.memberOffsets = document_.DisplayFlags().memberOffsets != 0;
    scene.colours = ColoursOf(document_.Colours());
    std::vector<int32_t> members;
    CollectMembers(scene, members);
    DrawWireframe(target, *state, scene, members);
}

TColour BWThreeDView::ViewBackground() const { return document_.Colours().GetNamedColour(NamedColour::Background); }

void BWThreeDView::LoadSettings(const std::string& section) {
    ThreeDView::LoadSettings(section);
    // One table of colours and one of display switches for the three windows, kept
    // with each window's settings.
    document_.Colours().LoadColourSettings(section);
    document_.DisplayFlags().Load(section);
}

void BWThreeDView::SaveSettings(const std::string& section) {
    ThreeDView::SaveSettings(section);
    document_.Colours().SaveColourSettings(section);
    document_.DisplayFlags().Save(section);
}

}  // namespace bw
