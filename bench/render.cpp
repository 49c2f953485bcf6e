// The renderer of shaded solids on 10,000 members drawn as closed boxes (6 faces each:
// four sides and two ends, 60,000 faces on 80,000 vertices) of a building frame, in the
// 3D view with perspective, filled into a 1600 x 1000 surface through TDrawContext.
// RenderFirstDraw times the first drawing after a build (face depths, the far-to-near
// sort, the projection and the fill), RenderRedraw a drawing again (the fill only); the
// build with every vertex and face set is the counter build_s. RenderRedraw also fills
// the same projected quadrilaterals in the same order with QPainter directly, as a
// hand-written painter's loop would (pen and brush set only when the colours change):
// counters qpainter_s and ratio (redraw / QPainter).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "bench/support/DrawingBench.h"
#include "graphics/DrawScopes.h"
#include "graphics/SceneShading.h"
#include "graphics/ViewState.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "views/SceneRenderer.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;
constexpr int kMembers = 10000;
constexpr int kGrid = 20;          // column lines each way
constexpr double kBay = 4.0;       // metres between column lines and between floors
constexpr double kHalfSide = 0.15;  // a 300 mm square section

struct TMember {
    TPoint3D a, b;
};

// Columns, then beams both ways, floor by floor, until there are enough; the frame
// stands centred on the origin.
const std::vector<TMember>& Members() {
    static const std::vector<TMember> members = [] {
        std::vector<TMember> list;
        const double o = -(kGrid - 1) * kBay / 2.0;
        for (int floor = 0; static_cast<int>(list.size()) < kMembers; ++floor) {
            const double y0 = floor * kBay - 18.0, y1 = y0 + kBay;
            for (int i = 0; i < kGrid; ++i)
                for (int k = 0; k < kGrid; ++k) list.push_back({{o + i * kBay, y0, o + k * kBay}, {o + i * kBay, y1, o + k * kBay}});
            for (int i = 0; i + 1 < kGrid; ++i)
                for (int k = 0; k < kGrid; ++k) {
                    list.push_back({{o + i * kBay, y1, o + k * kBay}, {o + (i + 1) * kBay, y1, o + k * kBay}});
                    list.push_back({{o + k * kBay, y1, o + i * kBay}, {o + k * kBay, y1, o + (i + 1) * kBay}});
                }
        }
        list.resize(kMembers);
        return list;
    }();
    return members;
}

// The eight corners of a member's box: the section square about its axis at each end.
std::array<TPoint3D, 8> BoxCorners(const TMember& m) {
    const bool vertical = m.a.x == m.b.x && m.a.z == m.b.z;
    const bool alongX = !vertical && m.a.z == m.b.z;
    std::array<TPoint3D, 8> c;
    for (int end = 0; end < 2; ++end) {
        const TPoint3D p = end == 0 ? m.a : m.b;
        for (int k = 0; k < 4; ++k) {
            const double u = (k == 1 || k == 2) ? kHalfSide : -kHalfSide, v = k >= 2 ? kHalfSide : -kHalfSide;
            c[4 * end + k] = vertical ? TPoint3D{p.x + u, p.y, p.z + v}
                             : alongX ? TPoint3D{p.x, p.y + u, p.z + v}
                                      : TPoint3D{p.x + u, p.y + v, p.z};
        }
    }
    return c;
}

TViewState MakeView() {
    TViewState view({0, 0, kWidth, kHeight}, true);
    view.SetProjection(k3DView);
    view.Transform().SetWindow(-60, -37.5, 60, 37.5);
    return view;
}

// Builds the scene: every box's faces valued by the height of the member (a result
// picture's colours).
void FillScene(TSceneRenderer& renderer, const TViewState& view, const TDrawTarget& target) {
    TSceneSetup setup;
    setup.vertexCount = 8 * kMembers;
    setup.faceCount = 6 * kMembers;
    setup.colour1 = {0xFFFF, 0, 0, 0};
    setup.colour2 = {0, 0, 0xFFFF, 0};
    setup.mode = kSceneTwoColours;
    renderer.Build(setup, &target, nullptr);
    static constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {0, 3, 2, 1}, {4, 5, 6, 7}};
    const std::vector<TMember>& members = Members();
    for (int m = 0; m < kMembers; ++m) {
        const std::array<TPoint3D, 8> corners = BoxCorners(members[m]);
        for (int k = 0; k < 8; ++k) renderer.SetVertex(8 * m + k + 1, corners[k], view);
        const double value = std::clamp((members[m].a.y + members[m].b.y) / 40.0, -1.0, 1.0);
        for (int f = 0; f < 6; ++f) {
            const int n = 6 * m + f + 1;
            renderer.SetFace(n, 8 * m + kFaces[f][0] + 1, 8 * m + kFaces[f][1] + 1, 8 * m + kFaces[f][2] + 1,
                             8 * m + kFaces[f][3] + 1);
            renderer.SetFaceValue(n, value);
        }
    }
}

