/*
 * Stores recorded pictures, point lists and labels by diagram kind and projection, with one table
 * per result case. DiagramTableIndex turns a result key into a table number, TDiagramTables hands
 * out that table, and the table's methods reach their record through Kind, whose null answer turns
 * a bad kind into a no-op or a neutral value. Tables own their pictures; the pointers given out
 * are borrowed and end when the slot is replaced or cleared. Clearing removes recorded content but
 * keeps the scale factors.
 */
#include "plot/DiagramTables.h"

#include <new>

namespace bw {

namespace {

bool InProjectionRange(int projection) { return projection >= 1 && projection <= kProjectionTypeCount; }

// Labels and Points return references, so a call outside the table needs an empty list that
// outlives it.
const std::vector<TDiagramLabel> kNoLabels;
const std::vector<TDiagramPoints> kNoPoints;

}  // namespace

TDiagramKindRecord* TDiagramTable::Kind(int kind) {
    return kind >= 1 && kind <= kDiagramTypeCount ? &kinds_[kind - 1] : nullptr;
}

const TDiagramKindRecord* TDiagramTable::Kind(int kind) const {
    return kind >= 1 && kind <= kDiagramTypeCount ? &kinds_[kind - 1] : nullptr;
}

double TDiagramTable::ScaleFactor(int kind) const {
    // An unknown kind answers 1.0, which leaves a scale multiplied by it unchanged.
    const TDiagramKindRecord* k = Kind(kind);
    return k ? k->scaleFactor : 1.0;
}

void TDiagramTable::SetScaleFactor(int kind, double factor) {
    if (TDiagramKindRecord* k = Kind(kind)) k->scaleFactor = factor;
}

TgmPicture* TDiagramTable::Picture(int kind, int projection) const {
    const TDiagramKindRecord* k = Kind(kind);
    return k && InProjectionRange(projection) ? k->slots[projection - 1].picture.get() : nullptr;
}

TgmPicture* TDiagramTable::NewPicture(int kind, int projection) {
    return SetPicture(kind, projection, std::make_unique<TgmPicture>());
}

// The table takes ownership even when it refuses: a picture passed for a bad slot is freed on
// return. The slot's anchor and stopped mark are left as they were, so the anchor has to be set
// separately.
TgmPicture* TDiagramTable::SetPicture(int kind, int projection, std::unique_ptr<TgmPicture> picture) {
    TDiagramKindRecord* k = Kind(kind);
    if (!k || !InProjectionRange(projection)) return nullptr;
    k->slots[projection - 1].picture = std::move(picture);
    return k->slots[projection - 1].picture.get();
}

void TDiagramTable::SetPictureAnchor(int kind, int projection, const TPictureAnchor& anchor) {
    TDiagramKindRecord* k = Kind(kind);
    if (k && InProjectionRange(projection)) k->slots[projection - 1].anchor = anchor;
}

TPictureAnchor TDiagramTable::PictureAnchor(int kind, int projection) const {
    const TDiagramKindRecord* k = Kind(kind);
    return k && InProjectionRange(projection) ? k->slots[projection - 1].anchor : TPictureAnchor{};
}

void TDiagramTable::MarkStopped(int kind, int projection, const TViewAngles& angles) {
    TDiagramKindRecord* k = Kind(kind);
    if (!k || !InProjectionRange(projection)) return;
    TDiagramSlot& slot = k->slots[projection - 1];
    slot.stopped = true;
    // The mark shares the anchor's angles, so a later SetPictureAnchor also changes the angles for
    // which a 3D mark holds.
    slot.anchor.angles = angles;
}

bool TDiagramTable::Stopped(int kind, int projection, const TViewAngles& angles) const {
    const TDiagramKindRecord* k = Kind(kind);
    if (!k || !InProjectionRange(projection)) return false;
    const TDiagramSlot& slot = k->slots[projection - 1];
    // A turn of the 3D view asks for a picture of its own.
    return slot.stopped && (projection != k3DView || slot.anchor.angles == angles);
}

void TDiagramTable::SetLabel(int kind, int i, int elementKind, int number, double value) {
    TDiagramKindRecord* k = Kind(kind);
    if (!k || i < 1) return;
    // Items may arrive out of order. Setting item 5 in a list of 2 leaves items 3 and 4 at their
    // defaults, element kind 1 with number 0, until they are set.
    if (static_cast<int>(k->labels.size()) < i) k->labels.resize(i);
    k->labels[i - 1] = {elementKind, number, static_cast<float>(value)};
}

void TDiagramTable::SetPoints(int kind, int projection, int i, const TDiagramPoints& points) {
    TDiagramKindRecord* k = Kind(kind);
    if (!k || !InProjectionRange(projection) || i < 1) return;
    auto& list = k->points[projection - 1];
    if (static_cast<int>(list.size()) < i) list.resize(i);
    list[i - 1] = points;
}

const std::vector<TDiagramLabel>& TDiagramTable::Labels(int kind) const {
    const TDiagramKindRecord* k = Kind(kind);
    return k ? k->labels : kNoLabels;
}

const std::vector<TDiagramPoints>& TDiagramTable::Points(int kind, int projection) const {
    const TDiagramKindRecord* k = Kind(kind);
    return k && InProjectionRange(projection) ? k->points[projection - 1] : kNoPoints;
}

void TDiagramTable::ClearLabels(int kind) {
    if (TDiagramKindRecord* k = Kind(kind)) k->labels.clear();
}

void TDiagramTable::ClearPoints(int kind, int projection) {
    TDiagramKindRecord* k = Kind(kind);
    if (k && InProjectionRange(projection)) k->points[projection - 1].clear();
}

// With pictures in projections 2 and 5, clearing 2 keeps the labels, which the projections share;
// clearing 5 afterwards empties them.
void TDiagramTable::ClearKind(int kind, int projection, bool all) {
    TDiagramKindRecord* k = Kind(kind);
    if (!k) return;
    if (all) {
        k->labels.clear();
        // The loop below empties points only where a picture was held, so a full clear must empty
        // every list here.
        for (auto& list : k->points) list.clear();
    }
    for (int p = 1; p <= kProjectionTypeCount; ++p) {
        if (!all && p != projection) continue;
        TDiagramSlot& slot = k->slots[p - 1];
        // The mark is lifted before the picture test because a stopped slot may hold no picture.
        slot.stopped = false;
        if (!slot.picture) continue;
        slot.picture.reset();
        k->points[p - 1].clear();
    }
    for (const TDiagramSlot& slot : k->slots)
        if (slot.picture) return;
    k->labels.clear();
}

// The projection 0 passed here is ignored, since `all` is set. The longest member returns to its
// not-worked-out value; the colour stays.
void TDiagramTable::Clear() {
    for (int kind = 1; kind <= kDiagramTypeCount; ++kind) ClearKind(kind, 0, true);
    longestMember = -1.0;
}

// With 3 static cases, 2 time-history cases and 4 modes, linear case 2 is table 2, nonlinear case
// 2 is 5, time-history item 2 is 8 and mode 1 is 9. Each index is checked against its own count
// before the shift, so it cannot run into the next block.
int DiagramTableIndex(const ResultKey& key, const TDiagramTableCounts& counts) {
    const int j = key.index;
    const int L = counts.staticCases;
    const auto within = [j](int count) { return j >= 1 && j <= count; };
    switch (key.kind) {
        case 0:
            if (!within(L)) return 0;
            return key.subKind == 1 ? j + L : j;
        case 2: return within(counts.timeHistoryCases) ? j + 2 * L : 0;
        case 1: return within(counts.modes) ? j + counts.timeHistoryCases + 2 * L : 0;
        default: return 0;
    }
}

TDiagramTable* TDiagramTables::Table(int i) { return i >= 1 && i <= Count() ? tables_[i - 1].get() : nullptr; }

void TDiagramTables::ClearAll() {
    for (auto& table : tables_) table->Clear();
}

void TDiagramTables::ClearKind(int kind) {
    for (auto& table : tables_) table->ClearKind(kind, 0, true);
}

// Everything recorded is dropped even when the count stays the same. Tables that survive keep
// their scale factors and colour, and a negative count empties the array.
int TDiagramTables::Resize(int count) {
    ClearAll();
    try {
        if (count < Count()) tables_.resize(count < 0 ? 0 : count);
        while (Count() < count) tables_.push_back(std::make_unique<TDiagramTable>());
        return 0;
    } catch (const std::bad_alloc&) {
        tables_.clear();
        return 1;
    }
}

}  // namespace bw
