#include "views/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "controls/BusyState.h"
#include "controls/Messages.h"
#include "controls/Utilities.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/numbers/Rounding.h"
#include "core/strings/StringLists.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/SceneShading.h"
#include "graphics/ViewState.h"
#include "platform/KeyState.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// No picture comes near this many vertices, faces or lines; a larger count is a
// caller's mistake that would only exhaust memory.
constexpr int kMaxSceneItems = 1 << 24;

constexpr TColour kLegendGrey{0x7FFF, 0x7FFF, 0x7FFF, 0};
constexpr int kLegendRows = 129;

// Face drawing styles (of a face drawer, and of the patterned drawing).
enum : int { kStyleOutline = 0, kStyleDraw = 1, kStyleErase = 2, kStyleNone = 3, kStyleFill = 4 };

bool ModeHasLegend(int mode) {
    return mode == kSceneTwoColours || mode == kSceneHues || mode == kSceneHuesPositive ||
           mode == kSceneHuesNegative || mode == kSceneRedToBlue;
}

bool IsHueMode(int mode) { return mode == kSceneHues || mode == kSceneHuesPositive || mode == kSceneHuesNegative; }

// The colour word's 8-bit channels in the high bytes of a colour's.
TColour ColourOfWord(uint32_t word) {
    return {static_cast<uint16_t>((word & 0xFF) << 8), static_cast<uint16_t>(((word >> 8) & 0xFF) << 8),
            static_cast<uint16_t>(((word >> 16) & 0xFF) << 8), 0};
}

