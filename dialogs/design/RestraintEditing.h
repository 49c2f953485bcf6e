#pragma once
// The edits the Bending page and the Generate Lateral Restraints dialog make to a design
// entry's lateral restraint points. Rows are the list's points, numbered from 1; every
// refused edit answers false and leaves the list as it was.
#include <cstdint>

#include "model/design/RestraintPoints.h"

namespace bw {

// A point after the last row of the selected rows, halfway to the next point, restrained
// as the first selected row; the selection must end above the last point.
bool InsertRestraintAfterRows(TRestraintPointList& points, int firstRow, int lastRow);
// Deletes the selected rows when they are all inner points.
bool DeleteRestraintRows(TRestraintPointList& points, int firstRow, int lastRow);
// n points, the ends kept (refused below 2). Added points are fully restrained and spread
// evenly between the point before the last and the last, so the positions still rise.
bool ResizeRestraints(TRestraintPointList& points, int n);
// Only the two end points remain.
void KeepRestraintEnds(TRestraintPointList& points);

// Evenly spaced restraints: `spaces` spaces of `spacing` from `offset`.
struct TRestraintGeneration {
    int32_t endTop = RestraintType::Full, endBottom = RestraintType::Full;
    int32_t innerTop = RestraintType::Full, innerBottom = RestraintType::Full;
    int spaces = 1;
    double spacing = 0.0;  // metres
    double offset = 0.0;   // metres
};

// Why a generation cannot run; the dialog puts the focus on that field.
enum class TGenerationFault { None, Spaces, Spacing, Offset };
// Counts and lengths must not be negative, and spaces need a spacing above 0 (a spacing
// of 0 would stack every point at one position).
TGenerationFault CheckGeneration(const TRestraintGeneration& g);

// Sets the end types (an end keeps its own type in place of one it may not take: Lateral,
// Continuous or none) and adds a point at offset +
// k x spacing, k = 0 .. spaces, wherever that lies strictly inside the member. Only the
// points before the member's end are visited, so a huge count costs nothing.
void GenerateRestraints(TRestraintPointList& points, const TRestraintGeneration& g);

}  // namespace bw
