/*
 * Edits a lateral restraint point list in place, with point 1 and the last point as the member's
 * ends. A refusal comes before the first change, so nothing has to be undone. Steps that touch
 * several points run from the back or ask for the count again, since inserting and deleting
 * renumber the points behind. CheckGeneration judges the input on its own; GenerateRestraints does
 * not call it.
 */
#include "dialogs/design/RestraintEditing.h"

namespace bw {

namespace {
void SetBothFlanges(TRestraintPointList& points, int i, int32_t top, int32_t bottom) {
    points.SetType(i, top, RestraintFlange::Top);
    points.SetType(i, bottom, RestraintFlange::Bottom);
}
}  // namespace

bool InsertRestraintAfterRows(TRestraintPointList& points, int firstRow, int lastRow) {
    const int count = points.GetCount();
    // A last row below the count guarantees that point lastRow + 1 exists for the midpoint. With
    // points at 0, 4 and 10, row 2 gives a new point 3 at 7.
    if (lastRow < 1 || lastRow >= count || firstRow < 1 || firstRow > lastRow) return false;
    const double mid = 0.5 * (points.GetPosition(lastRow) + points.GetPosition(lastRow + 1));
    return points.InsertPoint(lastRow + 1, points.GetType(firstRow, RestraintFlange::Top),
                              points.GetType(firstRow, RestraintFlange::Bottom), mid);
}

bool DeleteRestraintRows(TRestraintPointList& points, int firstRow, int lastRow) {
    if (firstRow <= 1 || lastRow >= points.GetCount() || firstRow > lastRow) return false;
    // From the back, so that the numbers of the rows still to be deleted stay right.
    for (int i = lastRow; i >= firstRow; --i) points.DeletePoint(i);
    return true;
}

bool ResizeRestraints(TRestraintPointList& points, int n) {
    const int old = points.GetCount();
    if (!points.SetCount(n)) return false;
    if (n <= old) return true;
    // Points old .. n - 1 are new; they share the last span in equal parts. They are placed
    // from the end back, so each lies between neighbours already in order.
    const double from = points.GetPosition(old - 1);
    // Points at 0, 4 and 10 grown from 3 to 5: from is 4, the step is (10 - 4) / 3 = 2, and points
    // 4 and 3 land at 8 and 6.
    const double step = (points.GetPosition(n) - from) / (n - old + 1);
    for (int i = n - 1; i >= old; --i) {
        points.SetPosition(i, from + (i - old + 1) * step);
        SetBothFlanges(points, i, RestraintType::Full, RestraintType::Full);
    }
    return true;
}

void KeepRestraintEnds(TRestraintPointList& points) {
    for (int i = points.GetCount() - 1; i >= 2; --i) points.DeletePoint(i);
}

TGenerationFault CheckGeneration(const TRestraintGeneration& g) {
    if (g.spaces < 0) return TGenerationFault::Spaces;
    // The negated comparisons refuse NaN as well as negative values.
    if (!(g.spacing >= 0.0) || (g.spaces > 0 && !(g.spacing > 0.0))) return TGenerationFault::Spacing;
    if (!(g.offset >= 0.0)) return TGenerationFault::Offset;
    return TGenerationFault::None;
}

void GenerateRestraints(TRestraintPointList& points, const TRestraintGeneration& g) {
    const int count = points.GetCount();
    if (count < 2) return;
    for (int end : {1, count}) {
        if (g.endTop != RestraintType::None) points.SetType(end, g.endTop, RestraintFlange::Top);
        if (g.endBottom != RestraintType::None) points.SetType(end, g.endBottom, RestraintFlange::Bottom);
    }
    const double length = points.GetPosition(count);
    const int spaces = g.spacing > 0.0 ? g.spaces : 0;
    for (int k = 0; k <= spaces; ++k) {
        const double x = g.offset + k * g.spacing;
        // A member 6 long with offset 0, spacing 2 and 3 spaces: 0 is the end itself and is
        // skipped, 2 and 4 are added, 6 stops the loop.
        if (x >= length) break;
        if (x > 0.0) points.InsertPoint(points.GetCount(), g.innerTop, g.innerBottom, x);
    }
}

}  // namespace bw
