#pragma once
// What the two metafile readers' targets hold a drawing to: within the limits, a box of
// some size, every point a number and every curve whole.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <variant>

#include "report/metafile/MetafileDrawing.h"

namespace bw::fuzz {

inline void CheckDrawing(const std::optional<metafile::TDrawing>& drawing) {
    using namespace metafile;
    if (!drawing) return;
    const auto finite = [](TPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (drawing->operations.empty() || drawing->operations.size() > kMaxOperations) std::abort();
    if (!(drawing->width > 0) || !(drawing->height > 0) || !std::isfinite(drawing->width) ||
        !std::isfinite(drawing->height) || !std::isfinite(drawing->left) || !std::isfinite(drawing->top))
        std::abort();
    std::size_t points = 0, pixels = 0;
    for (const TOperation& op : drawing->operations) {
        if (const auto* shape = std::get_if<TShape>(&op)) {
            points += shape->path.size();
            for (std::size_t i = 0; i < shape->path.size(); ++i) {
                if (!finite(shape->path[i].at)) std::abort();
                if (shape->path[i].step != TStep::Curve) continue;
                if (i + 2 >= shape->path.size() || shape->path[i + 1].step != TStep::Curve ||
                    shape->path[i + 2].step != TStep::Curve)
                    std::abort();
                i += 2;
            }
        } else if (const auto* text = std::get_if<TText>(&op)) {
            if (!finite(text->at) || !std::isfinite(text->font.height)) std::abort();
        } else if (const auto* bitmap = std::get_if<TBitmap>(&op)) {
            if (bitmap->width <= 0 || bitmap->height <= 0 ||
                bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height)
                std::abort();
            pixels += bitmap->pixels.size();
        }
    }
    if (points > kMaxPoints || pixels > kMaxBitmapPixels) std::abort();
}

}  // namespace bw::fuzz
