/*
 * Plain loop products on 12x12 matrices that keep no state between calls.
 */
#include "mechanics/element/Matrix12.h"

namespace bw {

TMatrix12 ZeroMatrix12() {
    TMatrix12 m;
    for (auto& row : m) row.fill(0.0);
    return m;
}

TMatrix12 IdentityMatrix12() {
    TMatrix12 m = ZeroMatrix12();
    for (int i = 0; i < 12; ++i) m[i][i] = 1.0;
    return m;
}

TVector12 MultiplyMatrix12(const TMatrix12& m, const TVector12& v) {
    TVector12 r{};
    for (int i = 0; i < 12; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 12; ++j) sum += m[i][j] * v[j];
        r[i] = sum;
    }
    return r;
}

TVector12 MultiplyTransposed12(const TMatrix12& m, const TVector12& v) {
    TVector12 r{};
    for (int j = 0; j < 12; ++j) {
        double sum = 0.0;
        // Sums down column j, so no transposed copy is needed.
        for (int i = 0; i < 12; ++i) sum += m[i][j] * v[i];
        r[j] = sum;
    }
    return r;
}

// Forms k t in kt, then t' kt in r; k is read throughout the first product and so is overwritten
// only at the end.
void ApplyTransform12(TMatrix12& k, const TMatrix12& t) {
    TMatrix12 kt = ZeroMatrix12();
    for (int i = 0; i < 12; ++i)
        for (int l = 0; l < 12; ++l) {
            const double a = k[i][l];
            // A zero entry adds nothing, so its twelve products are skipped; a NaN compares
            // unequal to zero and still carries through.
            if (a == 0.0) continue;
            for (int j = 0; j < 12; ++j) kt[i][j] += a * t[l][j];
        }
    TMatrix12 r = ZeroMatrix12();
    for (int l = 0; l < 12; ++l)
        for (int i = 0; i < 12; ++i) {
            const double a = t[l][i];
            if (a == 0.0) continue;
            for (int j = 0; j < 12; ++j) r[i][j] += a * kt[l][j];
        }
    k = r;
}

// Whatever the lower triangle held is lost; k[6][0], for instance, takes k[0][6].
void MirrorUpperTriangle(TMatrix12& k) {
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j) k[j][i] = k[i][j];
}

}  // namespace bw
