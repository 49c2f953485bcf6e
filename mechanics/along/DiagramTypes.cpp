/*
 * Looks up which result kind a diagram type shows and which maxima entry scales it. Both go
 * through tables indexed by type less one, so the tables must keep the same order. Reading and
 * writing a maximum first reduce the result key to a family, then pick the entry.
 */
#include "mechanics/along/DiagramTypes.h"

#include <algorithm>

namespace bw {

namespace {

// Result kind of diagram types 1-25.
constexpr int kKindOfType[kDiagramTypeCount] = {6,  5,  2,  3,  1,  4,  13, 14, 11, 12, 8,  9, 7,
                                                17, 18, 15, 16, 20, 35, 36, 37, 25, 26, 27, 28};

// Maxima entry of diagram types 1-25 (the stress sums 14-17 use 6 and 8).
constexpr int kEntryOfType[kDiagramTypeCount] = {1, 1, 2, 2, 4, 5, 6, 6, 6, 6, 7, 7, 8,
                                                 0, 0, 0, 0, 3, 1, 1, 1, 4, 4, 8, 8};

// The stress sums hold 0 in the entry table and use this pair instead, so IsStressSumType must be
// tested before the table is read.
constexpr int kBendingStressEntry = 6, kAxialStressEntry = 8;

bool IsStressSumType(int type) { return type >= 14 && type <= 17; }

}  // namespace

void DiagramResultKind(int type, int& kind) {
    if (type >= 1 && type <= kDiagramTypeCount) kind = kKindOfType[type - 1];
}

int DiagramResultKind(int type) {
    int kind = 0;
    DiagramResultKind(type, kind);
    return kind;
}

void DiagramTypeOfKind(int kind, int& type) {
    // Kinds in the table win, and the switch below serves the rest: kind 11 is found as type 9,
    // while 29 is sent there by its case.
    for (int t = 1; t <= kDiagramTypeCount; ++t)
        if (kKindOfType[t - 1] == kind) {
            type = t;
            return;
        }
    switch (kind) {
        case 19: case 21: type = kDeflectionDiagram; break;
        case 29: case 30: type = 9; break;
        case 33: case 34: type = 7; break;
        // Tensile and compressive bending stresses are bending stresses, scaled
        // with them rather than with the axial stresses.
        case 31: case 32: type = 7; break;
        default: break;
    }
}

bool IsDeflectionKind(int kind) { return kind >= 19 && kind <= 21; }
bool IsRotationKind(int kind) { return kind >= 22 && kind <= 24; }

int MaximaFamilyOf(const ResultKey& key) {
    const int family = ResultFamilyOf(key);
    return family == 3 ? 0 : family;
}

void GetDiagramMaximum(const TDiagramMaximaTable& table, const ResultKey& key, int type,
                       double& value) {
    // Keeps the table index in range; the caller's value stands.
    if (type < 1 || type > kDiagramTypeCount) return;
    const int family = MaximaFamilyOf(key);
    if (IsStressSumType(type)) {
        // With 80 stored for axial and 120 for bending stress, the sum is scaled by 120.
        value = std::max(table.Get(family, kAxialStressEntry), table.Get(family, kBendingStressEntry));
        return;
    }
    value = table.Get(family, kEntryOfType[type - 1]);
}

void SetDiagramMaximum(TDiagramMaximaTable& table, const ResultKey& key, int type, double value) {
    if (type < 1 || type > kDiagramTypeCount) return;
    const int family = MaximaFamilyOf(key);
    if (IsStressSumType(type)) {
        table.Set(family, kBendingStressEntry, value);
        table.Set(family, kAxialStressEntry, value);
        return;
    }
    table.Set(family, kEntryOfType[type - 1], value);
}

}  // namespace bw