template <class T>
bool SizeArray(std::vector<T>& items, int count) {
    if (count < 0 || count > kMaxSceneItems) return false;
    try {
        std::vector<T>(static_cast<std::size_t>(count)).swap(items);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

template <class T>
bool Append(std::vector<T>& items, const T& item) {
    if (items.size() >= static_cast<std::size_t>(kMaxSceneItems)) return false;
    try {
        items.push_back(item);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

TSceneRenderer::TSceneRenderer(int windowKind, bool trueColour) : trueColour_(trueColour), windowKind_(windowKind) {}

int TSceneRenderer::Build(const TSceneSetup& setup, const TDrawTarget* target, TSceneExport* exportTo) {
    patterned_ = plat::IsControlDown() && plat::IsShiftDown();
    setup_ = setup;
    mode_ = setup.mode;
    windowKind_ = setup.windowKind;
    export_ = exportTo;
    trueColour_ = exportTo != nullptr || (target && target->GetColourDepth() > 8);
    ramp_.clear();
    if (!Size(setup) || !ChooseColourCount(target ? target->GetColourDepth() : 0)) {
        Reset();
        WarnById(texts::SceneMessages::NotEnoughMemory);
        return 0;
    }
    needsSort_ = needsDepths_ = true;
    return 1;
}

bool TSceneRenderer::Size(const TSceneSetup& setup) {
    // Fresh arrays: nothing of an earlier scene may point past the new counts.
    if (!SizeArray(vertices_, setup.vertexCount) || !SizeArray(faces_, setup.faceCount) ||
        !SizeArray(lines_, setup.lineCount))
        return false;
    for (int f = 1; f <= FaceCount(); ++f) FaceAt(f).order = f;
    return true;
}

bool TSceneRenderer::ChooseColourCount(int bitsPerPixel) {
    const int n = SceneColourCount(export_ != nullptr, bitsPerPixel);
    if (n == ColourCount()) return true;
    try {
        ramp_ = SceneColourRamp(mode_, setup_.colour1, setup_.colour2, n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TSceneRenderer::Reset() {
    std::vector<SceneVertex>().swap(vertices_);
    std::vector<SceneFace>().swap(faces_);
    std::vector<SceneLine>().swap(lines_);
    std::vector<TColour>().swap(ramp_);
    needsSort_ = needsDepths_ = true;
}

bool TSceneRenderer::VertexDepth(SceneVertex& vertex, const TPoint3D& point, const TViewState& view) {
    if (!KeepGoing()) return false;
    const TViewTransform& transform = view.Transform();
    vertex.point = Is3DExport() ? point : transform.TransformPoint(point);
    vertex.depth = std::fabs(vertex.point.z - transform.EyeDistance());
    return true;
}

int TSceneRenderer::SetVertex(int n, const TPoint3D& point, const TViewState& view) {
    if (!ValidVertex(n)) return 0;
    return VertexDepth(vertices_[static_cast<std::size_t>(n - 1)], point, view) ? 1 : 0;
}

int TSceneRenderer::AddVertex(const TPoint3D& point, const TViewState& view) {
    SceneVertex vertex;
    if (!VertexDepth(vertex, point, view) || !Append(vertices_, vertex)) return 0;
    return VertexCount();
}

void TSceneRenderer::SetVertexValue(int n, double v) {
    if (ValidVertex(n)) vertices_[static_cast<std::size_t>(n - 1)].value = static_cast<float>(std::clamp(v, -1.0, 1.0));
}

int TSceneRenderer::SetFaceWithDrawer(int n, int a, int b, int c, int d, TSceneFaceDrawer* drawer) {
    if (!ValidFace(n) || !ValidVertex(a) || !ValidVertex(b) || !ValidVertex(c) || !ValidVertex(d)) return 0;
    SceneFace& face = FaceAt(n);
    face.vertices = {a, b, c, d};
    face.edgeVisible = {true, true, true, true};
    face.drawer = drawer;
    return 1;
}

int TSceneRenderer::SetFace(int n, int a, int b, int c, int d) { return SetFaceWithDrawer(n, a, b, c, d, nullptr); }

int TSceneRenderer::AddFace(int a, int b, int c, int d) {
    SceneFace face;
    face.order = FaceCount() + 1;
    if (!Append(faces_, face)) return 0;
    if (SetFace(FaceCount(), a, b, c, d)) return FaceCount();
    faces_.pop_back();
    return 0;
}

void TSceneRenderer::SetFaceEdges(int n, bool e1, bool e2, bool e3, bool e4) {
    if (ValidFace(n)) FaceAt(n).edgeVisible = {e1, e2, e3, e4};
}

void TSceneRenderer::SetFaceValue(int n, double v) {
    if (ValidFace(n)) FaceAt(n).value = static_cast<float>(std::clamp(v, -1.0, 1.0));
}

void TSceneRenderer::SetFaceColour(int n, uint32_t colour) {
    if (ValidFace(n)) FaceAt(n).colourWord = colour;
}

int TSceneRenderer::AddFaceLine(int n, int face, int colourIndex, const TPoint3D& start, const TPoint3D& end) {
    if (n < 1 || n > kMaxSceneItems || !ValidFace(face) || colourIndex < 1 || colourIndex > ColourCount() ||
        colourIndex > 0xFF)
        return 0;
    SceneFace& owner = FaceAt(face);
    // A face draws the run firstLine .. firstLine + lineCount - 1: only its next number
    // keeps that run its own.
    if (owner.lineCount > 0 && (n != owner.firstLine + owner.lineCount || owner.lineCount == INT16_MAX)) return 0;
    if (n <= static_cast<int>(lines_.size()) && lines_[static_cast<std::size_t>(n - 1)].face != 0) return 0;
    if (n > static_cast<int>(lines_.size())) {
        try {
            lines_.resize(static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    lines_[static_cast<std::size_t>(n - 1)] = {face, static_cast<uint8_t>(colourIndex), start, end};
    if (owner.lineCount++ == 0) owner.firstLine = n;
    return 1;
}

void TSceneRenderer::DrawScene(TViewState& view, TDrawTarget& target, bool skipFaces, const TIntRect& legendRect) {
    // The window's axes, captions and labels drawn after the scene take the context's
    // colours as they were, not the last face's.
    const TDrawSnapshotScope saved(target);
    if (!skipFaces) {
        TViewTransform& transform = view.Transform();
        const TIntRect viewport = transform.Viewport();
        if (IsScaledPicture())
            transform.SetViewport({viewport.left * 4, viewport.top * 4, viewport.right * 4, viewport.bottom * 4});
        FacePass(view, target);
        if (IsScaledPicture()) transform.SetViewport(viewport);
    }
    if (plat::IsShiftDown() || IsAborted() || !ModeHasLegend(mode_) || export_) return;
    DrawColourLegend(*this, target, IsRectEmpty(legendRect) ? target.GetClientRect() : legendRect);
}

void TSceneRenderer::FacePass(TViewState& view, TDrawTarget& target) {
    if (needsDepths_) {
        for (SceneFace& face : faces_) {
            if (face.vertices[0] == 0) continue;
            double sum = 0.0;
            for (int v : face.vertices) sum += Vertex(v).depth;
            face.depth = sum / 4.0;
        }
        needsDepths_ = false;
    }
    if (needsSort_ && !faces_.empty()) SortFaces();
    // The target may show more colours than the one the scene was built for; should the
    // larger ramp not fit, the one built stays.
    if (!ramp_.empty()) ChooseColourCount(target.GetColourDepth());
    for (int position = 1; position <= FaceCount(); ++position) {
        if (!KeepGoing()) break;
        const int f = Face(position).order;
        const SceneFace& face = Face(f);
        if (face.vertices[0] == 0) continue;  // never set
        if (Is3DExport()) {
            if (face.drawer) {
                face.drawer->Draw(target, kStyleOutline, f, ColourBlack, *this);
            } else {
                std::array<TPoint3D, 4> corners;
                for (int k = 0; k < 4; ++k) corners[k] = Vertex(face.vertices[k]).point;
                export_->ExportFace(corners);
            }
        } else {
            ProjectFace(face, view);
            const TFaceColours colours = FaceColours(face, mode_ == kSceneShaded ? FaceShade(f) : face.value);
            if (!IsScaledPicture()) {
                if (patterned_) {
                    DrawFaceStyle(target, f, kStyleFill, colours.fill);
                    DrawFaceStyle(target, f, kStyleOutline, colours.outline);
                } else {
                    DrawFaceFlat(target, f, colours.fill, colours.outline);
                }
            }
        }
        if (face.lineCount > 0) DrawFaceLines(face, view, target);
    }
}

void TSceneRenderer::SortFaces() {
    std::vector<double> depths(faces_.size());
    for (std::size_t i = 0; i < faces_.size(); ++i) depths[i] = faces_[i].depth;
    const std::vector<int> order = FarToNearOrder(depths);
    for (std::size_t i = 0; i < faces_.size(); ++i) faces_[i].order = order[i];
    needsSort_ = false;
}

void TSceneRenderer::ProjectFace(const SceneFace& face, const TViewState& view) {
    // Vertices hold view coordinates already; neighbouring faces share them.
    for (int v : face.vertices) {
        SceneVertex& vertex = vertices_[static_cast<std::size_t>(v - 1)];
        if (vertex.projected) continue;
        vertex.screen = view.Transform().ProjectViewPoint(vertex.point, kWideCoordinateLimit);
        vertex.projected = true;
    }
}

void TSceneRenderer::DrawFaceLines(const SceneFace& face, const TViewState& view, TDrawTarget& target) {
    const TDrawSnapshotScope keep(target);
    PumpProgress();
    const int last = std::min(face.firstLine + face.lineCount - 1, static_cast<int>(lines_.size()));
    for (int l = face.firstLine; l <= last; ++l) {
        const SceneLine& line = lines_[static_cast<std::size_t>(l - 1)];
        if (Is3DExport()) {
            export_->ExportMoveTo(line.start);
            export_->ExportPolyline(line.end);
            continue;
        }
        const TIntPoint a = view.ProjectToScreen(line.start), b = view.ProjectToScreen(line.end);
        target.MoveTo(a.x, a.y);
        if (IsScaledPicture()) {
            target.MoveTo(b.x, b.y);
        } else {
            if (line.colourIndex >= 1 && line.colourIndex <= ColourCount()) target.SetTextColour(RampEntry(line.colourIndex));
            target.LineTo(b.x, b.y);
        }
    }
}

double TSceneRenderer::FaceShade(int f) const {
    if (!ValidFace(f) || Face(f).vertices[0] == 0) return 1.0;
    const SceneFace& face = Face(f);
    std::array<TPoint3D, 4> corners;
    for (int k = 0; k < 4; ++k) corners[k] = Vertex(face.vertices[k]).point;
    return bw::FaceShade(corners);
}

TSceneRenderer::TFaceColours TSceneRenderer::FaceColours(const SceneFace& face, double value) const {
    if (mode_ == kSceneHiddenLines) return {ColourWhite, ColourBlack};
    // Own colours have no ramp to take an outline from: they are outlined in black.
    if (mode_ == kSceneOwnColours) return {ColourOfWord(face.colourWord), ColourBlack};
    if (ramp_.empty()) return {ColourBlack, ColourBlack};
    const int n = ColourCount();
    return {RampEntry(SceneColourIndex(mode_, value, n)),
            RampEntry(SceneColourIndex(mode_, SceneOutlineValue(mode_, value), n))};
}

TQuad TSceneRenderer::ScreenQuad(const SceneFace& face) const {
    TQuad quad;
    for (int k = 0; k < 4; ++k) quad[k] = Vertex(face.vertices[k]).screen;
    return quad;
}

bool TSceneRenderer::QuadVisible(const TDrawTarget& target, const TQuad& quad) const {
    TIntRect bounds{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const TIntPoint& p : quad) {
        if (!target.PointInScreenRange(p)) return false;
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                  std::max(bounds.bottom, p.y)};
    }
    // The rectangle covers its right and bottom edges too.
    ++bounds.right;
    ++bounds.bottom;
    return target.RectVisible(bounds);
}

void TSceneRenderer::DrawFaceEdges(TDrawTarget& target, const SceneFace& face, const TQuad& quad) const {
    // Edge k runs from corner k - 1 to corner k, edge 1 from the fourth corner.
    target.MoveTo(quad[3].x, quad[3].y);
    for (int k = 0; k < 4; ++k) {
        if (face.edgeVisible[k]) target.LineTo(quad[k].x, quad[k].y);
        else target.MoveTo(quad[k].x, quad[k].y);
    }
}

void TSceneRenderer::PatternedFill(TDrawTarget& target, const TQuad& quad) const {
    target.FillQuad(quad, kPenSolid, kOutlineNone);
}

void TSceneRenderer::DrawFaceFlat(TDrawTarget& target, int f, const TColour& fill, const TColour& outline) {
    if (!ValidFace(f) || Face(f).vertices[0] == 0) return;
    const SceneFace& face = Face(f);
    const TQuad quad = ScreenQuad(face);
    if (!QuadVisible(target, quad)) return;
    target.ResetPen();
    target.SetROP2(kRopCopyPen);
    if (face.drawer) {
        face.drawer->Draw(target, kStyleFill, f, fill, *this);
        face.drawer->Draw(target, kStyleOutline, f, outline, *this);
        return;
    }
    target.SetTextColour(fill);
    const auto& edges = face.edgeVisible;
    if (std::all_of(edges.begin(), edges.end(), [](bool e) { return e; })) {
        target.OutlineQuad(quad, outline);
        return;
    }
    target.DrawQuad(quad);
    target.SetTextColour(outline);
    DrawFaceEdges(target, face, quad);
}

void TSceneRenderer::DrawFaceStyle(TDrawTarget& target, int f, int style, const TColour& colour) {
    if (!ValidFace(f) || Face(f).vertices[0] == 0) return;
    const SceneFace& face = Face(f);
    const auto& edges = face.edgeVisible;
    if (style == kStyleOutline && std::none_of(edges.begin(), edges.end(), [](bool e) { return e; })) return;
    const TQuad quad = ScreenQuad(face);
    if (!QuadVisible(target, quad)) return;
    const TDrawSnapshotScope keep(target);
    target.ResetPen();
    target.SetROP2(kRopCopyPen);
    if (face.drawer) {
        face.drawer->Draw(target, style, f, colour, *this);
        return;
    }
    switch (style) {
        case kStyleOutline:
            if (!patterned_) target.SetTextColour(mode_ == kSceneHiddenLines ? ColourBlack : colour);
            DrawFaceEdges(target, face, quad);
            break;
        case kStyleDraw: target.DrawQuad(quad); break;
        case kStyleErase:
            if (patterned_) PatternedFill(target, quad);
            else target.EraseQuad(quad);
            break;
        case kStyleFill:
            if (patterned_) {
                PatternedFill(target, quad);
            } else if (mode_ == kSceneHiddenLines) {
                target.SetBackColour(ColourWhite);
                target.EraseQuad(quad);
            } else {
                target.SetPenKind(kPenSolid);
                target.SetTextColour(colour);
                PatternedFill(target, quad);
            }
            break;
        default: break;  // kStyleNone
    }
}

std::unique_ptr<TSceneRenderer> CreateSceneRenderer(const TSceneSetup& setup, const TDrawTarget* target,
                                                    TSceneExport* exportTo) {
    auto renderer = std::make_unique<TSceneRenderer>(setup.windowKind);
    if (renderer->Build(setup, target, exportTo)) return renderer;
    Beep();
    return nullptr;
}

TIntRect LegendRect(const TDrawTarget& target, const TIntRect& drawRect) {
    TIntRect bar;
    bar.left = drawRect.right - PointsToPixelsX(&target, 18);
    bar.right = drawRect.right - PointsToPixelsX(&target, 4);
    bar.top = drawRect.top + PointsToPixelsY(&target, 4);
    bar.bottom = bar.top + (PointsToPixelsY(&target, 100) / 100) * kLegendRows + 2;
    return bar;
}

void DrawColourLegend(const TSceneRenderer& renderer, TDrawTarget& target, const TIntRect& drawRect) {
    const int n = renderer.ColourCount(), mode = renderer.Mode();
    if (n == 0) return;
    const TIntRect bar = LegendRect(target, drawRect);
    const int row = PointsToPixelsY(&target, 100) / 100;
    const int labelOffset = PointsToPixelsY(&target, 10);
    const TDrawSnapshotScope keep(target);
    target.SetPenWidth(row);
    target.SetROP2(kRopCopyPen);
    // From the top: the largest value down to the smallest; the hue modes put their
    // positive half (entries h down to 1) above the negative one (h + 1 up to n).
    for (int i = 0; i < kLegendRows; ++i) {
        const int g = RoundToInt(double(i) / (kLegendRows - 1) * (n - 1));
        const int entry = !IsHueMode(mode) || g + 1 > n / 2 ? g + 1 : n / 2 - g;
        target.SetTextColour(renderer.RampEntry(entry));
        const int y = bar.top + i * row + 1;
        target.MoveTo(bar.left + 1, y);
        target.LineTo(bar.right - row, y);
    }
    target.SetTextColour(ColourBlack);
    target.SetPenWidth(1);
    target.FrameRect(bar);
    if (!IsHueMode(mode)) return;
    target.SetTextColour(kLegendGrey);
    const int x = bar.left - labelOffset;
    target.DrawTextAt(x, bar.top + labelOffset, GetStrMenuText(texts::LegendMarks::MarkTop));
    target.DrawTextAt(x, (bar.top + bar.bottom) / 2, GetStrMenuText(texts::LegendMarks::MarkMiddle));
    target.DrawTextAt(x, bar.bottom - labelOffset, GetStrMenuText(texts::LegendMarks::MarkBottom));
}

void DrawScene(TSceneRenderer* renderer, TViewState& view, TDrawTarget& target, bool skipFaces,
               const TIntRect& legendRect) {
    if (renderer) renderer->DrawScene(view, target, skipFaces, legendRect);
}

void SetFaceValue(int n, double v, TSceneRenderer* renderer) {
    if (renderer) renderer->SetFaceValue(n, v);
}

void SetFaceColour(int n, uint32_t colour, TSceneRenderer* renderer) {
    if (renderer) renderer->SetFaceColour(n, colour);
}

void SetVertexValue(int n, double v, TSceneRenderer* renderer) {
    if (renderer) renderer->SetVertexValue(n, v);
}

}  // namespace bw
