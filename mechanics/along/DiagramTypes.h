#pragma once
// The plot's member diagram types (1-25) and the result kinds they show, and
// the largest value kept per diagram type and result family for scaling the
// diagrams. The maxima live in the results store; it is reached through
// TDiagramMaximaTable so that this layer needs no analysis.
#include "mechanics/results/ResultKey.h"

namespace bw {

constexpr int kDiagramTypeCount = 25;
constexpr int kDeflectionDiagram = 18;

// kind := the result kind of a diagram type 1-25; other types leave it unchanged.
void DiagramResultKind(int type, int& kind);
// The result kind of a diagram type, 0 outside 1-25.
int DiagramResultKind(int type);
// type := the diagram type of a result kind; kinds without one leave it unchanged.
void DiagramTypeOfKind(int kind, int& type);

bool IsDeflectionKind(int kind);  // 19-21
bool IsRotationKind(int kind);    // 22-24

// Entries 1-9 of one family's maxima: 1 bending moments, 2 shears, 3 deflection,
// 4 axial force, 5 torque, 6 bending stresses, 7 shear stresses, 8 axial
// stresses, 9 not used here. Families 0 linear static, 1 mode shapes, 2 time
// history; nonlinear static results share family 0's.
class TDiagramMaximaTable {
public:
    virtual ~TDiagramMaximaTable() = default;
    virtual double Get(int family, int entry) const = 0;
    virtual void Set(int family, int entry, double value) = 0;
};

int MaximaFamilyOf(const ResultKey& key);

// The stress-sum types 14-17 read the larger of the axial and bending stress
// entries and write both. Types outside 1-25 leave value (or the table) as is.
void GetDiagramMaximum(const TDiagramMaximaTable& table, const ResultKey& key, int type,
                       double& value);
void SetDiagramMaximum(TDiagramMaximaTable& table, const ResultKey& key, int type, double value);

}  // namespace bw