// One scene in its view and on its surface: built and drawn through the drawing context.
class TRenderRun {
public:
    TRenderRun() : view_(MakeView()), image_(bench::WhiteSurface(kWidth, kHeight)) {}

    // Each returns its time in seconds.
    double Build() { return OnSurface([&](TDrawContext& dc) { FillScene(renderer_, view_, dc); }); }
    double Draw() { return OnSurface([&](TDrawContext& dc) { renderer_.DrawScene(view_, dc, false, {}); }); }

    const TSceneRenderer& Renderer() const { return renderer_; }
    QImage& Image() { return image_; }

private:
    template <class Work>
    double OnSurface(Work work) {
        TDrawDevice device(image_);
        TDrawContext dc;
        TDrawScope scope(&dc, &device);
        const Clock::time_point start = Clock::now();
        work(dc);
        dc.Painter();  // what waits for the device reaches it
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    TViewState view_;
    QImage image_;
    TSceneRenderer renderer_;
};

void RenderFirstDraw(benchmark::State& state) {
    static char name[] = "bench_render";
    bench::StartOffscreenQt(name);
    TRenderRun run;
    double build = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        build += run.Build();
        ++runs;
        state.ResumeTiming();
        run.Draw();
    }
    state.counters["faces"] = 6 * kMembers;
    if (runs > 0) state.counters["build_s"] = build / runs;
}

// The quadrilaterals and colours of the scene as drawn, far to near.
struct TPlainFace {
    std::array<QPoint, 4> corners;
    QColor fill, outline;
};

std::vector<TPlainFace> PlainFaces(const TSceneRenderer& renderer) {
    std::vector<TPlainFace> faces;
    const auto colour = [](const TColour& c) { return QColor(c.red >> 8, c.green >> 8, c.blue >> 8); };
    for (int position = 1; position <= renderer.FaceCount(); ++position) {
        const SceneFace& face = renderer.Face(renderer.Face(position).order);
        TPlainFace plain;
        for (int k = 0; k < 4; ++k) {
            const TIntPoint p = renderer.Vertex(face.vertices[k]).screen;
            plain.corners[k] = QPoint(p.x, p.y);
        }
        const TSceneRenderer::TFaceColours c = renderer.FaceColours(face, face.value);
        plain.fill = colour(c.fill);
        plain.outline = colour(c.outline);
        faces.push_back(plain);
    }
    return faces;
}

double PaintDirectly(const std::vector<TPlainFace>& faces, QImage& image) {
    const Clock::time_point start = Clock::now();
    QPainter painter(&image);
    QColor fill, outline;
    for (const TPlainFace& f : faces) {
        if (f.outline != outline) painter.setPen(QPen(outline = f.outline, 0, Qt::SolidLine, Qt::FlatCap));
        if (f.fill != fill) painter.setBrush(fill = f.fill);
        painter.drawPolygon(f.corners.data(), 4, Qt::OddEvenFill);
    }
    painter.end();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void RenderRedraw(benchmark::State& state) {
    static char name[] = "bench_render";
    bench::StartOffscreenQt(name);
    TRenderRun run;
    run.Build();
    run.Draw();
    const std::vector<TPlainFace> faces = PlainFaces(run.Renderer());
    double context = 0.0, direct = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const double c = run.Draw();
        state.PauseTiming();
        direct += PaintDirectly(faces, run.Image());
        context += c;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["faces"] = 6 * kMembers;
    if (runs > 0) state.counters["qpainter_s"] = direct / runs;
    if (direct > 0.0) state.counters["ratio"] = context / direct;
}

}  // namespace

BENCHMARK(RenderFirstDraw)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RenderRedraw)->Unit(benchmark::kMillisecond)->Iterations(10);
