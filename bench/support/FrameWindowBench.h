#pragma once
// What the Frame window's drawing benchmarks share: the window's symbols, its whole pass
// over a scene, and their yardstick, QPainter drawing the members' screen segments of the
// scene in one drawLines call.
#include <QImage>
#include <QLine>
#include <QPainter>
#include <chrono>
#include <memory>
#include <vector>

#include "graphics/DrawScopes.h"
#include "graphics/SymbolList.h"
#include "graphics/ui/DrawContext.h"
#include "graphics/ui/QtDrawing.h"
#include "views/TextRuns.h"
#include "model/records/FrameModel.h"
#include "views/ColourSettings.h"
#include "views/FramePass.h"
#include "views/ModelScene.h"
#include "views/ModelSymbols.h"
#include "views/StructureDrawing.h"

namespace bw::bench {

inline const TSymbolList& ModelSymbols() {
    static const std::unique_ptr<TSymbolList> symbols = [] {
        auto list = std::make_unique<TSymbolList>();
        RegisterModelSymbols(*list);
        return list;
    }();
    return *symbols;
}

// The Frame window's redraw of `structure` under `flags`: its joint points are current, so
// the pass projects nothing; nothing is selected.
// With `texts` the window's prepared texts are kept from one redraw to the next.
inline void DrawWholeFramePass(QImage& image, TStructureScene structure, const TDisplayFlags& flags,
                               TModelTextRuns* texts = nullptr) {
    const TColourSettings colours;
    const TNumericsFormat numbers;
    structure.switches = StructureSwitchesOf(flags);
    structure.colours = StructureColoursOf(colours);
    const TModelScene scene{structure, flags, colours, structure.window.state, numbers, false, texts};
    TFramePassHooks hooks;
    hooks.updateJointPoints = [] {};
    TDrawDevice device(image);
    TDrawContext dc;
    TDrawScope scope(&dc, &device);
    DrawFramePass(dc, scene, ModelSymbols(), hooks);
}

// The seconds QPainter takes; the segments are gathered before the timing.
inline double DrawMemberLinesWithQPainter(QImage& image, const TStructureScene& scene) {
    std::vector<QLine> lines;
    lines.reserve(static_cast<std::size_t>(scene.model.Members.Count()));
    for (int m = 1; m <= scene.model.Members.Count(); ++m) {
        const TScreenSegment seg = MemberScreenSegment(scene, m, 0);
        lines.emplace_back(seg.a.x, seg.a.y, seg.b.x, seg.b.y);
    }
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bw::bench
