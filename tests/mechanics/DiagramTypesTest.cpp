// Diagram types, their result kinds and the maxima kept per result family.
#include <gtest/gtest.h>

#include <array>

#include "mechanics/along/DiagramTypes.h"

namespace bw {
namespace {

// Entries are one-based on the interface and zero-based in storage, so `values[0][7]` is entry 8
// of family 0. The array starts zeroed, with three families of nine entries.
class TTable : public TDiagramMaximaTable {
public:
    double Get(int family, int entry) const override { return values[family][entry - 1]; }
    void Set(int family, int entry, double value) override { values[family][entry - 1] = value; }
    std::array<std::array<double, 9>, 3> values{};
};

TEST(DiagramTypes, KindsOfTypesAndBack) {
    const int kinds[] = {6, 5, 2, 3, 1, 4, 13, 14, 11, 12, 8, 9, 7,
                         17, 18, 15, 16, 20, 35, 36, 37, 25, 26, 27, 28};
    for (int type = 1; type <= 25; ++type) {
        EXPECT_EQ(DiagramResultKind(type), kinds[type - 1]);
        int back = 0;
        DiagramTypeOfKind(kinds[type - 1], back);
        EXPECT_EQ(back, type);
    }
    EXPECT_EQ(DiagramResultKind(0), 0);
    EXPECT_EQ(DiagramResultKind(26), 0);
    // The overload with an output argument leaves it alone for a type outside 1 to 25, whereas the
    // returning form gives 0.
    int kind = 77;
    DiagramResultKind(30, kind);
    EXPECT_EQ(kind, 77);
    // Going back is many to one: kinds 19 and 21 both land on type 18, whose own kind is 20, so a
    // round trip from such a kind does not restore it.
    const int extra[][2] = {{19, 18}, {21, 18}, {29, 9}, {30, 9}, {33, 7}, {34, 7}, {31, 7}, {32, 7}};
    for (const auto& e : extra) {
        int type = 0;
        DiagramTypeOfKind(e[0], type);
        EXPECT_EQ(type, e[1]) << e[0];
    }
    for (int none : {0, 10, 22, 23, 24, 38}) {
        int type = -4;
        DiagramTypeOfKind(none, type);
        EXPECT_EQ(type, -4) << none;
    }
    EXPECT_TRUE(IsDeflectionKind(19) && IsDeflectionKind(21) && !IsDeflectionKind(22));
    EXPECT_TRUE(IsRotationKind(22) && IsRotationKind(24) && !IsRotationKind(25));
}

TEST(DiagramTypes, MaximaPerFamily) {
    TTable table;
    const ResultKey linear{0, 0, 1}, nonlinear{0, 1, 2}, mode{1, 0, 1};
    SetDiagramMaximum(table, linear, 1, 12.0);  // bending moments
    SetDiagramMaximum(table, mode, 3, 4.0);     // shears
    double v = 0.0;
    GetDiagramMaximum(table, nonlinear, 21, v);  // Mz: the same entry, family 0's
    EXPECT_EQ(v, 12.0);
    // Types 3 and 4 share an entry within the family chosen by the key.
    GetDiagramMaximum(table, mode, 4, v);
    EXPECT_EQ(v, 4.0);
    table.values[0][7] = 3.0;  // axial stresses
    table.values[0][5] = 5.0;  // bending stresses
    GetDiagramMaximum(table, linear, 14, v);
    EXPECT_EQ(v, 5.0);
    // A stress type writes both stress entries, so the 5.0 and 3.0 above are both replaced by 2.5.
    SetDiagramMaximum(table, linear, 15, 2.5);
    EXPECT_EQ(table.values[0][5], 2.5);
    EXPECT_EQ(table.values[0][7], 2.5);
    v = -1.0;
    GetDiagramMaximum(table, linear, 26, v);
    EXPECT_EQ(v, -1.0);
    // The nonlinear key lands in family 0 here too, at entry 3.
    SetDiagramMaximum(table, nonlinear, 18, 0.02);
    EXPECT_EQ(table.values[0][2], 0.02);
}

}  // namespace
}  // namespace bw
