#include "views/RenderedMembers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>

#include "controls/BusyState.h"
#include "core/geometry/MemberTransform.h"
#include "graphics/Colours.h"
#include "graphics/SceneShading.h"
#include "model/design/DesignEntries.h"
#include "model/queries/MemberDirection.h"
#include "model/queries/MemberEnds.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "views/SceneVisibility.h"

namespace bw {

namespace {

// Shape 13; codes beyond it are drawn as a single plate.
constexpr int kShapeUnknownSection = 13;
// Half sizes of a section without D or B values, and of a member without a section.
constexpr TRenderHalfSizes kSectionWithoutSize{0.3, 0.15};
constexpr TRenderHalfSizes kNoSection{0.1, 0.05};
// The flat sides of the octagon of a tube or round bar, as a part of its half size.
constexpr double kOctagonSide = 0.4166666666666667;
constexpr double kDiagonal = 0.7071;
// Members of one design member drawn as one solid differ by less than this.
constexpr double kUniformToleranceDegrees = 0.5;

bool HasSection(SectionRef ref) { return ref.group > 0 && ref.section > 0; }

bool ValidMember(const TFrameModel& model, int m) { return m >= 1 && m <= model.Members.Count(); }

// The entry's first member: the one whose axes and flips its solid takes.
int FirstMember(const TFrameModel& model, int ref) {
    const int m = TDesignEntries(model).RepresentativeMember(ref);
    return ValidMember(model, m) ? m : 0;
}

const TSectionOutline* OwnOutline(const TSectionLibrary& sections, SectionRef ref) {
    if (!sections.IsValidSection(ref.group, ref.section)) return nullptr;
    const TSectionOutline* outline = sections.GetGroup(ref.group).Section(ref.section).outline.get();
    return outline != nullptr && outline->ElementCount() > 0 ? outline : nullptr;
}

TSectionRing RingOf(std::initializer_list<TSectionPoint> points, std::initializer_list<TRingEdge> edges) {
    return {std::vector<TSectionPoint>(points), std::vector<TRingEdge>(edges)};
}

// Faces around a closed run of n points from point `first`.
void AddLoopEdges(TSectionRing& ring, int first, int n) {
    for (int k = 0; k < n; ++k) ring.edges.push_back({first + k, first + (k + 1) % n, 0});
}

uint32_t ColourWordOf(const TColour& c) {
    return static_cast<uint32_t>(c.red >> 8) | static_cast<uint32_t>(c.green >> 8) << 8 |
           static_cast<uint32_t>(c.blue >> 8) << 16;
}

}  // namespace

TRenderHalfSizes RenderHalfSizes(const TFrameModel& model, const TSectionLibrary& sections, int ref,
                                 double sectionScale) {
    const int m = FirstMember(model, ref);
    const bool section = m != 0 && HasSection(model.Members.At(m).Section);
    const TRenderHalfSizes fallback = section ? kSectionWithoutSize : kNoSection;
    // A D or B of 0 is a value never typed in: the solid would vanish.
    auto halfOf = [&](int property, double otherwise) {
        double v = 0.0;
        return m != 0 && LookUpMemberSection(model, sections, m, property, v) && v > 0.0 ? v / 2.0 : otherwise;
    };
    TRenderHalfSizes half;
    half.depth = halfOf(kPropD, fallback.depth);
    half.width = halfOf(kPropB, fallback.width);
    half.depth *= sectionScale;
    half.width *= sectionScale;
    return half;
}

TSectionRing ShapeRing(int shape, double w, double b) {
    // Plates without thickness: an I section is three plates, a tube an octagon.
    if (shape == kShapeEqualAngle || shape == kShapeSHS || shape == kShapeTube || shape == kShapeRoundBar) w = b;
    switch (shape) {
    case kShapeISection:
        return RingOf({{w, b}, {w, 0}, {w, -b}, {-w, b}, {-w, 0}, {-w, -b}},
                      {{1, 2, 2}, {2, 3, 2}, {2, 5, 0}, {4, 5, 5}, {5, 6, 5}});
    case kShapeChannel:
        return RingOf({{w, b}, {w, -b}, {-w, b}, {-w, -b}}, {{1, 2}, {1, 3}, {3, 4}});
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
        return RingOf({{w, b}, {-w, b}, {-w, -b}}, {{1, 2}, {2, 3}});
    case kShapeTee:
        return RingOf({{w, b}, {w, 0}, {w, -b}, {-w, 0}}, {{1, 2, 2}, {2, 3, 2}, {2, 4, 0}});
    case kShapeRHS:
    case kShapeSHS:
    case kShapeFlatBar:
        return RingOf({{w, b}, {w, -b}, {-w, b}, {-w, -b}}, {{1, 2}, {2, 4}, {4, 3}, {3, 1}});
    case kShapeTube:
    case kShapeRoundBar: {
        const double kw = kOctagonSide * w, kb = kOctagonSide * b;
        TSectionRing ring = RingOf({{w, kb}, {w, -kb}, {kw, -b}, {-kw, -b}, {-w, -kb}, {-w, kb}, {-kw, b}, {kw, b}}, {});
        AddLoopEdges(ring, 1, 8);
        return ring;
    }
    case kShapeCSection:
        return RingOf({{0.7 * w, -b}, {w, -b}, {w, b}, {-w, b}, {-w, -b}, {-0.7 * w, -b}},
                      {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    case kShapeZSection:
        return RingOf({{0.7 * w, b}, {w, b}, {w, 0}, {-w, 0}, {-w, -b}, {-0.7 * w, -b}},
                      {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    case kShapeUnknownSection:
        return RingOf({{w, b / 3}, {w, 0}, {w, -b / 3}, {w / 3, b}, {0, b}, {-w / 3, b}, {0, 0}, {w / 3, -b},
                       {0, -b}, {-w / 3, -b}, {-w, b / 3}, {-w, 0}, {-w, -b / 3}},
                      {{1, 3}, {2, 7}, {4, 6}, {5, 7}, {7, 9}, {8, 10}, {7, 12}, {11, 13}});
    default:
        return RingOf({{w, 0}, {-w, 0}}, {{1, 2}});
    }
}

TSectionRing OutlineRing(const TSectionOutline& outline, double s) {
    // Outline x runs across the width and y up the depth.
    TSectionRing ring;
    for (int k = 1; k <= outline.PolygonCount(); ++k) {
        const TOutlinePolygon& polygon = outline.polygons.At(k);
        const int first = static_cast<int>(ring.points.size()) + 1, n = polygon.PointCount();
        for (int i = 0; i < n; ++i) ring.points.push_back({s * polygon.Point(i).y, -s * polygon.Point(i).x});
        if (n < 2) continue;
        for (int i = 0; i + 1 < n; ++i) ring.edges.push_back({first + i, first + i + 1, 0});
        if (polygon.kind != kOutlineThinLine) ring.edges.push_back({first + n - 1, first, 0});
    }
    for (int k = 0; k < outline.EllipseCount(); ++k) {
        const TOutlineEllipse& e = outline.ellipses[k];
        const double cy = s * e.cy, cz = -s * e.cx, ry = s * e.ay, rz = s * e.ax;
        const double uy = kDiagonal * ry, uz = kDiagonal * rz;
        const int first = static_cast<int>(ring.points.size()) + 1;
        for (const TSectionPoint& p : {TSectionPoint{cy + ry, cz}, {cy + uy, cz - uz}, {cy, cz - rz}, {cy - uy, cz - uz},
                                       {cy - ry, cz}, {cy - uy, cz + uz}, {cy, cz + rz}, {cy + uy, cz + uz}})
            ring.points.push_back(p);
        AddLoopEdges(ring, first, 8);
    }
    for (int k = 0; k < outline.RectCount(); ++k) {
        const TOutlineRect& r = outline.rects[k];
        const int first = static_cast<int>(ring.points.size()) + 1;
        for (const TSectionPoint& p : {TSectionPoint{s * r.top, -s * r.left}, {s * r.top, -s * r.right},
                                       {s * r.bottom, -s * r.right}, {s * r.bottom, -s * r.left}})
            ring.points.push_back(p);
        AddLoopEdges(ring, first, 4);
    }
    return ring;
}

TSectionRing SectionRing(const TFrameModel& model, const TSectionLibrary& sections, int ref, double sectionScale) {
    const SectionRef section = TDesignEntries(model).Section(ref);
    if (const TSectionOutline* outline = OwnOutline(sections, section)) return OutlineRing(*outline, sectionScale);
    const TRenderHalfSizes half = RenderHalfSizes(model, sections, ref, sectionScale);
    return ShapeRing(GetSectionShape(sections, section), half.depth, half.width);
}

TRenderCounts CountRenderElements(const TFrameModel& model, const TSectionLibrary& sections, int ref, int rings) {
    const TSectionRing ring = SectionRing(model, sections, ref, 1.0);
    return {static_cast<int>(ring.points.size()) * rings, static_cast<int>(ring.edges.size()) * (rings - 1)};
}

void MemberVectorToGlobal(const TFrameModel& model, int m, TPoint3D& v) {
    MemberToGlobalVector(MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2), model.Members.At(m).RollAngle,
                         v.x, v.y, v.z);
}

TPoint3D EntryPointAt(const TFrameModel& model, int ref, double t) {
    const TPoint3D a = TDesignEntries(model).EndPoint(ref, 1), b = TDesignEntries(model).EndPoint(ref, 2);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

namespace {

// The face colour of an entry in the renderer's own-colour mode: its section's or its
// group's, as the display shows them; black otherwise.
uint32_t FaceSectionColours(const TStructureScene& scene, int ref) {
    const int m = FirstMember(scene.model, ref);
    return m == 0 ? 0 : ColourWordOf(MemberDisplayColour(scene, m).value_or(ColourBlack));
}

bool IsEntryUniform(const TFrameModel& model, const TIntList& members) {
    return SameSection(model, members) && SameDirection(model, members, kUniformToleranceDegrees) &&
           SameRollAngle(model, members, kUniformToleranceDegrees);
}

class TSolidCollector {
public:
    // `eachMember`: every member its own solid, as the plot window draws them.
    TSolidCollector(const TModelScene& scene, const TDrawTarget& dc, bool eachMember)
        : scene_(scene), dc_(dc), eachMember_(eachMember) {}

    // The solids in entry order: a uniform design member that is wholly visible as one,
    // every other member that is visible and on screen as its own.
    std::vector<int> Collect() {
        const TFrameModel& model = scene_.Model();
        std::vector<int> solids;
        solids.reserve(static_cast<std::size_t>(model.Members.Count()));
        const TDesignEntryList& entries = model.DesignEntries;
        // Entries that do not cover the members are not to be trusted: each member alone.
        if (entries.MemberEntry.Count() != model.Members.Count()) {
            for (int m = 1; m <= model.Members.Count(); ++m) AddMember(solids, m);
            return solids;
        }
        for (int p = 1; p <= entries.Count(); ++p) {
            const int32_t entry = entries.Entries.At(p);
            if (entry <= 0) {
                AddMember(solids, -entry);
                continue;
            }
            if (entry > model.DesignMembers.Count()) continue;
            const TIntList& chain = model.DesignMembers.At(entry).MemberNumbers;
            if (!std::all_of(chain.begin(), chain.end(), [&](int32_t m) { return ValidMember(model, m); })) continue;
            if (!eachMember_ && chain.Count() > 0 && WhollyVisible(chain) && IsEntryUniform(model, chain)) {
                if (AnyOnScreen(chain)) solids.push_back(p);
                continue;
            }
            for (int32_t m : chain) AddMember(solids, m);
        }
        return solids;
    }

private:
    bool WhollyVisible(const TIntList& chain) const {
        return std::all_of(chain.begin(), chain.end(),
                           [&](int32_t m) { return IsMemberVisible(scene_.Model(), scene_.structure.clipping, m); });
    }
    bool AnyOnScreen(const TIntList& chain) const {
        return std::any_of(chain.begin(), chain.end(),
                           [&](int32_t m) { return MemberOnScreen(dc_, scene_.structure, m, false); });
    }
    void AddMember(std::vector<int>& solids, int m) const {
        if (ValidMember(scene_.Model(), m) && IsMemberShown(dc_, scene_, m)) solids.push_back(-m);
    }

    const TModelScene& scene_;
    const TDrawTarget& dc_;
    bool eachMember_;
};

// Fills the renderer solid by solid; the vertex and face counters run on across solids.
class TSolidBuilder {
public:
    TSolidBuilder(const TStructureScene& scene, TSceneRenderer& renderer, const TViewState& view, double sectionScale,
                  bool drawEdges)
        : scene_(scene), renderer_(renderer), view_(view), sectionScale_(sectionScale), drawEdges_(drawEdges) {}

    // The straight solid of the frame and load windows between fractions h and 1 - h of
    // the entry; false once the user has aborted.
    bool AddStraightSolid(int ref, double h) {
        TSolidPath path;
        path.points = {EntryPointAt(scene_.model, ref, h), EntryPointAt(scene_.model, ref, 1.0 - h)};
        return AddSolid(ref, path);
    }

    // A ring at every point of the path, joined band by band; false once the user has
    // aborted.
    bool AddSolid(int ref, const TSolidPath& path) {
        const int m = FirstMember(scene_.model, ref);
        if (m == 0 || path.points.size() < 2) return true;
        if (OwnOutline(scene_.sections, TDesignEntries(scene_.model).Section(ref))) PumpProgress();
        const TSectionRing ring = SectionRing(scene_.model, scene_.sections, ref, sectionScale_);
        const int first = vertices_, n = static_cast<int>(ring.points.size());
        for (std::size_t r = 0; r < path.points.size(); ++r) {
            const double twist = r < path.twists.size() ? path.twists[r] : 0.0;
            const double* value = r < path.ringValues.size() ? &path.ringValues[r] : nullptr;
            if (!AddSectionRing(m, ring, path.points[r], twist, value)) return false;
        }
        // The faces wait for every ring, so that an abort leaves none on vertices not set.
        const int bands = static_cast<int>(path.points.size()) - 1;
        for (int b = 0; b < bands; ++b) {
            // Ring edges show only at the solid's two ends, the long edges all along.
            edges_ = {drawEdges_ && b == 0, drawEdges_, drawEdges_ && b == bands - 1, drawEdges_};
            const double* value =
                static_cast<std::size_t>(b) < path.bandValues.size() ? &path.bandValues[b] : nullptr;
            AddSectionFaces(ref, ring, first + b * n, value);
        }
        return true;
    }

private:
    bool AddSectionRing(int m, const TSectionRing& ring, const TPoint3D& station, double twist, const double* value) {
        const double c = std::cos(twist), s = std::sin(twist);
        for (const TSectionPoint& p : ring.points)
            if (!AddRenderVertex(m, p, station, c, s, value)) return false;
        return true;
    }

    bool AddRenderVertex(int m, TSectionPoint p, const TPoint3D& station, double c, double s, const double* value) {
        const uint16_t flags = scene_.model.Members.At(m).MemberFlags;
        if (flags & MemberFlag::FlipXX) p.y = -p.y;
        if (flags & MemberFlag::FlipYY) p.z = -p.z;
        TPoint3D v{0.0, c * p.y - s * p.z, s * p.y + c * p.z};
        MemberVectorToGlobal(scene_.model, m, v);
        const int n = ++vertices_;
        if (renderer_.SetVertex(n, AddVectors(station, v), view_) == 0) return false;
        // Without values every vertex keeps the scene's 0.
        if (value) renderer_.SetVertexValue(n, *value);
        return true;
    }

    void AddSectionFaces(int ref, const TSectionRing& ring, int first, const double* value) {
        for (const TRingEdge& edge : ring.edges)
            AddRenderFace(ref, static_cast<int>(ring.points.size()), first, edge, value);
    }

    // Vertices a + i, a + n + i, a + n + j, a + j; edges on ring r, through i, on the
    // next ring, through j.
    void AddRenderFace(int ref, int n, int a, const TRingEdge& edge, const double* value) {
        const int f = ++faces_;
        renderer_.SetFace(f, a + edge.i, a + n + edge.i, a + n + edge.j, a + edge.j);
        if (value) renderer_.SetFaceValue(f, *value);
        if (renderer_.Mode() == kSceneOwnColours) renderer_.SetFaceColour(f, FaceSectionColours(scene_, ref));
        std::array<bool, 4> shown = edges_;
        // No line along the junction of a flange and its web.
        if (edge.webPoint != 0) shown[edge.webPoint == edge.i ? 1 : 3] = false;
        renderer_.SetFaceEdges(f, shown[0], shown[1], shown[2], shown[3]);
    }

    const TStructureScene& scene_;
    TSceneRenderer& renderer_;
    const TViewState& view_;
    double sectionScale_;
    bool drawEdges_;
    std::array<bool, 4> edges_{};
    int vertices_ = 0;
    int faces_ = 0;
};

TRenderOutcome FailRender(TRenderPass& pass) {
    pass.renderer.Reset();
    pass.settings.RenderMembers = 0;
    return TRenderOutcome::Failed;
}

}  // namespace

TRenderOutcome BuildRenderScene(int windowKind, const TModelScene& modelScene, TRenderPass& pass) {
    TSolidShape* shape = windowKind == ViewKind::Plot ? pass.shape : nullptr;
    if (windowKind == ViewKind::Plot && shape == nullptr) return TRenderOutcome::NotBuilt;
    const TStructureScene& scene = modelScene.structure;
    const TRenderSettings& settings = pass.settings;
    const double endCut = (1.0 - std::clamp(settings.RenderedLength, 0.0, 1.0)) / 2.0;
    const int rings = shape ? std::max(2, shape->Rings()) : 2;

    std::vector<int> solids;
    try {
        solids = TSolidCollector(modelScene, pass.target, shape != nullptr).Collect();
    } catch (const std::bad_alloc&) {
        return FailRender(pass);
    }
    PumpProgress();

    int64_t vertices = 0, faces = 0;
    for (int ref : solids) {
        const TRenderCounts counts = CountRenderElements(scene.model, scene.sections, ref, rings);
        vertices += counts.vertices;
        faces += counts.faces;
    }
    // A scene the renderer cannot number is as short of memory as one it cannot hold.
    if (vertices > INT32_MAX || faces > INT32_MAX) return FailRender(pass);
    const TColour member = modelScene.colours.GetNamedColour(NamedColour::Rendering);
    const bool shading = settings.UseShading != 0;
    const TSceneColouring colouring =
        shape ? shape->Colouring(shading, member) : TSceneColouring{shading ? kSceneShaded : kSceneHiddenLines, member, member};
    TSceneSetup setup;
    setup.vertexCount = static_cast<int>(vertices);
    setup.faceCount = static_cast<int>(faces);
    setup.colour1 = colouring.colour1;
    setup.colour2 = colouring.colour2;
    setup.mode = colouring.mode;
    setup.windowKind = windowKind;
    if (!pass.renderer.Build(setup, &pass.target, pass.exportTo)) return FailRender(pass);

    if (pass.exportTo == nullptr && pass.drawSymbols) pass.drawSymbols();
    TSolidBuilder builder(scene, pass.renderer, pass.view, settings.SectionScale, settings.DrawEdges != 0);
    TSolidPath path;
    for (int ref : solids) {
        if (IsAborted()) break;
        if (shape) {
            shape->Path(-ref, endCut, shading, path);
            if (!builder.AddSolid(ref, path)) break;
        } else if (!builder.AddStraightSolid(ref, endCut)) {
            break;
        }
    }
    pass.renderer.DrawScene(pass.view, pass.target, false, pass.target.GetDrawRect());
    return TRenderOutcome::Drawn;
}

TRenderOutcome RenderViewMembers(const TModelScene& scene, TRenderPass& pass) {
    return BuildRenderScene(scene.Window().kind, scene, pass);
}

}  // namespace bw
